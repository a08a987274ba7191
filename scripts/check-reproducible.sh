#!/usr/bin/env bash
# Checks what scripts/package.sh promises: two builds of one commit give the same package. Clones
# the commit twice, into folders of different paths, builds the package in each from nothing, in
# different time zones, and compares the bytes.
# On a difference it names the files in the packages that differ and exits 1.
#
#   scripts/check-reproducible.sh [COMMIT]   (default HEAD: what is not committed is not built)
#   KLARVIS_JOBS  parallel compile jobs of each of the two builds (default 1)
#
# Two whole Release builds of the program without a compiler cache: too long for CI beside the
# suite on its 2 cores, so it runs beside CI (before a release, after a change to the build).
set -euo pipefail
cd "$(dirname "$0")/.."
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
work=$(mktemp -d "${TMPDIR:-/tmp}/klarvis-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT

# No compiler cache: an object taken from it would hide a compiler run that gives other bytes.
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
export CCACHE_DISABLE=1
export KLARVIS_JOBS=${KLARVIS_JOBS:-1}

clones=("$work/a/klarvis" "$work/another-folder/with-a-longer-name/klarvis")
zones=(UTC America/Los_Angeles)
for i in 0 1; do
  git clone --quiet --no-local --no-checkout . "${clones[$i]}"
  git -C "${clones[$i]}" checkout --quiet --detach "$commit"
done
# Both at once, so the check takes the time of one build.
start=$(date +%s)
pids=()
for i in 0 1; do
  (cd "${clones[$i]}" && TZ=${zones[$i]} scripts/package.sh >"$work/package-$i.log" 2>&1) &
  pids+=($!)
done
packages=()
for i in 0 1; do
  if ! wait "${pids[$i]}"; then
    tail -n 40 "$work/package-$i.log"
    echo "FEHLER: der Build in ${clones[$i]} (TZ=${zones[$i]}) scheiterte" >&2
    exit 1
  fi
  packages+=("$(ls "${clones[$i]}"/build-package/klarVis-*-linux-x64.deb)")
  echo "$(sha256sum "${packages[$i]}" | cut -d' ' -f1)  ${packages[$i]} (TZ=${zones[$i]})"
done
echo "($(($(date +%s) - start)) s)"

if cmp -s "${packages[0]}" "${packages[1]}"; then
  echo "Gleich: $(sha256sum "${packages[0]}" | cut -d' ' -f1)  $(basename "${packages[0]}") (Commit $commit)"
  exit 0
fi
echo "FEHLER: die beiden Pakete des Commits $commit unterscheiden sich:" >&2
for i in 0 1; do
  dpkg-deb -R "${packages[$i]}" "$work/unpacked-$i"
done
diff -rq "$work/unpacked-0" "$work/unpacked-1" >&2 || true
exit 1
