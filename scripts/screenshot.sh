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

# A home of its own: with the real one, an instance already running would take the start over
# and the picture would show an empty screen.
home=$(mktemp -d "${TMPDIR:-/tmp}/klarvis-shot.XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/data" "$home/cache" "$home/config" "$home/runtime"
chmod 700 "$home/runtime"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
export XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime"
# The service at a closed port of this machine: a picture asks no host anything.
mkdir -p "$home/data/Orvantis/KlarVis"
cat >"$home/data/Orvantis/KlarVis/server.json" <<'JSON'
{ "apiBaseUrl": "https://127.0.0.1:9", "downloadsBaseUrl": "https://127.0.0.1:9" }
JSON
export LIBGL_ALWAYS_SOFTWARE=1

rm -f "$out"
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  "$1" &
  pid=$!
  sleep "$2"
  import -window root "$3"
  kill -TERM "$pid"
  wait "$pid"
' _ "$binary" "$wait_s" "$out"

# A picture of one colour means no window was drawn.
if [ ! -s "$out" ] || [ "$(convert "$out" -format '%[fx:standard_deviation>0]' info:)" != "1" ]; then
  echo "screenshot.sh: no window in the picture: $out" >&2
  exit 1
fi
echo "$out"
