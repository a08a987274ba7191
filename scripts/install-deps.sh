#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing KlarVis need.
# Quick when everything is present: only missing packages go to apt.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  # Qt 6.4: libraries and build tools
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-multimedia-dev qt6-svg-dev qt6-5compat-dev qt6-shadertools-dev qt6-l10n-tools
  qt6-tools-dev qt6-tools-dev-tools
  # Qt's own texts (dialog buttons, file and colour dialogs) in the interface's languages
  qt6-translations-l10n
  # QML modules the interface and its tests load
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-dialogs qml6-module-qtquick-shapes
  qml6-module-qtquick-window qml6-module-qt5compat-graphicaleffects
  qml6-module-qt-labs-folderlistmodel qml6-module-qtmultimedia qml6-module-qttest
  qml6-module-qtcore
  # runtime plugins: platform, images, camera
  qt6-qpa-plugins qt6-image-formats-plugins libqt6svg6 qt6-wayland
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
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
  # desktop entry, icon and metainfo of the package: rendering and validation
  librsvg2-bin desktop-file-utils appstream
  # tests, benchmarks, screenshots
  libbenchmark-dev libjpeg-dev xvfb xauth imagemagick libgl1-mesa-dri libegl-mesa0 x11-utils
  # the QML lint check (reads qmllint's JSON report)
  python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
# Another package manager run (an update in the background) holds the lock: wait for it.
apt_wait=(-o DPkg::Lock::Timeout=600)
"${sudo_cmd[@]}" apt-get "${apt_wait[@]}" update -qq
"${sudo_cmd[@]}" apt-get "${apt_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
