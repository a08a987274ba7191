#!/usr/bin/env bash
# Checks what scripts/package.sh promises: two builds of one commit give the same package. Clones
# the commit twice, into folders of different paths, builds the package in each from nothing and
# compares the bytes. The two builds differ in all a builder's machine may differ in: the path, the
# time zone, the umask (what the clone's and the build's files and folders allow) and the clock (the
# second runs some 400 days ahead, through faketime): none of it may reach the package.
# On a difference it names the files in the packages that differ, keeps both packages with their
# build logs in a folder it names, and exits 1.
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

if ! command -v faketime >/dev/null; then
  echo "faketime fehlt (scripts/install-deps.sh installiert es)" >&2
  exit 2
fi

clones=("$work/a/klarvis" "$work/another-folder/with-a-longer-name/klarvis")
zones=(UTC America/Los_Angeles)
umasks=(0022 0002)
# The second build's clock: a date the commit cannot name. The monotonic clock stays true: the
# build's tools time their waits by it.
clocks=("" "+400d")
export FAKETIME_DONT_FAKE_MONOTONIC=1
described() {
  echo "${clones[$1]} (TZ=${zones[$1]}, umask ${umasks[$1]}, Uhr ${clocks[$1]:-richtig})"
}
run() {
  if [ -n "${clocks[$1]}" ]; then
    faketime -f "${clocks[$1]}" "${@:2}"
  else
    "${@:2}"
  fi
}
for i in 0 1; do
  (
    umask "${umasks[$i]}"
    git clone --quiet --no-local --no-checkout . "${clones[$i]}"
    git -C "${clones[$i]}" checkout --quiet --detach "$commit"
  )
done
# Both at once, so the check takes the time of one build.
start=$(date +%s)
pids=()
for i in 0 1; do
  (
    umask "${umasks[$i]}"
    export TZ=${zones[$i]}
    cd "${clones[$i]}" && run "$i" scripts/package.sh >"$work/package-$i.log" 2>&1
  ) &
  pids+=($!)
done
packages=()
for i in 0 1; do
  if ! wait "${pids[$i]}"; then
    tail -n 40 "$work/package-$i.log"
    echo "FEHLER: der Build in $(described "$i") scheiterte" >&2
    exit 1
  fi
  packages+=("$(ls "${clones[$i]}"/build-package/klarVis-*-linux-x64.deb)")
  echo "$(sha256sum "${packages[$i]}" | cut -d' ' -f1)  $(described "$i")"
done
echo "($(($(date +%s) - start)) s)"

if cmp -s "${packages[0]}" "${packages[1]}"; then
  echo "Gleich: $(sha256sum "${packages[0]}" | cut -d' ' -f1)  $(basename "${packages[0]}") (Commit $commit)"
  exit 0
fi
echo "FEHLER: die beiden Pakete des Commits $commit unterscheiden sich:" >&2
# Both packages and their logs stay, outside the folder that goes with the clones.
kept=$(mktemp -d "${TMPDIR:-/tmp}/klarvis-reproducible-differ.XXXXXX")
for i in 0 1; do
  mkdir "$kept/$i"
  cp "${packages[$i]}" "$work/package-$i.log" "$kept/$i/"
  described "$i" >"$kept/$i/build.txt"
  dpkg-deb -R "${packages[$i]}" "$kept/$i/unpacked"
done
(cd "$kept" && diff -rq 0/unpacked 1/unpacked) >&2 || true
# What the contents leave out: the modes, owners and times of the entries.
diff <(dpkg-deb -c "${packages[0]}") <(dpkg-deb -c "${packages[1]}") >&2 || true
echo "Beide Pakete, ausgepackt, und ihre Build-Logs liegen in $kept (0/ und 1/)" >&2
exit 1
