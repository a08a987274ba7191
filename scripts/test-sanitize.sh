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
# (a whole application start, the circle fits), so the time limits that catch a hang grow with them.
timeout_factor=4
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKLARVIS_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$sanitizers" "${launcher[@]}" -DKLARVIS_TEST_TIMEOUT_FACTOR="$timeout_factor" \
  -DCMAKE_EXE_LINKER_FLAGS="-Wl,--compress-debug-sections=zlib"
cmake --build "$build" --parallel "$jobs"

# The crash handler owns the fatal signals (its tests die of them on purpose), so the address
# sanitizer leaves them alone; memory errors are still reported where they happen. A process that
# leaks ends with an error and its report; scripts/lsan-suppressions.txt names the system
# libraries whose one-time allocations stay until exit. Each allocation's stack is unwound whole
# (fast_unwind_on_malloc=0): Debian's libraries lack frame pointers, and the quick unwinder stops
# in the first of them, so a leak made through Qt showed no frame of ours and an entry for Qt
# hid it. It makes a Qt Quick test about twice as slow.
#
# Every process writes its report into one folder, the programs that tests start included: a test
# that does not look at how its program ended would let that program's report pass unseen. After
# the run each report there is shown, and one of an error fails the run.
# Open to every user, as /tmp is: run as root, some tests start the program as another user.
reports="$(cd "$build" && pwd)/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
chmod 1777 "$reports"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:fast_unwind_on_malloc=0:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0:allow_user_segv_handler=1}:log_path=$reports/asan"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}:log_path=$reports/ubsan"
# Qt Test's own limit for one test function (5 minutes) grows the same way.
export QTEST_FUNCTION_TIMEOUT=$((300000 * timeout_factor))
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
