#!/usr/bin/env bash
# Configures and builds KlarVis into build/ (shared by run.sh, test.sh and screenshot.sh).
#   KLARVIS_WERROR=ON|OFF  compiler warnings as errors; unset keeps what the build folder has, and
#                          a new folder has them on, as test.sh wants: run.sh and test.sh share one
#                          configuration, so neither compiles what the other built
#   KLARVIS_JOBS           parallel compile jobs (default: one per core)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${KLARVIS_BUILD_DIR:-build}
werror=${KLARVIS_WERROR:-}
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLARVIS_WERROR="${werror:-ON}"
elif [ -n "$werror" ] && ! grep -qx "KLARVIS_WERROR:BOOL=$werror" "$build_dir/CMakeCache.txt"; then
  cmake -S . -B "$build_dir" -DKLARVIS_WERROR="$werror"
fi
jobs=${KLARVIS_JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "KLARVIS_JOBS muss eine positive ganze Zahl sein, nicht „$jobs“" >&2
  exit 2
fi
cmake --build "$build_dir" --parallel "$jobs"
