#!/usr/bin/env bash
# Configures and builds KlarVis into build/ (shared by run.sh, test.sh and screenshot.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${KLARVIS_BUILD_DIR:-build}
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build_dir" --parallel "$(nproc)"
