#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers and runs every test.
# Undefined behaviour is not recovered from: the first report stops the test that made it
# (-fno-sanitize-recover), so no report can scroll by in a run that still passes.
# (libstdc++'s <regex> trips a false -Wmaybe-uninitialized under the sanitizers, so warnings
# stay warnings in this build.)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build-sanitize}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWD_SANITIZE=ON -DWD_WERROR=OFF \
  -DCMAKE_CXX_FLAGS="-fno-sanitize-recover=all" -DCMAKE_C_FLAGS="-fno-sanitize-recover=all"
cmake --build "$BUILD_DIR" -j"$(nproc)"
# Mesa and SDL keep some allocations until exit; leaks are not what this run looks for.
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)"
