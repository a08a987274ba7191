#!/usr/bin/env bash
# Checks what scripts/package.sh promises: two builds of one commit give the same package. Clones
# the commit twice, into folders of different paths, builds the package in each from nothing, one
# after the other (so at different times) and in different time zones, and compares the bytes.
# On a difference it names the files in the packages that differ and exits 1.
#
#   scripts/check-reproducible.sh [COMMIT]   (default HEAD: what is not committed is not built)
#   KLARVIS_JOBS  parallel compile jobs of each build (default 2)
#
# Two whole Release builds without a compiler cache: about 2 x 20 minutes on 2 cores, too long
# for CI beside the suite, so it runs beside it (before a release, after a change to the build).
set -euo pipefail
cd "$(dirname "$0")/.."
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
work=$(mktemp -d "${TMPDIR:-/tmp}/klarvis-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT

# No compiler cache: an object taken from it would hide a compiler run that gives other bytes.
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
export CCACHE_DISABLE=1
export KLARVIS_JOBS=${KLARVIS_JOBS:-2}

clones=("$work/a/klarvis" "$work/another-folder/with-a-longer-name/klarvis")
zones=(UTC America/Los_Angeles)
packages=()
for i in 0 1; do
  clone=${clones[$i]}
  git clone --quiet --no-local --no-checkout . "$clone"
  git -C "$clone" checkout --quiet --detach "$commit"
  echo "== Build $((i + 1)) in $clone (TZ=${zones[$i]})"
  start=$(date +%s)
  (cd "$clone" && TZ=${zones[$i]} scripts/package.sh >"$work/package-$i.log" 2>&1) || {
    tail -n 40 "$work/package-$i.log"
    echo "FEHLER: der Build in $clone scheiterte" >&2
    exit 1
  }
  packages+=("$(ls "$clone"/build-package/klarVis-*-linux-x64.deb)")
  echo "   $(sha256sum "${packages[$i]}" | cut -d' ' -f1)  ($(($(date +%s) - start)) s)"
done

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
