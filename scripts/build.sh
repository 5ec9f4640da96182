#!/usr/bin/env bash
# Installs what is missing and builds the given targets, or everything, in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -G Ninja --log-level=WARNING
cmake --build build --target "${@:-all}"
