#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs the tests; exits non-zero on
# any failure.
#   scripts/test.sh          the everyday set: every test but those labelled `long`
#   scripts/test.sh long     only the long ones (scripts/test-long.sh), such as the live view held
#                            for ten minutes beside busy processes
#   scripts/test.sh all      both, one after the other from one build, as CI runs them; fails when
#                            either fails
#   KLARVIS_JOBS                  parallel compile and test jobs (default: one per core)
#   KLARVIS_TEST_TIMEOUT_FACTOR   factor on every test's time limit and waits (default: from the
#                                 cores and the load this script finds before each set); with a
#                                 sanitizer build's own factor no more than 10 (tests/limits/)
# Each set has a bound: what runs then is ended and named, and what has not started is named too.
set -euo pipefail
cd "$(dirname "$0")/.."
set_name=${1:-everyday}
case "$set_name" in
  everyday | long | all) ;;
  *) echo "unbekannte Testauswahl: $set_name (everyday, long oder all)" >&2; exit 2 ;;
esac
jobs=${KLARVIS_JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "KLARVIS_JOBS muss eine positive ganze Zahl sein, nicht „$jobs“" >&2
  exit 2
fi
given_factor=${KLARVIS_TEST_TIMEOUT_FACTOR:-}
if [ -n "$given_factor" ] && ! [[ $given_factor =~ ^[1-9][0-9]*$ ]]; then
  echo "KLARVIS_TEST_TIMEOUT_FACTOR muss eine positive ganze Zahl sein, nicht „$given_factor“" >&2
  exit 2
fi
scripts/install-deps.sh
scripts/check-layers.sh
# Warnings are errors here, so none creeps into the tree.
KLARVIS_WERROR=${KLARVIS_WERROR:-ON} KLARVIS_JOBS=$jobs scripts/build.sh
scripts=$(pwd)/scripts
cd "${KLARVIS_BUILD_DIR:-build}"

# The build's own factor (a sanitizer build's) and the cap on it times this script's, as the build
# keeps them (tests/limits/limits.cmake).
cached() {
  [ -f CMakeCache.txt ] || return 0
  sed -n "s/^$1:[A-Z]*=\([1-9][0-9]*\)\$/\1/p" CMakeCache.txt | head -n 1
}
build_factor=$(cached KLARVIS_TEST_TIMEOUT_FACTOR)
build_factor=${build_factor:-1}
factor_cap=$(cached KLARVIS_TEST_FACTOR_CAP)
factor_cap=${factor_cap:-10}

# The time limits catch a hang; they are set for a machine of four or more cores with nothing
# else running. On fewer cores a test waits longer for the program it starts, and other work on
# the machine slows every test: the limits, and each test's own waits, grow by that factor
# (tests/limits/limits.cmake), unless the caller gives one; times the build's own, no more than
# the cap, and a test of the everyday set stays within minutes whatever the factor.
limit_factor() {
  if [ -n "$given_factor" ]; then
    local factor=$given_factor
    if [ "$factor" -gt "$factor_cap" ]; then
      factor=$factor_cap
    fi
    echo "Zeitgrenzen der Tests mal $factor, wie KLARVIS_TEST_TIMEOUT_FACTOR sagt (höchstens $factor_cap)" >&2
    echo "$factor"
    return
  fi
  # The tasks ready to run beside this script, over two seconds: unlike the load average, this
  # counts no longer what the build just did.
  local busy
  busy=$(for _ in 1 2 3 4 5 6 7 8 9 10; do
    awk '$1 == "procs_running" { print $2 - 1 }' /proc/stat
    sleep 0.2
  done | awk '{ sum += $1 } END { printf "%.1f", NR ? sum / NR : 0 }')
  awk -v cores="$(nproc)" -v all="$(nproc --all)" -v busy="$busy" -v cap="$factor_cap" 'BEGIN {
    f = (cores < 4 ? 4 / cores : 1) * (1 + busy / all)
    f = f == int(f) ? f : int(f) + 1
    if (f > cap) f = cap
    print f
    printf "Zeitgrenzen der Tests mal %d: %d Kerne, %.1f weitere laufende Prozesse auf %d Kernen\n",
      f, cores, busy, all > "/dev/stderr"
  }'
}

# Runs one set (its bound in minutes, then ctest's arguments that select it); afterwards its
# slowest tests against their limits, and in the everyday set a test that ran into its limit is
# named as one that may belong to the long set. At the bound ctest ends what runs and starts
# nothing more: those are named, as the tests that did not run.
run_set() {
  local name=$1 minutes=$(($2 * build_factor)) factor status=0 stop reached=""
  shift 2
  factor=$(limit_factor)
  mkdir -p Testing
  rm -f "Testing/$name.xml" "Testing/$name.log"
  stop=$(($(date +%s) + minutes * 60))
  echo "Die Auswahl $name endet spätestens nach $minutes Minuten, um $(date -d "@$stop" +%H:%M:%S)" >&2
  KLARVIS_TEST_TIMEOUT_FACTOR=$factor ctest --output-on-failure --no-tests=error --parallel "$jobs" \
    --stop-time "$(date -d "@$stop" +%H:%M:%S)" --output-junit "$PWD/Testing/$name.xml" \
    --output-log "$PWD/Testing/$name.log" "$@" || status=$?
  [ "$(date +%s)" -lt "$stop" ] || reached="$minutes"
  KLARVIS_TEST_TIMEOUT_FACTOR=$factor ctest --show-only=json-v1 "$@" >"Testing/$name-tests.json" 2>/dev/null || true
  python3 "$scripts/test-times.py" --ctest-log="Testing/$name.log" "$name" "Testing/$name.xml" "Testing/$name-tests.json" $reached || status=$?
  return "$status"
}

# The bounds: the everyday set took 25 minutes on two loaded cores; the long one took 10, and the
# killed-save rounds now start only after the live view has held the machine alone for its 10.
status=0
if [ "$set_name" != long ]; then
  run_set everyday 45 --label-exclude '^long$' || status=$?
fi
# A set that finds no test fails too: a lost label would otherwise drop the long tests unseen.
if [ "$set_name" != everyday ]; then
  run_set long 45 --label-regex '^long$' || status=$?
fi
exit "$status"
