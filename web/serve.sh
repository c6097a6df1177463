#!/usr/bin/env bash
# Serves the browser build and the stand-in service from one origin, so the
# page's requests to the service need no cross-origin permission:
#   serve.sh SITE_DIR [service options...]   (scripts/web serve)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
site="$1"
shift
[ -f "$site/index.html" ] || { echo "web: no page in $site yet; run scripts/web first" >&2; exit 1; }
echo "web: open http://127.0.0.1:8470/ (or the --port given)"
exec "$root/scripts/service" --web "$site" "$@"
