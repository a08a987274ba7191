#!/usr/bin/env python3
"""After a set of tests (scripts/test.sh): its slowest tests against their time limits. In the
everyday set a test that ran to its limit is named as one that runs too long for that set, and one
that took more than half of it is warned of. When the set ran to its bound, the tests it did not
start are named (ctest names those it ended there).

    test-times.py [--ctest-log=LOG] SET JUNIT TESTS_JSON [BOUND_MINUTES]

JUNIT is ctest's --output-junit file, TESTS_JSON its --show-only=json-v1 list of the same set;
BOUND_MINUTES is given when the set ran to its bound. LOG is ctest's --output-log of the run:
the tests it names as ended at their limit (Timeout) count as such whatever time the JUNIT file
gives them, which on a busy machine can fall short of the limit. Exits 1 when a test of the
everyday set ran to its limit or a set ran to its bound.

    test-times.py --record TIMES JUNIT...

writes into TIMES (tests/limits/times.txt) what each test that passed in the runs took, each
limit's measure (tests/limits/limits.cmake); the other tests there keep theirs."""

import json
import math
import re
import sys
import xml.etree.ElementTree as ET


def limits_of(path):
    try:
        with open(path, encoding="utf-8") as f:
            tests = json.load(f)["tests"]
    except (OSError, ValueError, KeyError, TypeError):
        return {}
    limits = {}
    for test in tests:
        limits[test.get("name")] = None
        for prop in test.get("properties", []):
            if prop.get("name") == "TIMEOUT":
                limits[test.get("name")] = float(prop.get("value"))
    return limits


def cases_of(junit):
    """(seconds, name, failed) of each test that ran; None when there is no readable file."""
    try:
        cases = ET.parse(junit).getroot().iter("testcase")
    except (OSError, ET.ParseError):
        return None
    ran = []
    for case in cases:
        try:
            seconds = float(case.get("time", "0"))
        except ValueError:
            seconds = 0.0
        ran.append((seconds, case.get("name", ""), case.get("status") == "fail"))
    return ran


def record(times, junits):
    header = ["# What each test took, in whole seconds, on a machine of eight cores at three jobs:",
              "# ten times this is its limit (tests/limits/limits.cmake). Written by",
              "# scripts/test-times.py --record tests/limits/times.txt build/Testing/everyday.xml build/Testing/long.xml"]
    kept = {}
    try:
        with open(times, encoding="utf-8") as f:
            for line in f:
                seconds, _, name = line.rstrip("\n").partition(" ")
                if seconds.isdigit() and name:
                    kept[name] = int(seconds)
    except OSError:
        pass
    for junit in junits:
        for seconds, name, failed in cases_of(junit) or []:
            if not failed and name:
                kept[name] = max(1, math.ceil(seconds))
    with open(times, "w", encoding="utf-8") as f:
        f.write("\n".join(header) + "\n")
        for name in sorted(kept):
            f.write(f"{kept[name]} {name}\n")
    return 0


def timed_out_in(log):
    """The names ctest's summary in LOG gives as ended at their limit."""
    if not log:
        return set()
    try:
        with open(log, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return set()
    return set(re.findall(r"^\s*\d+ - (.+) \(Timeout\)$", text, re.MULTILINE))


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--record":
        return record(sys.argv[2], sys.argv[3:])
    args = sys.argv[1:]
    log = args.pop(0).partition("=")[2] if args and args[0].startswith("--ctest-log=") else ""
    set_name, junit, tests_json = args[0:3]
    bound = args[3] if len(args) > 3 else ""
    timed_out = timed_out_in(log)
    ran = cases_of(junit)
    if ran is None:
        return 0  # no test ran, which ctest has said
    limits = limits_of(tests_json)
    ran = [(seconds, name, failed, limits.get(name)) for seconds, name, failed in ran]
    status = 0
    if bound:
        names = {r[1] for r in ran}
        not_run = sorted(name for name in limits if name not in names)
        print(f"FEHLER: die Auswahl {set_name} lief bis an ihre Grenze von {bound} Minuten und wurde beendet; "
              "was da noch lief, nennt ctest oben mit (Timeout).", file=sys.stderr)
        for name in not_run:
            print(f"FEHLER: {name} wurde nicht mehr gestartet", file=sys.stderr)
        status = 1
    if not ran:
        return status
    ran.sort(key=lambda r: r[0], reverse=True)

    def shown(limit):
        return f"{limit:6.0f} s" if limit else "     ? s"

    print(f"\nDie langsamsten Tests ({set_name}), Zeit und Grenze:")
    for seconds, name, _, limit in ran[:10]:
        print(f"  {seconds:7.1f} s von {shown(limit)}  {name}")
    if set_name != "everyday":
        return status
    # CTest ends a test at its limit, which no test of the everyday set may exceed
    # (tests/limits/limits.cmake); its time is then about the limit's, or a little less where the
    # machine was slow to start it, so ctest's own word counts first.
    at_limit = [r for r in ran if r[2] and r[3] and (r[1] in timed_out or r[0] >= 0.99 * r[3])]
    near = [r for r in ran if r[3] and 0.5 * r[3] < r[0] and r not in at_limit]
    for seconds, name, _, limit in near:
        print(f"WARNUNG: {name} lief {seconds:.0f} s, mehr als die Hälfte seiner Grenze von {limit:.0f} s "
              "(braucht er so lange, seine Zeit in tests/limits/times.txt neu messen: scripts/test-times.py --record)",
              file=sys.stderr)
    for seconds, name, _, limit in at_limit:
        print(f"FEHLER: {name} lief bis an seine Grenze von {limit:.0f} s und wurde beendet. Hängt er nicht, "
              "läuft er zu lange für die tägliche Auswahl: in kürzere Teile teilen oder mit dem Label "
              "`long` in die lange (scripts/test-long.sh).", file=sys.stderr)
    return 1 if at_limit else status


if __name__ == "__main__":
    sys.exit(main())
