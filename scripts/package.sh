#!/usr/bin/env bash
# Builds the Debian package "klarVis-<version>-linux-x64.deb" with CPack into build-package/,
# checks it (scripts/check-package.sh), prints its file list and, when a signing certificate and
# key are given, writes its detached signature "<package>.p7s".
#
#   scripts/package.sh [--sign-cert CERT.pem --sign-key KEY.pem [--sign-chain CHAIN.pem]]
#
# The signing key never belongs in the repository: pass it from where it is kept.
set -euo pipefail
cd "$(dirname "$0")/.."

cert="" key="" chain=""
while [ $# -gt 0 ]; do
  case "$1" in
    --sign-cert) cert=$2; shift 2 ;;
    --sign-key) key=$2; shift 2 ;;
    --sign-chain) chain=$2; shift 2 ;;
    *) echo "unbekannte Option: $1" >&2; exit 2 ;;
  esac
done
if { [ -n "$cert" ] && [ -z "$key" ]; } || { [ -z "$cert" ] && [ -n "$key" ]; }; then
  echo "--sign-cert und --sign-key gehören zusammen" >&2
  exit 2
fi

# The package's folders are 0755 whatever the builder's umask: the staging tree takes its folder
# modes from it, and a group-writable /usr/share/… would differ from build to build.
umask 022

# The package names its commit (About, crash report) and takes its dates from it. Where git cannot
# read the checkout (there is none, or it is another account's, which git refuses to read for
# root: "dubious ownership"), the package would name the commit "unknown" and carry the day of
# the build: it would differ from its commit's package. So none is built.
if ! git_said=$(git rev-parse --verify HEAD 2>&1 >/dev/null); then
  {
    echo "FEHLER: git kann den Checkout $(pwd) nicht lesen; kein Paket gebaut, denn es nennte den"
    echo "Commit \"unknown\" und trüge das Datum von heute statt dessen des Commits."
    echo "git sagt: $git_said"
    echo "Gehört der Checkout einem anderen Konto, baue als dieses Konto, oder erlaube ihn git mit"
    echo "  git config --global --add safe.directory $(pwd)"
  } >&2
  exit 1
fi

# Two builds of one commit give the same bytes (scripts/check-reproducible.sh checks it): each time
# the package states or stamps (its changelog and manual page, the file times in its archives and
# in the program's resources, the program's build time) is the commit's, unless SOURCE_DATE_EPOCH
# names another; the program names no folder of the build (KLARVIS_REPRODUCIBLE,
# cmake/Reproducible.cmake).
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
build_dir=${KLARVIS_PACKAGE_DIR:-build-package}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKLARVIS_BENCHMARKS=OFF -DKLARVIS_REPRODUCIBLE=ON
cmake --build "$build_dir" --target klarvis klarvis_desktop_icons klarvis_debian_docs --parallel "${KLARVIS_JOBS:-3}"
(cd "$build_dir" && cpack -G DEB)

package=$(ls -t "$build_dir"/klarVis-*-linux-x64.deb | head -n 1)
scripts/check-package.sh "$package"
echo "Inhalt:"
dpkg-deb -c "$package"
echo "Depends:  $(dpkg-deb -f "$package" Depends)"
if [ -n "$cert" ]; then
  extra=()
  [ -n "$chain" ] && extra=(-certfile "$chain")
  openssl cms -sign -binary -md sha256 -in "$package" -signer "$cert" -inkey "$key" "${extra[@]}" \
    -outform DER -out "$package.p7s"
  echo "Signatur: $package.p7s"
fi
echo "Paket:    $package"
echo "Größe:    $(stat -c %s "$package") Bytes"
echo "SHA-256:  $(sha256sum "$package" | cut -d' ' -f1)"
