#!/usr/bin/env bash
# Makes every sound of the game under assets/Audio/: the spoken words with
# espeak-ng, the effects, jingles and music loops with the Python synth beside
# this script, finished with sox and encoded with lame. Same tools, same files:
# no dither, seeded noise, no ID3 tags.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../../.." && pwd)"
AUDIO="$ROOT/assets/Audio"
PYTHON=/usr/bin/python3

install_missing() {
  local missing=()
  command -v espeak-ng >/dev/null || missing+=(espeak-ng)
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
cleanup() { if [ -n "$WORK" ]; then rm -rf "$WORK"; fi; }
trap cleanup EXIT

# sox with a fixed seed and no dither, so the output is repeatable.
sox_fixed() { sox -R -D "$@"; }

# A 16-bit PCM file to MP3: constant bit rate, no ID3 tag, no replay-gain scan.
to_mp3() { lame --quiet --noreplaygain -b "$3" "$1" "$2"; }

# Spoken word: a clear, bright, unhurried voice, silence trimmed, peak at -1 dB.
speak() {
  local text="$1" out="$2"
  espeak-ng -v en-us+f4 -p 62 -s 140 -w "$WORK/voice.wav" "$text"
  sox_fixed "$WORK/voice.wav" -b 16 "$WORK/word.wav" \
    silence 1 0.005 -50d fade t 0.004 reverse silence 1 0.005 -50d fade t 0.03 reverse \
    highpass 90 gain -n -1
  to_mp3 "$WORK/word.wav" "$out" 48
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
  WORK="$(mktemp -d)"
  mkdir -p "$AUDIO"/{Num,Fruit,Begin,Btn,BearCard,RightWrong,WinLose,Bomb,Background}

  local word
  for word in one two three four five; do speak "${word^}" "$AUDIO/Num/$word.mp3"; done
  for word in apple banana lemon orange tomato; do speak "${word^}" "$AUDIO/Fruit/$word.mp3"; done
  speak "Ready?" "$AUDIO/Begin/ready.mp3"
  speak "Go!" "$AUDIO/Begin/go.mp3"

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
}

main "$@"
