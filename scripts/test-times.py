#!/usr/bin/env python3
"""After a set of tests (scripts/test.sh): its slowest tests against their time limits. In the
everyday set a test that ran to its limit is named as one that runs too long for that set, and one
that took more than half of it is warned of.

    test-times.py SET JUNIT TESTS_JSON

JUNIT is ctest's --output-junit file, TESTS_JSON its --show-only=json-v1 list of the same set.
Exits 1 when a test of the everyday set ran to its limit."""

import json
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
        for prop in test.get("properties", []):
            if prop.get("name") == "TIMEOUT":
                limits[test.get("name")] = float(prop.get("value"))
    return limits


def main():
    set_name, junit, tests_json = sys.argv[1:4]
    try:
        cases = ET.parse(junit).getroot().iter("testcase")
    except (OSError, ET.ParseError):
        return 0  # no test ran, which ctest has said
    limits = limits_of(tests_json)
    ran = []
    for case in cases:
        name = case.get("name", "")
        try:
            seconds = float(case.get("time", "0"))
        except ValueError:
            seconds = 0.0
        ran.append((seconds, name, case.get("status") == "fail", limits.get(name)))
    if not ran:
        return 0
    ran.sort(key=lambda r: r[0], reverse=True)

    def shown(limit):
        return f"{limit:6.0f} s" if limit else "     ? s"

    print(f"\nDie langsamsten Tests ({set_name}), Zeit und Grenze:")
    for seconds, name, _, limit in ran[:10]:
        print(f"  {seconds:7.1f} s von {shown(limit)}  {name}")
    if set_name != "everyday":
        return 0
    # CTest ends a test at its limit, which no test of the everyday set may exceed
    # (tests/limits/limits.cmake); its time is then the limit's.
    at_limit = [r for r in ran if r[2] and r[3] and r[0] >= 0.99 * r[3]]
    near = [r for r in ran if r[3] and 0.5 * r[3] < r[0] < 0.99 * r[3]]
    for seconds, name, _, limit in near:
        print(f"WARNUNG: {name} lief {seconds:.0f} s, mehr als die Hälfte seiner Grenze von {limit:.0f} s",
              file=sys.stderr)
    for seconds, name, _, limit in at_limit:
        print(f"FEHLER: {name} lief bis an seine Grenze von {limit:.0f} s und wurde beendet. Hängt er nicht, "
              "läuft er zu lange für die tägliche Auswahl: in kürzere Teile teilen oder mit dem Label "
              "`long` in die lange (scripts/test-long.sh).", file=sys.stderr)
    return 1 if at_limit else 0


if __name__ == "__main__":
    sys.exit(main())
