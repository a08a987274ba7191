#!/usr/bin/env bash
# Builds the Debian package from this build tree (CPack, as scripts/package.sh does from its own
# Release tree) and checks it with scripts/check-package.sh.
#
#   tests/packaging/tst_package.sh BUILD_DIR
set -euo pipefail
build_dir=$(cd "${1:?Build-Ordner fehlt}" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mktemp -d "${TMPDIR:-/tmp}/klarvis-deb.XXXXXX")
trap 'rm -rf "$out"' EXIT

cpack --config "$build_dir/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
package=$(ls "$out"/klarVis-*-linux-x64.deb)
dpkg-deb -f "$package" Depends
"$source_dir/scripts/check-package.sh" "$package"
