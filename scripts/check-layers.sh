#!/usr/bin/env bash
# Fails when a source under src/<area>/ includes a header of an area on a higher floor (or of a
# neighbour on its own floor). The per-area libraries catch this in the build for what is
# compiled; this also covers headers that only higher areas compile.
#   core <- analysis, log <- settings <- camera, profiles, service <- collimation <- app
set -euo pipefail
cd "$(dirname "$0")/../src"
declare -A allowed=(
  [core]="core"
  [analysis]="analysis core"
  [log]="log core"
  [settings]="settings log analysis core"
  [camera]="camera settings log analysis core"
  [profiles]="profiles settings log analysis core"
  [service]="service settings log analysis core"
  [collimation]="collimation camera profiles service settings log analysis core"
  [app]="app collimation camera profiles service settings log analysis core"
)
# Matched in bash, not by a program per line: a sed for each of some thousand lines took most of
# a minute on a busy machine, at every run of the test command.
include='#include "([a-z_]+)/'
status=0
for area in "${!allowed[@]}"; do
  while IFS= read -r line; do
    file=${line%%:*}
    [[ $line =~ $include ]] || continue
    target=${BASH_REMATCH[1]}
    if [[ " ${allowed[$area]} " != *" $target "* ]]; then
      echo "$file includes a header of $target, which $area may not use" >&2
      status=1
    fi
  done < <(grep -HE '^#include "[a-z_]+/' "$area"/*.h "$area"/*.cpp 2>/dev/null || true)
done
exit $status
