#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd "${KLARVIS_BUILD_DIR:-build}"
ctest --output-on-failure --parallel "$(nproc)"
