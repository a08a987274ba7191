#!/usr/bin/env bash
# Runs one test process with its own temporary XDG folders and the offscreen platform, so no
# test sees the user's data or another test's files.
set -u
# CTest's clock of the test's limit starts about now.
started_ms=$(date +%s%3N)
root=$(mktemp -d "${TMPDIR:-/tmp}/klarvis-test.XXXXXX")
# A temporary folder of its own, too, removed with the rest: what a test or a tool it starts
# leaves there (lintian's caches, say) goes with it. Open to every user as /tmp is, beside the
# private folders: run as root, some tests hand a folder made in it to another user.
tmp=$(mktemp -d "${TMPDIR:-/tmp}/klarvis-tmp.XXXXXX")
trap 'rm -rf "$root" "$tmp"' EXIT
# CTest ends a test at its time limit with SIGKILL to this script and every process below it,
# where no trap runs. So a watcher outside that tree (in a session of its own, no child of this
# script) removes the two folders once this script has ended, however it ended. Should this
# script's number go to another process meanwhile, the folders only go later.
setsid -f sh -c 'tail --pid="$1" -f /dev/null; rm -rf "$2" "$3"' watcher "$$" "$root" "$tmp" \
  </dev/null >/dev/null 2>&1
chmod 1777 "$tmp"
mkdir -p "$root/data" "$root/cache" "$root/config" "$root/runtime"
chmod 700 "$root/runtime"
export XDG_DATA_HOME="$root/data" XDG_CACHE_HOME="$root/cache" XDG_CONFIG_HOME="$root/config"
export XDG_RUNTIME_DIR="$root/runtime" HOME="$root" TMPDIR="$tmp"
# The service at a closed port of this machine: nothing a test starts, the real program included,
# looks up a name or leaves 127.0.0.1 (test::resetDataFolder writes the same after a test empties
# the folder).
mkdir -p "$root/data/Orvantis/KlarVis"
cat >"$root/data/Orvantis/KlarVis/server.json" <<'JSON'
{ "apiBaseUrl": "https://127.0.0.1:9", "downloadsBaseUrl": "https://127.0.0.1:9" }
JSON
# One full-HD screen: the offscreen default of 800 x 600 is smaller than the main window's
# minimum, so geometry bounded by the screen could not be tested on it. KLARVIS_TEST_SCREEN
# ("800x600") gives another size, for the tests of the smallest window a small screen leaves.
screen=${KLARVIS_TEST_SCREEN:-1920x1080}
cat >"$root/screens.json" <<JSON
{ "screens": [ { "name": "offscreen", "x": 0, "y": 0, "width": ${screen%x*}, "height": ${screen#*x},
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
JSON
export QT_QPA_PLATFORM="offscreen:configfile=$root/screens.json"
export QT_QUICK_BACKEND="${QT_QUICK_BACKEND:-software}"
export LC_ALL=C.UTF-8
# The factor on the time limits: the build's, which CTest hands over, times the caller's
# (scripts/test.sh gives one from the cores and the load), the two together no more than the cap;
# the same rule sets CTest's limit of the test (tests/limits/at_test_time.cmake). A test's own
# waits grow by it, and so does Qt Test's limit of one function.
factor=${KLARVIS_TEST_CONFIGURED_FACTOR:-1}
if [ -n "${KLARVIS_TEST_TIMEOUT_FACTOR:-}" ]; then
  case $KLARVIS_TEST_TIMEOUT_FACTOR in
    0* | *[!0-9]*) echo "KLARVIS_TEST_TIMEOUT_FACTOR=$KLARVIS_TEST_TIMEOUT_FACTOR is no positive whole number: $factor holds" >&2 ;;
    *) factor=$((factor * KLARVIS_TEST_TIMEOUT_FACTOR)) ;;
  esac
fi
cap=${KLARVIS_TEST_FACTOR_CAP:-10}
[ "$factor" -le "$cap" ] || factor=$cap
# A test this one starts through this script takes the factor as it is.
unset KLARVIS_TEST_CONFIGURED_FACTOR
export KLARVIS_TEST_TIMEOUT_FACTOR="$factor"
export QTEST_FUNCTION_TIMEOUT=$((${KLARVIS_TEST_FUNCTION_SECONDS:-300} * 1000 * factor))
# The test's own limit, where CTest runs it (tests/limits/at_test_time.cmake hands it over): the
# test's waits (test::scaledMs) end by seven eighths of it, and Qt Test's limit of one function
# comes before CTest's, so a wait that fails under load says its own message, and a function
# that hangs is named by Qt Test, rather than the whole test by CTest's kill. A test this one
# starts keeps the earlier of its own end and this one's.
if [ -n "${KLARVIS_TEST_LIMIT_SECONDS:-}" ]; then
  case $KLARVIS_TEST_LIMIT_SECONDS in
    0* | *[!0-9]*) echo "KLARVIS_TEST_LIMIT_SECONDS=$KLARVIS_TEST_LIMIT_SECONDS is no positive whole number: ignored" >&2 ;;
    *)
      limit_ms=$((KLARVIS_TEST_LIMIT_SECONDS * 1000))
      waits_end=$((started_ms + limit_ms * 7 / 8))
      case ${KLARVIS_TEST_WAITS_END_MS:-} in
        '' | 0* | *[!0-9]*) ;;
        *) [ "$KLARVIS_TEST_WAITS_END_MS" -ge "$waits_end" ] || waits_end=$KLARVIS_TEST_WAITS_END_MS ;;
      esac
      export KLARVIS_TEST_WAITS_END_MS=$waits_end
      [ "$QTEST_FUNCTION_TIMEOUT" -le $((limit_ms * 15 / 16)) ] || export QTEST_FUNCTION_TIMEOUT=$((limit_ms * 15 / 16))
      ;;
  esac
fi
unset KLARVIS_TEST_LIMIT_SECONDS
# No proxy of the machine's environment stands between a test and its local servers.
unset http_proxy https_proxy HTTPS_PROXY all_proxy ALL_PROXY no_proxy NO_PROXY HTTP_PROXY
"$@"
status=$?
# Each service address a test leaves in a server.json is on this machine: one left out falls back
# to the maker's host, which the first use of that address would reach.
python3 - "$root/data" <<'PY' || [ "$status" -ne 0 ] || status=1
import json, os, sys, urllib.parse
wrong = []
for folder, _, files in os.walk(sys.argv[1]):
    path = os.path.join(folder, "server.json")
    # A test that damages the file on purpose starts its program without the maker's host.
    if "server.json" not in files or not os.path.isfile(path) or os.path.islink(path):
        continue
    try:
        with open(path, encoding="utf-8") as f:
            config = json.load(f)
    except (OSError, ValueError):
        continue
    if not isinstance(config, dict):
        continue
    for key in ("apiBaseUrl", "downloadsBaseUrl"):
        value = config.get(key)
        if not isinstance(value, str) or urllib.parse.urlsplit(value).hostname != "127.0.0.1":
            wrong.append(f"{path}: {key} = {value!r}")
if wrong:
    print("FAIL! A service address of the test is not on 127.0.0.1:", *wrong, sep="\n  ", file=sys.stderr)
    sys.exit(1)
PY
exit "$status"
