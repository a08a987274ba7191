#!/usr/bin/env bash
# Starts KlarVis under xvfb-run with Mesa, waits, and writes a PNG of the screen.
# Usage: scripts/screenshot.sh [output.png] [seconds to wait, default 6]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-screenshot.png}")
wait_s=${2:-6}
scripts/install-deps.sh
scripts/build.sh
binary=$(realpath "${KLARVIS_BUILD_DIR:-build}/klarvis")
export LIBGL_ALWAYS_SOFTWARE=1
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  "$1" &
  pid=$!
  sleep "$2"
  import -window root "$3"
  kill -TERM "$pid"
  wait "$pid"
' _ "$binary" "$wait_s" "$out"
echo "$out"
