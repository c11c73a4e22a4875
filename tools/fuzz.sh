#!/usr/bin/env bash
# tools/fuzz.sh [SECONDS]: builds the libFuzzer targets (fuzz/) in a clang build of their own
# and runs each for SECONDS (default 20) from its seed corpus. Fails on the first target that
# crashes, trips a sanitizer or breaks one of its checks; the input is left in
# $FUZZ_BUILD_DIR/crashes/. New interesting inputs gather in $FUZZ_BUILD_DIR/corpus/, so a
# later run continues where this one stopped; the seeds in fuzz/corpus/ are only read.
# Targets: the table readers, the creature record, the script parser, the save's times and a
# whole store opened by the save's own code. Needs Debian's clang and libclang-rt-14-dev.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-20}"
FUZZ_BUILD_DIR="${FUZZ_BUILD_DIR:-build-fuzz}"
TARGETS=(fuzz_catalogue fuzz_messages fuzz_record fuzz_script fuzz_options fuzz_time fuzz_prefs)

cmake -S . -B "$FUZZ_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DWD_FUZZ=ON -DWD_SANITIZE=ON -DWD_TESTS=OFF -DWD_WERROR=OFF >/dev/null
cmake --build "$FUZZ_BUILD_DIR" -j"$(nproc)" --target fuzz_all

# fuzz_prefs writes a small store for every input: in a memory folder its syncs cost nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

mkdir -p "$FUZZ_BUILD_DIR/crashes"
for target in "${TARGETS[@]}"; do
  mkdir -p "$FUZZ_BUILD_DIR/corpus/$target"
  echo "== $target for ${SECONDS_EACH}s"
  if ! "$FUZZ_BUILD_DIR/fuzz/$target" "$FUZZ_BUILD_DIR/corpus/$target" "fuzz/corpus/$target" \
      -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$FUZZ_BUILD_DIR/crashes/$target-" 2>"$FUZZ_BUILD_DIR/$target.log"; then
    tail -n 60 "$FUZZ_BUILD_DIR/$target.log"
    echo "$target found a fault; the input is in $FUZZ_BUILD_DIR/crashes/" >&2
    exit 1
  fi
  grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$FUZZ_BUILD_DIR/$target.log" | tail -n 2
done
echo "No faults found."
