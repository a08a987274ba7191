#!/usr/bin/env bash
# Builds the application and its tests in a Debug build with the address and undefined-behaviour
# sanitizers, in a build folder of its own, and runs the whole suite there once. Exits non-zero
# on a build error, a failed test or a sanitizer report of any process, those the tests start
# included (undefined behaviour stops the process).
#   KLARVIS_SANITIZE_BUILD_DIR  build folder (default build-sanitize)
#   KLARVIS_JOBS                parallel compile and test jobs (default: one per core)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build="${KLARVIS_SANITIZE_BUILD_DIR:-build-sanitize}"
jobs="${KLARVIS_JOBS:-$(nproc)}"
sanitizers="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}"
fi
# Every test program links the whole backend with its debug information: compressed, it takes
# about half the disk. The project is C++ only: C flags would only draw CMake's warning.
# The sanitizers and the whole-stack unwinding below make a test up to about seven times slower
# (a whole application start, the circle fits), so the time limits that catch a hang grow with them,
# and with them each test's own waits and Qt Test's limit of one function; a caller's
# KLARVIS_TEST_TIMEOUT_FACTOR multiplies with it, the two at most 10 (tests/limits/limits.cmake).
timeout_factor=4
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKLARVIS_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$sanitizers" "${launcher[@]}" -DKLARVIS_TEST_TIMEOUT_FACTOR="$timeout_factor" \
  -DCMAKE_EXE_LINKER_FLAGS="-Wl,--compress-debug-sections=zlib"
cmake --build "$build" --parallel "$jobs"

# The sanitizers' options and suppressions: scripts/sanitizer-env.sh.
#
# Every process writes its report into one folder, the programs that tests start included: a test
# that does not look at how its program ended would let that program's report pass unseen. After
# the run each report there is shown, and one of an error fails the run.
# Open to every user, as /tmp is: run as root, some tests start the program as another user.
reports="$(cd "$build" && pwd)/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
chmod 1777 "$reports"
. scripts/sanitizer-env.sh
klarvis_sanitizer_env "$reports"
cd "$build"
status=0
ctest --output-on-failure --no-tests=error --parallel "$jobs" || status=$?
errors=0
for report in "$reports"/*; do
  [ -f "$report" ] || continue
  echo "--- $report"
  cat "$report"
  if grep -qE '^==[0-9]+==ERROR: |runtime error: ' "$report"; then errors=$((errors + 1)); fi
done
if [ "$errors" -gt 0 ]; then
  echo "FEHLER: $errors Prozesse mit einem Bericht der Sanitizer (oben, in $reports)" >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
