#!/usr/bin/env bash
# Configures and builds KlarVis into build/ (shared by run.sh, test.sh and screenshot.sh).
#   KLARVIS_WERROR=ON|OFF  compiler warnings as errors; unset keeps what the build folder has, and
#                          a new folder has them on, as test.sh wants: run.sh and test.sh share one
#                          configuration, so neither compiles what the other built
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${KLARVIS_BUILD_DIR:-build}
werror=${KLARVIS_WERROR:-}
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLARVIS_WERROR="${werror:-ON}"
elif [ -n "$werror" ] && ! grep -qx "KLARVIS_WERROR:BOOL=$werror" "$build_dir/CMakeCache.txt"; then
  cmake -S . -B "$build_dir" -DKLARVIS_WERROR="$werror"
fi
cmake --build "$build_dir" --parallel "$(nproc)"
