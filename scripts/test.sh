#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test; exits non-zero on
# any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-layers.sh
# Warnings are errors here, so none creeps into the tree.
KLARVIS_WERROR=${KLARVIS_WERROR:-ON} scripts/build.sh
cd "${KLARVIS_BUILD_DIR:-build}"
ctest --output-on-failure --no-tests=error --parallel "$(nproc)"
