#!/usr/bin/env bash
# Starts the program of a sanitizer build (scripts/test-sanitize.sh builds one) on the display,
# with the suite's sanitizer options and leak suppressions (scripts/sanitizer-env.sh); the reports
# go to standard error, a leak's when the program ends.
#   scripts/run-sanitize.sh [PROGRAM ARGUMENTS...]
#   KLARVIS_SANITIZE_BUILD_DIR  the sanitizer build folder (default build-sanitize of this
#                               checkout); any checkout's will do
#   KLARVIS_SANITIZE_REPORTS    a folder to write each process's reports into instead
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${KLARVIS_SANITIZE_BUILD_DIR:-$here/../build-sanitize}
program=$build/klarvis
if [ ! -x "$program" ]; then
  echo "Kein Programm eines Sanitizer-Builds: $program (scripts/test-sanitize.sh baut es)" >&2
  exit 2
fi
. "$here/sanitizer-env.sh"
if [ -n "${KLARVIS_SANITIZE_REPORTS:-}" ]; then
  mkdir -p "$KLARVIS_SANITIZE_REPORTS"
  klarvis_sanitizer_env "$(cd "$KLARVIS_SANITIZE_REPORTS" && pwd)"
else
  klarvis_sanitizer_env
fi
exec "$program" "$@"
