#!/usr/bin/env bash
# The program of the sanitizer build on a display, as scripts/run-sanitize.sh starts it: under an
# X server drawn by Mesa it shows its window, ends on SIGTERM in order and leaves no report.
# Other builds skip (77).
#
#   tests/scripts/tst_run_sanitize.sh BUILD_DIR
set -euo pipefail
build_dir=$(cd "${1:?Build-Ordner fehlt}" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
if ! grep -q '^CMAKE_CXX_FLAGS:[A-Z]*=.*-fsanitize=address' "$build_dir/CMakeCache.txt"; then
  echo "kein Sanitizer-Build: nichts zu prüfen"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/klarvis-display.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The tests' offscreen platform and software renderer would hide what a display does.
unset QT_QPA_PLATFORM QT_QUICK_BACKEND
# Its own options: the suite's would send the report into its folder, where this test cannot
# tell it apart.
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
export KLARVIS_SANITIZE_BUILD_DIR=$build_dir KLARVIS_SANITIZE_REPORTS=$work/reports

# Its waits grow by the time-limit factor, as the suite's limits do (four in the sanitizer build).
factor=${KLARVIS_TEST_TIMEOUT_FACTOR:-1}
status=0
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  "$1" >"$2/program.log" 2>&1 &
  pid=$!
  # Drawn: the screen shows more than one colour (up to two minutes times the factor, eight in
  # the sanitizer build: its start is slow on a busy machine).
  drawn=0
  for _ in $(seq $((60 * $3))); do
    kill -0 "$pid" 2>/dev/null || break
    if import -window root "$2/screen.png" 2>/dev/null &&
       [ "$(convert "$2/screen.png" -format "%[fx:standard_deviation>0]" info:)" = 1 ]; then
      drawn=1
      break
    fi
    sleep 2
  done
  [ "$drawn" = 1 ] || echo "FEHLER: kein Fenster auf dem Bildschirm" >&2
  # A few frames more, then the end a log-out asks for.
  sleep 5
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq $((30 * $3))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FEHLER: das Programm hängt und antwortet auf SIGTERM nicht" >&2
    kill -KILL "$pid"
    wait "$pid" || true
    exit 1
  fi
  wait "$pid" && code=0 || code=$?
  if [ "$code" -ne 0 ]; then
    echo "FEHLER: das Programm endete mit $code" >&2
    exit 1
  fi
  [ "$drawn" = 1 ]
' _ "$source_dir/scripts/run-sanitize.sh" "$work" "$factor" || status=1

for report in "$work"/reports/*; do
  [ -f "$report" ] || continue
  echo "--- $report"
  cat "$report"
  status=1
done
if [ "$status" -ne 0 ]; then
  echo "--- Ausgabe des Programms"
  cat "$work/program.log"
fi
exit "$status"
