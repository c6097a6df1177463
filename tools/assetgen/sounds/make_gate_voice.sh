#!/usr/bin/env bash
# Makes the grown-ups' check's spoken "ask a grown-up" under assets/Audio/Gate/,
# one file per screen language, for a child who cannot read the panel. Same
# tools and the same finish as the game's other spoken words (make_sounds.sh):
# espeak-ng, then sox with a fixed seed and no dither, then lame without tags.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../../.." && pwd)"
OUT="$ROOT/assets/Audio/Gate"

for tool in espeak-ng sox lame; do
  command -v "$tool" >/dev/null || { echo "make_gate_voice: needs $tool (scripts/setup's sound tools)" >&2; exit 1; }
done

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# LANGUAGE VOICE TEXT: a warm, unhurried voice, silence trimmed, peak at -1 dB.
say() {
  local language="$1" voice="$2" text="$3"
  espeak-ng -v "$voice" -p 60 -s 135 -w "$WORK/voice.wav" "$text"
  sox -R -D "$WORK/voice.wav" -b 16 "$WORK/prompt.wav" \
    silence 1 0.005 -50d fade t 0.004 reverse silence 1 0.005 -50d fade t 0.03 reverse \
    highpass 90 gain -n -1
  lame --quiet --noreplaygain -b 48 "$WORK/prompt.wav" "$OUT/ask_$language.mp3"
}

mkdir -p "$OUT"
say en en-us+f4 "Please ask a grown-up to help."
say ja ja "おうちの人をよんでね。"
say zh-Hans cmn "请家长来帮忙。"
say zh-Hant cmn "請家長來幫忙。"
