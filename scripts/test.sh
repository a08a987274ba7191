#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs the tests; exits non-zero on
# any failure.
#   scripts/test.sh          the everyday set: every test but those labelled `long`
#   scripts/test.sh long     only the long ones (scripts/test-long.sh), such as the live view held
#                            for ten minutes beside busy processes
#   scripts/test.sh all      both, one after the other from one build, as CI runs them; fails when
#                            either fails
set -euo pipefail
cd "$(dirname "$0")/.."
set_name=${1:-everyday}
case "$set_name" in
  everyday | long | all) ;;
  *) echo "unbekannte Testauswahl: $set_name (everyday, long oder all)" >&2; exit 2 ;;
esac
scripts/install-deps.sh
scripts/check-layers.sh
# Warnings are errors here, so none creeps into the tree.
KLARVIS_WERROR=${KLARVIS_WERROR:-ON} scripts/build.sh
cd "${KLARVIS_BUILD_DIR:-build}"
status=0
if [ "$set_name" != long ]; then
  ctest --output-on-failure --no-tests=error --parallel "$(nproc)" --label-exclude '^long$' || status=$?
fi
# A set that finds no test fails too: a lost label would otherwise drop the long tests unseen.
if [ "$set_name" != everyday ]; then
  ctest --output-on-failure --no-tests=error --parallel "$(nproc)" --label-regex '^long$' || status=$?
fi
exit "$status"
