# Sourced by scripts/play, scripts/test and scripts/package: builds targets with the build's
# progress on one line ("play: building 42%"), the whole log kept in
# BUILD/build.log and shown when the build fails, and any warning shown.
# Usage: build_with_progress NAME BUILD_DIR TARGET...
build_with_progress() {
  local name="$1" build="$2"
  shift 2
  local log="$build/build.log" line status
  set +e
  cmake --build "$build" --target "$@" -j"${FRUITBEARS_JOBS:-$(nproc)}" 2>&1 | tee "$log" | while IFS= read -r line; do
    if [[ "$line" =~ ^\[\ *([0-9]+%)\] ]]; then
      printf '\r%s: building %4s' "$name" "${BASH_REMATCH[1]}"
    fi
  done
  status="${PIPESTATUS[0]}"
  set -e
  printf '\r%s: building done\n' "$name"
  if [ "$status" -ne 0 ]; then
    cat "$log"
    echo "$name: the build failed (the log is $log)" >&2
    return "$status"
  fi
  grep -E "warning:" "$log" || true
}
