#!/usr/bin/env bash
# Makes every sound of the game under assets/Audio/: the spoken words and
# sentences of every language (voices.tsv, through voice.sh), the effects, jingles and music loops with the Python synth beside
# this script, finished with sox and encoded with lame. Same tools, same files:
# no dither, seeded noise, no ID3 tags.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../../.." && pwd)"
AUDIO="$ROOT/assets/Audio"
PYTHON=/usr/bin/python3
VOICES="$HERE/voices.tsv"

# shellcheck source=voice.sh
source "$HERE/voice.sh"

install_missing() {
  local missing=()
  command -v sox >/dev/null || missing+=(sox)
  command -v lame >/dev/null || missing+=(lame)
  [ -x "$PYTHON" ] || missing+=(python3)
  [ ${#missing[@]} -eq 0 ] && return
  echo "make_sounds: installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

WORK=""
cleanup() {
  if [ -n "$WORK" ]; then rm -rf "$WORK"; fi
  voice_end
}
trap cleanup EXIT

# sox with a fixed seed and no dither, so the output is repeatable.
sox_fixed() { sox -R -D "$@"; }

# A 16-bit PCM file to MP3: constant bit rate, no ID3 tag, no replay-gain scan.
to_mp3() { lame --quiet --noreplaygain -b "$3" "$1" "$2"; }

# The rows of voices.tsv: "LANGUAGE FILE TEXT", comments left out.
voice_rows() { grep -v '^#' "$VOICES"; }

make_voices() {
  local language file text
  while IFS=$'\t' read -r language file text; do
    mkdir -p "$(dirname "$AUDIO/$file")"
    speak_text "$language" "$text" "$AUDIO/$file"
  done < <(voice_rows)
}

# "LANGUAGE FILE LUFS PEAK SECONDS word|sentence" for every voice file; fails
# (after measuring them all) when one breaks the limits: a word must also be
# over before the next word's beat.
measure_voices() {
  local language file text limit measured failed=0
  while IFS=$'\t' read -r language file text; do
    limit="$VOICE_WORD_SECONDS"
    [[ "$file" == *HowTo/* || "$file" == Gate/* ]] && limit=""
    measured="$(voice_check "$AUDIO/$file" "$limit")" || failed=1
    echo "$language $file $measured $([ -n "$limit" ] && echo word || echo sentence)"
  done < <(voice_rows)
  return "$failed"
}

# Measures every voice file and prints each language's set as a table: its
# loudness, its highest true peak and its longest word; fails when a file
# breaks the limits.
check_voices() {
  echo "| voices | files | loudness (LUFS) | highest true peak (dBTP) | longest word | longest sentence |"
  echo "|---|---|---|---|---|---|"
  measure_voices | awk '
    NF == 6 {
      n[$1]++; if (!($1 in order)) { order[$1] = ++languages; names[languages] = $1 }
      if (!($1 in lo) || $3 < lo[$1]) lo[$1] = $3
      if (!($1 in hi) || $3 > hi[$1]) hi[$1] = $3
      if (!($1 in tp) || $4 > tp[$1]) tp[$1] = $4
      if ($6 == "word" && $5 > word[$1]) { word[$1] = $5; wordName[$1] = $2 }
      if ($6 == "sentence" && $5 > sentence[$1]) sentence[$1] = $5
    }
    END {
      for (i = 1; i <= languages; ++i) {
        l = names[i]; w = wordName[l]; sub(/^.*\//, "", w)
        printf "| %s | %d | %s to %s | %s | %.2f s (%s) | %.1f s |\n", l, n[l], lo[l], hi[l], tp[l], word[l], w, sentence[l]
      }
    }'
  [ "${PIPESTATUS[0]}" -eq 0 ]
}

# Effect or jingle from the synth: NAME RATE OUT PEAK_DB [sox effects...]. The peaks
# differ so that the effects come out about equally loud (RMS near -15 dB).
effect() {
  local name="$1" rate="$2" out="$3" level="$4"
  shift 4
  "$PYTHON" -B "$HERE/render.py" "$name" "$rate" "$WORK/$name.wav"
  case "$out" in
    *.mp3)
      sox_fixed "$WORK/$name.wav" -b 16 "$WORK/$name-16.wav" "$@" gain -n "$level"
      to_mp3 "$WORK/$name-16.wav" "$out" 96 ;;
    *.wav)
      sox_fixed "$WORK/$name.wav" -b 16 "$out" "$@" gain -n "$level" ;;
  esac
}

# Music loop: the synth renders one seamless period; sox treats three periods in a
# row and keeps the middle one, so the reverb tail of the end rings into the start
# and the compressor is settled at both ends.
music_loop() {
  local name="$1" rate="$2" out="$3"
  shift 3
  "$PYTHON" -B "$HERE/render.py" "$name" "$rate" "$WORK/$name.wav"
  local period
  period="$(soxi -s "$WORK/$name.wav")"
  sox_fixed "$WORK/$name.wav" "$WORK/$name.wav" "$WORK/$name.wav" -b 16 "$WORK/$name-x3.wav" "$@"
  sox_fixed "$WORK/$name-x3.wav" "$WORK/$name-16.wav" trim "${period}s" "${period}s"
  case "$out" in
    *.mp3) to_mp3 "$WORK/$name-16.wav" "$out" 112 ;;
    *.wav) cp "$WORK/$name-16.wav" "$out" ;;
  esac
}

main() {
  install_missing
  voice_install
  WORK="$(mktemp -d)"
  voice_begin
  mkdir -p "$AUDIO"/{Btn,BearCard,RightWrong,WinLose,Bomb,Background}

  make_voices

  effect click 44100 "$AUDIO/Btn/click.mp3" -3
  effect bear 22050 "$AUDIO/BearCard/bear.wav" -2
  effect right 44100 "$AUDIO/RightWrong/right.mp3" -1.5 pad 0 0.2 reverb 20 50 40
  effect wrong 44100 "$AUDIO/RightWrong/wrong.mp3" -7
  effect win 44100 "$AUDIO/WinLose/win.mp3" -1.5 pad 0 0.3 reverb 25 50 50
  effect lose 44100 "$AUDIO/WinLose/lose.mp3" -5 pad 0 0.2 reverb 20 50 40
  effect finish 44100 "$AUDIO/Background/finish.mp3" -1.5 pad 0 0.3 reverb 25 50 50
  effect throw 22050 "$AUDIO/Bomb/throw.wav" -3
  effect bomb 44100 "$AUDIO/Bomb/bomb.mp3" -1.5 compand 0.002,0.15 -50,-50,-20,-12,0,-6 -3

  music_loop menu 44100 "$AUDIO/Background/background.mp3" reverb 30 50 70 gain -n -1.5
  # The game plays its music at a tenth of full volume under the spoken words, so
  # this loop is compressed to sit close to full scale.
  music_loop game 22050 "$AUDIO/Background/game.wav" \
    reverb 25 50 60 compand 0.001,0.1 6:-70,-60,-40,-20,-20,-9,-10,-6,0,-3 -5 gain -n -1.2

  check_voices
}

main "$@"
