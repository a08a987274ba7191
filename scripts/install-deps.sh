#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing KlarVis need.
# Quick when everything is present: one look at dpkg's list, and only missing packages go to apt.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  # Qt 6.4: libraries and build tools
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-multimedia-dev qt6-svg-dev qt6-shadertools-dev qt6-l10n-tools qt6-tools-dev
  # the object hook a test counts the objects of a start with; the graphics layer's texture
  # interface, through which the live picture reuses its texture
  qt6-base-private-dev
  # Qt's own texts (dialog buttons, file and colour dialogs) in the interface's languages
  qt6-translations-l10n
  # QML modules the interface and its tests load
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-dialogs qml6-module-qtquick-shapes
  qml6-module-qtquick-window qml6-module-qt-labs-folderlistmodel qml6-module-qttest
  qml6-module-qtcore
  # runtime plugins: platform, images, camera
  qt6-qpa-plugins qt6-image-formats-plugins libqt6svg6 qt6-wayland
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # the camera preview's tuning and the test camera the camera tests build (a GStreamer device
  # provider)
  libgstreamer1.0-dev
  # the certificates the service's TLS connections are checked against
  ca-certificates
  # image analysis (core, imgproc, features2d only)
  libopencv-core-dev libopencv-imgproc-dev libopencv-features2d-dev
  # Markdown of the service's texts
  libmd4c-dev
  # the control archive of a downloaded package, read within bounds
  libarchive-dev
  # TLS, signature check, test certificates
  libssl-dev openssl
  # the service connection's HTTP(S) transport
  libcurl4-openssl-dev
  # fonts, desktop integration
  fonts-dejavu-core xdg-utils
  # desktop entry, icon and metainfo of the package: rendering and validation; its check against
  # Debian's policy
  librsvg2-bin desktop-file-utils appstream lintian
  # the package itself: CPack's Debian generator finds the program's libraries with file and
  # dpkg-shlibdeps; the reproducibility check builds it a second time on a clock set ahead
  file dpkg-dev faketime
  # tests, benchmarks (the HTTP one compares with the curl program), screenshots
  libbenchmark-dev libjpeg-dev curl xvfb xauth imagemagick libgl1-mesa-dri libegl-mesa0 x11-utils
  # the QML lint check (reads qmllint's JSON report)
  python3
)

# One question to dpkg for the whole list. A package is there when it is unpacked and configured:
# "triggers-pending" and "triggers-awaited" only wait for another package's trigger to run.
declare -A present=()
while read -r name state; do
  case $state in
    installed | triggers-pending | triggers-awaited) present[$name]=1 ;;
  esac
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null | awk '{print $1, $4}' || true)

missing=()
for p in "${packages[@]}"; do
  [ -n "${present[$p]:-}" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    # A Debian installed with a root password has no sudo: root installs them once, through su.
    self=$(readlink -f "$0")
    cat >&2 <<EOF
Missing packages: ${missing[*]}
Installing them needs root, and sudo is not installed. Run this once as root (su asks for root's
password), then start again:
  su -c $(printf '%q' "$(printf '%q' "$self")")
EOF
    exit 1
  fi
  sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"

# Another package manager run (the daily update in the background) may hold a lock. apt waits for
# dpkg's own lock (DPkg::Lock::Timeout), but gives up at once on the package lists' and the
# download cache's: such a run is tried again, for up to ten minutes.
apt_errors=$(mktemp)
trap 'rm -f "$apt_errors"' EXIT
apt_get() {
  local waited=0
  while :; do
    # Set past sudo, which drops the caller's environment: no question of a package's set-up
    # stops the run, and English messages, so the lock is recognised whatever the user's language.
    if "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 \
      apt-get -o DPkg::Lock::Timeout=600 "$@" 2>"$apt_errors"; then
      cat "$apt_errors" >&2
      return 0
    fi
    if [ "$waited" -ge 600 ] || ! grep -q -e 'Could not get lock' -e 'Unable to lock' "$apt_errors"; then
      cat "$apt_errors" >&2
      return 1
    fi
    if [ "$waited" -eq 0 ]; then
      echo "Another package manager run holds its lock; waiting for it to end ..." >&2
    fi
    sleep 5
    waited=$((waited + 5))
  done
}

apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
