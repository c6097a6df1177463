#!/usr/bin/env bash
# Runs a test in one browser engine against the browser build:
#   driver.sh [--engine chromium|firefox|webkit] SITE_DIR FILE.script [game options...]
#   driver.sh [--engine chromium|firefox|webkit] SITE_DIR FILE.mjs
# Chromium is the default. puppeteer-core comes from npm into a cache outside
# the tree, once per version. WebKit runs on a virtual screen of its own, and
# Firefox plays its sound into a sound server with no sound card.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
PUPPETEER_VERSION=26.3.0
cache="${XDG_CACHE_HOME:-$HOME/.cache}/fruitbears-web"
node_dir="$cache/node-puppeteer-$PUPPETEER_VERSION"
mkdir -p "$cache"
(
  flock 9
  if [ ! -f "$node_dir/.complete" ]; then
    echo "web: installing puppeteer-core $PUPPETEER_VERSION into $node_dir" >&2
    rm -rf "$node_dir"
    mkdir -p "$node_dir"
    npm install --prefix "$node_dir" --no-audit --no-fund --silent "puppeteer-core@$PUPPETEER_VERSION" >&2
    touch "$node_dir/.complete"
  fi
) 9>"$cache/.npm-lock"
engine=chromium
if [ "${1:-}" = "--engine" ]; then
  engine="${2:-}"
  shift 2
fi
[ $# -ge 2 ] || { echo "usage: scripts/web test [--engine chromium|firefox|webkit] FILE [options...]" >&2; exit 2; }
export NODE_PATH="$node_dir/node_modules" FRUITBEARS_ROOT="$root"
export FRUITBEARS_CHROMIUM="$(command -v chromium-headless-shell || command -v chromium || true)"
export FRUITBEARS_FIREFOX="$(command -v firefox-esr || command -v firefox || true)"
export FRUITBEARS_WEBKIT_DRIVER="$(command -v WebKitWebDriver || true)"
case "$engine" in
  chromium) [ -n "$FRUITBEARS_CHROMIUM" ] || { echo "web: no chromium-headless-shell or chromium installed" >&2; exit 1; } ;;
  firefox) [ -n "$FRUITBEARS_FIREFOX" ] || { echo "web: no firefox-esr installed" >&2; exit 1; } ;;
  webkit) [ -n "$FRUITBEARS_WEBKIT_DRIVER" ] || { echo "web: no webkit2gtk-driver installed" >&2; exit 1; } ;;
  *) echo "web: no engine $engine (chromium, firefox or webkit)" >&2; exit 2 ;;
esac
run=(node "$root/web/driver.mjs" --engine "$engine" "$@")
if [ "$engine" = firefox ]; then
  # A sound server of this run's own, whose one output is a null sink.
  pulse="$(mktemp -d)"
  export PULSE_RUNTIME_PATH="$pulse" PULSE_SERVER="unix:$pulse/native"
  pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit -n --use-pid-file=yes \
    --load="module-native-protocol-unix socket=$pulse/native auth-anonymous=1" \
    --load="module-null-sink sink_name=silent" >/dev/null 2>&1 || echo "web: no sound server; Firefox plays no sound" >&2
  trap 'kill "$(cat "$pulse/pid" 2>/dev/null)" 2>/dev/null || true; rm -rf "$pulse"' EXIT
  "${run[@]}"
elif [ "$engine" = webkit ] && [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}"
else
  exec "${run[@]}"
fi
