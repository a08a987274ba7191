#!/usr/bin/env bash
# Installs what is missing, builds and starts KlarVis.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec "${KLARVIS_BUILD_DIR:-build}/klarvis" "$@"
