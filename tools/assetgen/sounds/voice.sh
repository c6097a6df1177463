# Speaking a text in one of the game's languages to a finished MP3, for every
# sound script that makes voices. Source it, call voice_install once, then
# speak_text LANGUAGE TEXT OUT.mp3 as often as needed between voice_begin and
# voice_end; voice_check measures a finished file against the limits.
#
# Languages and synthesisers (Debian's packages):
#   en       espeak-ng, American English, a bright female variant
#   zh-Hans  espeak-ng, Mandarin, from tone-numbered pinyin ("ping2guo3");
#   zh-Hant  the same voice: espeak-ng has no Taiwan voice, and its Mandarin
#            reading of Chinese characters is broken in Debian 12 (it says the
#            tone digits in English), so the texts are given as pinyin
#   ja       Open JTalk with the NIT ATR503 HTS voice, from kana or kanji
#
# Every file comes out at the loudness of the game's English words
# (VOICE_LUFS, integrated, within VOICE_LU_TOLERANCE) with a true peak of at
# most VOICE_TRUE_PEAK dBTP, measured on the encoded file as the game plays it.
# Same tools, same text: the same bytes (no dither, no tags, fixed gains).

# The English words' mean loudness when the design's voices were made.
VOICE_LUFS=-14.6
VOICE_LU_TOLERANCE=1
VOICE_TRUE_PEAK=-1
# A question says one word a second; a word must be over before the next.
VOICE_WORD_SECONDS=0.9

# The HTS voice is in Debian's contrib section, which a machine may not list:
# its package is fetched through a private package list and unpacked here.
VOICE_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/fruitbears-voices"
VOICE_HTS_PACKAGE=hts-voice-nitech-jp-atr503-m001
VOICE_JDIC=/var/lib/mecab/dic/open-jtalk/naist-jdic
VOICE_WORK=""

voice_sudo() { if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi; }

voice_apt_install() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "voice: installing ${missing[*]}"
  voice_sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive voice_sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

voice_hts_file() { echo "$VOICE_CACHE/$VOICE_HTS_PACKAGE/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice"; }

voice_fetch_hts() {
  [ -f "$(voice_hts_file)" ] && return
  echo "voice: fetching $VOICE_HTS_PACKAGE from Debian's contrib section"
  local apt="$VOICE_CACHE/apt" suite
  suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/deb"
  echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite contrib" \
    >"$apt/sources.list"
  local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
  # As root apt would hand the download to its own user, who cannot write here.
  [ "$(id -u)" -eq 0 ] && opts+=(-o APT::Sandbox::User=root)
  apt-get "${opts[@]}" update -qq
  (cd "$apt/deb" && apt-get "${opts[@]}" download "$VOICE_HTS_PACKAGE" >/dev/null)
  rm -rf "${VOICE_CACHE:?}/$VOICE_HTS_PACKAGE"
  dpkg-deb -x "$apt/deb/${VOICE_HTS_PACKAGE}"_*_all.deb "$VOICE_CACHE/$VOICE_HTS_PACKAGE"
  [ -f "$(voice_hts_file)" ] || { echo "voice: $VOICE_HTS_PACKAGE holds no voice file" >&2; return 1; }
}

voice_install() {
  voice_apt_install espeak-ng sox lame ffmpeg open-jtalk open-jtalk-mecab-naist-jdic
  voice_fetch_hts
}

voice_begin() { VOICE_WORK="$(mktemp -d)"; }
voice_end() {
  if [ -n "$VOICE_WORK" ]; then rm -rf "$VOICE_WORK"; fi
  VOICE_WORK=""
}

# The synthesiser's own output for TEXT in LANGUAGE, as a WAV file.
voice_render() {
  local language="$1" text="$2" out="$3"
  case "$language" in
    en) espeak-ng -v en-us+f4 -p 62 -s 140 -w "$out" "$text" ;;
    zh-Hans | zh-Hant) espeak-ng -v cmn-latn-pinyin+f4 -p 60 -s 175 -w "$out" "$text" ;;
    ja) printf '%s\n' "$text" | open_jtalk -x "$VOICE_JDIC" -m "$(voice_hts_file)" -fm 3 -ow "$out" ;;
    *) echo "voice: no voice for '$language'" >&2; return 1 ;;
  esac
}

voice_seconds() { ffprobe -v error -show_entries format=duration -of csv=p=0 "$1"; }

# "LUFS TRUE_PEAK SECONDS" of a sound file, as ffmpeg's EBU R128 meter reads
# it. The loudness is that of the sound said four times in a row, so a word
# shorter than the meter's 400 ms window is measured as well as a long one.
voice_measure() {
  local report
  report="$(ffmpeg -nostdin -hide_banner -nostats -i "$1" -af "aloop=loop=3:size=2000000,ebur128=peak=true" \
    -f null - 2>&1)"
  awk -v seconds="$(voice_seconds "$1")" '/Integrated loudness:/ { section = "I" } /True peak:/ { section = "P" }
       section == "I" && $1 == "I:" { lufs = $2 }
       section == "P" && $1 == "Peak:" { peak = $2 }
       END { printf "%s %s %.3f\n", lufs, peak, seconds }' <<<"$report"
}

# One try at GAIN dB: the trimmed voice made louder, its peaks held by a
# look-ahead limiter under the peak limit with room for the encoder's
# overshoot, encoded to OUT.
voice_encode() {
  local gain="$1" out="$2" w="$VOICE_WORK"
  ffmpeg -nostdin -hide_banner -loglevel error -y -i "$w/trim.wav" \
    -af "volume=${gain}dB:precision=double,alimiter=limit=0.79:attack=2:release=30:level=disabled" \
    -fflags +bitexact -flags:a +bitexact -map_metadata -1 -c:a pcm_s16le "$w/limited.wav"
  lame --quiet --noreplaygain -b 48 "$w/limited.wav" "$out"
}

# speak_text LANGUAGE TEXT OUT.mp3: the voice trimmed of silence and brought
# to the words' loudness as the encoded file measures, in up to eight tries.
speak_text() {
  local language="$1" text="$2" out="$3" w="$VOICE_WORK"
  voice_render "$language" "$text" "$w/raw.wav"
  sox -R -D "$w/raw.wav" -b 16 -c 1 "$w/trim.wav" gain -n -6 rate 22050 \
    silence 1 0.005 -50d fade t 0.004 reverse silence 1 0.005 -50d fade t 0.03 reverse \
    highpass 90 gain -n -6
  local lufs peak seconds gain=0 try
  read -r lufs peak seconds < <(voice_measure "$w/trim.wav")
  for try in 1 2 3 4 5 6 7 8; do
    gain="$(awk -v g="$gain" -v t="$VOICE_LUFS" -v l="$lufs" 'BEGIN { printf "%.2f", g + t - l }')"
    voice_encode "$gain" "$out"
    read -r lufs peak seconds < <(voice_measure "$out")
    if awk -v t="$VOICE_LUFS" -v l="$lufs" 'BEGIN { exit !(l - t < 0.25 && t - l < 0.25) }'; then break; fi
  done
}

# voice_check FILE MAX_SECONDS: prints "LUFS PEAK SECONDS" and fails with a
# line when the file breaks the loudness, peak or length limit.
voice_check() {
  local file="$1" most="$2" lufs peak seconds
  read -r lufs peak seconds < <(voice_measure "$file")
  echo "$lufs $peak $seconds"
  awk -v l="$lufs" -v p="$peak" -v s="$seconds" -v t="$VOICE_LUFS" -v tol="$VOICE_LU_TOLERANCE" \
    -v m="$VOICE_TRUE_PEAK" -v most="$most" -v f="$file" 'BEGIN {
      bad = ""
      if (l - t > tol || t - l > tol) bad = bad sprintf(" loudness %s LUFS (%s +- %s)", l, t, tol)
      if (p > m) bad = bad sprintf(" true peak %s dBTP (at most %s)", p, m)
      if (most != "" && s >= most) bad = bad sprintf(" %s s long (under %s)", s, most)
      if (bad != "") { print "voice: " f ":" bad > "/dev/stderr"; exit 1 }
    }'
}
