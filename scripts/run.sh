#!/usr/bin/env bash
# Builds the program, prepares its start directory and starts it there.
# Usage: scripts/run.sh [DIRECTORY]    (default: $TUVO_HOME, or ~/tuvo)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
directory=${1:-${TUVO_HOME:-$HOME/tuvo}}

"$root/scripts/build.sh" tuvo tuvo-prepare
"$root/build/bin/tuvo-prepare" "$directory"
unset TUVO_ADMIN_PASSWORD
cd -- "$directory"
exec "$root/build/bin/tuvo"
