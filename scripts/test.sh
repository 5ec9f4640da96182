#!/usr/bin/env bash
# Builds everything and runs the tests; arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)" "$@"
