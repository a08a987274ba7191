#!/usr/bin/env python3
"""Runs qmllint over every file of the QML module KlarVis, with the module's type information (the
backend's singletons and types included) and Qt's modules visible; any warning fails.

    qmllint.py <qmllint> <folder holding the built module KlarVis/> <Qt's QML folder> <module sources>

The sources are linted on their own folder layout, not through the module's resources: Qt 6.4's
qmllint loses the relative JavaScript imports ("../js/X.js") of a file it reads through a resource
file. There is no --ignore-settings either, since Qt 6.4's qmllint then drops the import paths too;
the levels below are the whole configuration, so keep them here and not in a .qmllint.ini.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

LEVELS = [
    # Qt Quick Controls build a control's contentItem, background and the like late; an id inside
    # such a part makes Qt build it at once. FramedDialog names the column of its body there,
    # because the dialogs' content goes into it through an alias, and that needs an id; Qt 6.4
    # offers no other way to reach into that part.
    "--deferred-property-id", "disable",
]

# Where an id of the file is declared: at the start of a line or after "{" or ";".
ID_DECLARATION = re.compile(r"(?:^|[{;])\s*id\s*:\s*([A-Za-z_]\w*)", re.MULTILINE)
IDENTIFIER = re.compile(r"[A-Za-z_$][\w$]*")


def token_at(lines, line, column):
    """The identifier at a 1-based line and column in UTF-16 code units, as qmllint counts."""
    if not 0 < line <= len(lines):
        return ""
    text = lines[line - 1].encode("utf-16-le")[2 * (column - 1):].decode("utf-16-le", "replace")
    match = IDENTIFIER.match(text)
    return match.group(0) if match else ""


def reads_outer_id(warning, lines, ids):
    # Qt 6.4's qmllint does not see the ids of the enclosing file from inside a component (a
    # delegate, a Loader's or an Instantiator's component, an inline Component): it calls
    # `root.x` there an unqualified access, though QML resolves it, and qualifying by id is just
    # what the code is meant to do (Qt 6.5 adds "pragma ComponentBehavior: Bound" for this). Only
    # those reads are left aside; any other unqualified name still fails. (An id declared inside
    # some other component passes here too, though QML would not find it; the tests do.)
    return (warning.get("message") == "Unqualified access"
            and token_at(lines, warning.get("line", 0), warning.get("column", 0)) in ids)


def main():
    qmllint = sys.argv[1]
    module_imports, qt_imports, sources = (os.path.abspath(folder) for folder in sys.argv[2:5])
    os.chdir(sources)
    # The module's files, as its CMakeLists.txt collects them.
    files = sorted(str(p) for pattern in ("*/*.qml", "js/*.js") for p in Path(".").glob(pattern))
    with tempfile.TemporaryDirectory() as folder:
        report_path = Path(folder) / "qmllint.json"
        run = subprocess.run([qmllint, "--bare", "-I", module_imports, "-I", qt_imports, *LEVELS,
                              "--json", str(report_path), *files],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if not report_path.exists():
            print(run.stdout)
            print(f"qmllint ended with {run.returncode} and wrote no report")
            return 1
        report = json.loads(report_path.read_text(encoding="utf-8"))

    failures = 0
    outer_ids = 0
    for entry in report["files"]:
        name = os.path.relpath(entry["filename"])
        text = Path(entry["filename"]).read_text(encoding="utf-8")
        lines = text.split("\n")
        ids = set(ID_DECLARATION.findall(text))
        for warning in entry.get("warnings", []):
            if warning.get("type") in ("info", "debug"):
                continue
            if reads_outer_id(warning, lines, ids):
                outer_ids += 1
                continue
            failures += 1
            line = warning.get("line", 0)
            print(f"{name}:{line}:{warning.get('column', 0)}: {warning.get('message', '')}")
            if 0 < line <= len(lines):
                print("    " + lines[line - 1].strip())
    if run.returncode != 0 and failures + outer_ids == 0:
        print(run.stdout)
        print(f"qmllint ended with {run.returncode} without a warning to say why")
        return 1
    print(f"{failures} qmllint warnings in {len(files)} files "
          f"({outer_ids} reads of an id of the same file from inside a component left aside)")
    return 1 if failures else 0

if __name__ == "__main__":
    sys.exit(main())
