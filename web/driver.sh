#!/usr/bin/env bash
# Runs a test in headless Chromium against the browser build:
#   driver.sh SITE_DIR FILE.script [game options...]   a script of taps and checks
#   driver.sh SITE_DIR FILE.mjs                         a test module of real touches
# puppeteer-core comes from npm into a cache outside the tree, once per version.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
PUPPETEER_VERSION=26.3.0
node_dir="${XDG_CACHE_HOME:-$HOME/.cache}/fruitbears-web/node-puppeteer-$PUPPETEER_VERSION"
if [ ! -f "$node_dir/.complete" ]; then
  echo "web: installing puppeteer-core $PUPPETEER_VERSION into $node_dir" >&2
  rm -rf "$node_dir"
  mkdir -p "$node_dir"
  npm install --prefix "$node_dir" --no-audit --no-fund --silent "puppeteer-core@$PUPPETEER_VERSION" >&2
  touch "$node_dir/.complete"
fi
[ $# -ge 2 ] || { echo "usage: scripts/web test FILE [options...]" >&2; exit 2; }
browser="$(command -v chromium-headless-shell || command -v chromium || true)"
[ -n "$browser" ] || { echo "web: no chromium-headless-shell or chromium installed" >&2; exit 1; }
export NODE_PATH="$node_dir/node_modules" FRUITBEARS_BROWSER="$browser" FRUITBEARS_ROOT="$root"
exec node "$root/web/driver.mjs" "$@"
