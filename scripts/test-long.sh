#!/usr/bin/env bash
# Builds as scripts/test.sh does and runs only the long tests (CTest label `long`): the live view
# held for ten minutes beside two busy processes per core, and whatever else runs for minutes.
set -euo pipefail
exec "$(dirname "$0")/test.sh" long
