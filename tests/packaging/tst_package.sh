#!/usr/bin/env bash
# Builds the Debian package from this build tree (CPack, as scripts/package.sh does from its own
# Release tree) and checks it with scripts/check-package.sh, and that the dates it states (the
# changelog's entry, the manual page, the metainfo's release) are those of the commit the tree was
# built from, so that two builds of one commit give the same bytes.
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
status=0
# Only the optimised builds carry the hardening (cmake/Hardening.cmake).
case "$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build_dir/CMakeCache.txt")" in
  Release | RelWithDebInfo | MinSizeRel) hardened=1 ;;
  *) hardened=0 ;;
esac
KLARVIS_PACKAGE_HARDENED=$hardened "$source_dir/scripts/check-package.sh" "$package" || status=1

# The commit of the build, as its build identity names it; outside a checkout there is none.
sha=$(sed -n 's/.*commitSha = "\([0-9a-f]*\)";.*/\1/p' "$build_dir/src/build_identity.cpp")
epoch=${SOURCE_DATE_EPOCH:-}
unchecked=""
if [ -z "$epoch" ]; then
  if [ -n "$sha" ]; then
    epoch=$(git -C "$source_dir" log -1 --format=%ct "$sha" 2>"$out/git.log") || epoch=""
    [ -n "$epoch" ] || unchecked="git kann den Commit $sha nicht lesen: $(tr '\n' ' ' <"$out/git.log")"
  else
    # The build found no commit (no checkout, or one git refused to read, say another account's).
    unchecked="der Build kennt keinen Commit (kein Checkout, oder git konnte ihn nicht lesen)"
  fi
fi
if [ -n "$epoch" ]; then
  dpkg-deb -x "$package" "$out/root"
  expect() {
    if [ "$2" != "$3" ]; then
      echo "FEHLER: $1 trägt \"$2\", der Commit ${sha:-(SOURCE_DATE_EPOCH)} \"$3\"" >&2
      status=1
    fi
  }
  day=$(date -u -d "@$epoch" +%F)
  expect "changelog.gz" "$(gzip -dc "$out/root/usr/share/doc/klarvis/changelog.gz" | sed -n 's/^ -- .*>  //p')" \
    "$(date -u -R -d "@$epoch")"
  expect "klarvis.1.gz" "$(gzip -dc "$out/root/usr/share/man/man1/klarvis.1.gz" | sed -n 's/^\.TH KLARVIS 1 "\([^"]*\)".*/\1/p')" \
    "$day"
  expect "die Metainfo" "$(sed -n 's/.*<release .*date="\([^"]*\)".*/\1/p' "$out"/root/usr/share/metainfo/*.metainfo.xml)" \
    "$day"
fi
# A date left unchecked is said, and the test counts as skipped (CTest: SKIP_RETURN_CODE), never
# as passed.
if [ -n "$unchecked" ] && [ "$status" -eq 0 ]; then
  echo "NICHT GEPRÜFT: die Daten des Pakets gegen die Zeit des Commits, denn $unchecked" >&2
  exit 77
fi
exit "$status"
