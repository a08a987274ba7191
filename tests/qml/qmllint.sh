#!/usr/bin/env bash
# Runs qmllint over every file of the QML module KlarVis, with the module's type information (the
# backend's singletons and types included) and Qt's modules visible; any warning fails.
#   qmllint.sh <qmllint> <folder holding the built module KlarVis/> <Qt's QML folder> <module sources>
set -euo pipefail
qmllint=$1
module_imports=$2
qt_imports=$3
cd "$4"
shopt -s nullglob
# The sources on their own folder layout, not through the module's resources: Qt 6.4's qmllint
# loses the relative JavaScript imports ("../js/X.js") of a file it reads through a resource file.
files=(*/*.qml js/*.js)
# No --ignore-settings: Qt 6.4's qmllint then drops the import paths too. Keep the categories here,
# not in a .qmllint.ini.
"$qmllint" --bare -I "$module_imports" -I "$qt_imports" "${files[@]}"
