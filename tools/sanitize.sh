#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers and runs every test.
# (libstdc++'s <regex> trips a false -Wmaybe-uninitialized under the sanitizers, so warnings
# stay warnings in this build.)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build-sanitize}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWD_SANITIZE=ON -DWD_WERROR=OFF
cmake --build "$BUILD_DIR" -j"$(nproc)"
# Mesa and SDL keep some allocations until exit; leaks are not what this run looks for.
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)"
