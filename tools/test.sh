#!/usr/bin/env bash
# Checks the formatting, builds everything with warnings as errors and runs every test (the
# README's test command).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
bash tools/format.sh --check
# Tests on by name: tools/play.sh leaves them off in the same build folder's cache.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWD_WERROR=ON -DWD_TESTS=ON
cmake --build "$BUILD_DIR" -j"$(nproc)"
ctest --test-dir "$BUILD_DIR" --output-on-failure --no-tests=error -j"$(nproc)"
