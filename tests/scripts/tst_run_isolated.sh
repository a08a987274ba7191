#!/usr/bin/env bash
# A test that CTest ends at its time limit (SIGKILL to the test's script and every process below
# it, where no trap runs) leaves none of run_isolated.sh's temporary folders behind, and nothing of
# it runs on.
#
#   tests/scripts/tst_run_isolated.sh
set -euo pipefail
isolate=$(cd "$(dirname "$0")/.." && pwd)/run_isolated.sh
work=$(mktemp -d "${TMPDIR:-/tmp}/klarvis-killed.XXXXXX")
trap 'rm -rf "$work"' EXIT
factor=${KLARVIS_TEST_TIMEOUT_FACTOR:-1}

# A test that says its folders and its number, then waits far beyond its limit.
cat >"$work/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(killed NONE)
enable_testing()
add_test(NAME held COMMAND "$isolate" sh -c "echo \"\\\$HOME \\\$TMPDIR \\\$\\\$\" >'$work/said'; exec sleep 3600")
set_tests_properties(held PROPERTIES TIMEOUT $((10 * factor)))
CMAKE
cmake -S "$work" -B "$work/build" >/dev/null
status=0
(cd "$work/build" && ctest --output-on-failure) >"$work/ctest.log" 2>&1 || status=$?
if [ "$status" -eq 0 ] || ! grep -q 'held .*Timeout' "$work/ctest.log"; then
  echo "FAIL: CTest did not end the held test at its limit" >&2
  cat "$work/ctest.log" >&2
  exit 1
fi
if [ ! -s "$work/said" ]; then
  echo "FAIL: the held test did not start within its limit" >&2
  cat "$work/ctest.log" >&2
  exit 1
fi
read -r home tmp pid <"$work/said"
case "$home $tmp" in
  "${TMPDIR:-/tmp}"/klarvis-test.*" ${TMPDIR:-/tmp}"/klarvis-tmp.*) ;;
  *) echo "FAIL: not the folders of run_isolated.sh: $home $tmp" >&2; exit 1 ;;
esac
# Moments after the test ended, the folders are gone and so is its process (a zombie is ended).
gone() {
  [ ! -e "$home" ] && [ ! -e "$tmp" ] && ! ps -o stat= -p "$pid" | grep -qv '^Z'
}
for _ in $(seq $((20 * factor))); do
  gone && break
  sleep 1
done
if [ -e "$home" ] || [ -e "$tmp" ]; then
  echo "FAIL: left behind after CTest ended the test: $(ls -d "$home" "$tmp" 2>/dev/null | tr '\n' ' ')" >&2
  exit 1
fi
if ! gone; then
  echo "FAIL: the held test's process $pid runs on" >&2
  kill -KILL "$pid"
  exit 1
fi
echo "both folders removed, nothing of the test runs on"
