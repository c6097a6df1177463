#!/usr/bin/env bash
# The browser build's copy of one asset, in a lighter format where the
# page's decoders take one:
#   lighter_asset.sh IN OUT
# PNG pictures become WebP (colour at quality 90, the alpha exact, the
# colour under transparent pixels kept for smooth scaling) and WAV sounds
# FLAC (lossless, so a loop stays seamless). Each keeps its name: SDL_image
# and SDL_mixer tell a format by its first bytes. A file the lighter format
# would not make smaller is copied as it is.
set -euo pipefail
in="$1"
out="$2"
mkdir -p "$(dirname "$out")"
case "$in" in
  *.png) cwebp -quiet -q 90 -m 6 -sharp_yuv -exact -metadata none "$in" -o "$out.part" ;;
  *.wav) flac --silent --best --force -o "$out.part" "$in" ;;
  *) cp "$in" "$out.part" ;;
esac
[ "$(stat -c %s "$out.part")" -lt "$(stat -c %s "$in")" ] || cp "$in" "$out.part"
mv "$out.part" "$out"
touch "$out"  # flac keeps the WAV's time, which would make the copy look stale
