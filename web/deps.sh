#!/usr/bin/env bash
# Builds the browser build's libraries (zlib, libpng, libjpeg, libwebp, freetype,
# SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, Box2D) with emscripten from Debian's source
# packages, Debian's patches applied. The result is cached outside the tree,
# keyed by the source versions, the emscripten version and this script, so a
# second run only prints the folder. The last line printed is the folder.
set -euo pipefail
cache="${XDG_CACHE_HOME:-$HOME/.cache}/fruitbears-web"
jobs="${FRUITBEARS_JOBS:-$(nproc)}"
# emscripten's JavaScript passes need Debian's node modules (acorn), which a
# node from elsewhere does not look for by itself.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
PACKAGES=(zlib libpng1.6 libjpeg-turbo libwebp freetype libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf box2d)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# apt-get source needs a deb-src entry; ours mirrors the machine's own suites.
src_list=/etc/apt/sources.list.d/fruitbears-src.sources
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
  echo "web deps: adding Debian's source packages to apt ($src_list)" >&2
  {
    for suites in "http://deb.debian.org/debian|bookworm bookworm-updates" \
                  "http://deb.debian.org/debian-security|bookworm-security"; do
      printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\n' "${suites%%|*}" "${suites#*|}"
      printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n'
    done
  } | $sudo tee "$src_list" >/dev/null
  $sudo apt-get update -qq
fi

# Every version apt offers, newest first (a mirror may lack the newest).
versions() {
  apt-cache showsrc --only-source "$1" | awk '/^Version:/ {print $2}' | sort -u -r -V
}

key_input="$(emcc --version | head -1)"$'\n'"$(sha256sum "$0" | cut -d' ' -f1)"
for p in "${PACKAGES[@]}"; do
  key_input+=$'\n'"$p $(versions "$p" | tr '\n' ' ')"
done
key="$(printf '%s' "$key_input" | sha256sum | cut -c1-16)"
prefix="$cache/deps-$key"
if [ -f "$prefix/.complete" ]; then
  touch "$prefix/.complete"
  echo "$prefix"
  exit 0
fi

# One build at a time on a machine: a second run waits for the first, then
# finds its libraries made. Each run builds in a work folder of its own.
mkdir -p "$cache"
exec 9>"$cache/.lock"
if ! flock -n 9; then
  echo "web deps: another run is building the libraries; waiting for it" >&2
  flock 9
fi
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

echo "web deps: building the libraries into $prefix (once; later runs reuse it)" >&2
work="$(mktemp -d "$cache/work-$key.XXXXXX")"
rm -rf "$prefix"
mkdir -p "$work/src" "$prefix"
cd "$work/src"
for p in "${PACKAGES[@]}"; do
  fetched=""
  for v in $(versions "$p"); do
    if apt-get source -qq "$p=$v" >/dev/null 2>"$work/$p.log"; then
      fetched="$v"
      break
    fi
  done
  [ -n "$fetched" ] || { cat "$work/$p.log" >&2; echo "web deps: could not fetch the source of $p" >&2; exit 1; }
  echo "$p $fetched" >>"$work/versions.txt"
done

srcdir() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

# Configure checks run their test programs in node: emcmake's default flag
# is one today's node refuses, and this emscripten's loader must not take
# node's own fetch for a browser's.
build() {  # build NAME SOURCE_DIR [cmake options...]
  local name="$1" dir="$2"
  shift 2
  echo "web deps: $name" >&2
  if ! emcmake cmake -S "$dir" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
      -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" \
      -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node);--no-experimental-fetch" >"$work/$name.log" 2>&1 ||
     ! cmake --build "$work/build-$name" -j"$jobs" >>"$work/$name.log" 2>&1 ||
     ! cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1; then
    tail -40 "$work/$name.log" >&2
    echo "web deps: building $name failed (log: $work/$name.log)" >&2
    exit 1
  fi
}

# zlib's CMake file always wants a shared library and a Windows resource
# Debian leaves out; its own configure script builds the static one alone.
echo "web deps: zlib" >&2
(cd "$(srcdir zlib)" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j"$jobs" install) \
  >"$work/zlib.log" 2>&1 || { tail -40 "$work/zlib.log" >&2; echo "web deps: building zlib failed" >&2; exit 1; }
build libpng "$(srcdir libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix"
build libjpeg "$(srcdir libjpeg-turbo)" -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
# The browser build's pictures are WebP (a third of the PNGs' bytes); only the decoder is needed.
build libwebp "$(srcdir libwebp)" -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF \
  -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF \
  -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF -DWEBP_ENABLE_SIMD=OFF
# Freetype's own copy of zlib would clash with the real one at the link.
build freetype "$(srcdir freetype)" -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
build sdl2_image "$(srcdir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=ON -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build sdl2_mixer "$(srcdir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=ON -DSDL2MIXER_FLAC_DRFLAC=ON \
  -DSDL2MIXER_FLAC_LIBFLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON \
  -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON
build sdl2_ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
build box2d "$(srcdir box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

cp "$work/versions.txt" "$prefix/versions.txt"
touch "$prefix/.complete"
rm -rf "$work"
# Builds for other versions or an older script go once no run has used
# them for a week (another work tree may still build against one).
find "$cache" -mindepth 2 -maxdepth 2 -path "$cache/deps-*/.complete" -mtime +7 -printf '%h\0' |
  xargs -0 -r rm -rf
echo "$prefix"
