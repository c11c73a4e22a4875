#!/usr/bin/env bash
# Builds the game and starts it: in a window where there is a display, otherwise a short
# headless demo that plays a few balloons and writes screenshots to $BUILD_DIR/demo/.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWD_TESTS=OFF >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target whiskerdrift
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$BUILD_DIR/app/whiskerdrift" "$@"
fi
mkdir -p "$BUILD_DIR/demo"
echo "No display: playing the headless demo; screenshots go to $BUILD_DIR/demo/"
script="$PWD/tools/demo.script"
cd "$BUILD_DIR"  # the script's screenshots, and the save, land in demo/ here
exec app/whiskerdrift --headless --seed 7 --save-dir demo/save --script "$script" "$@"
