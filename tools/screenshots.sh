#!/usr/bin/env bash
# Regenerates docs/screenshots/<screen>-<lang>.png: every screen of the game in Japanese and
# English at 540 x 960, played headless from the scripts in tools/screenshots/ with a fixed
# seed, so that a change of look shows up as a change of picture. Then the screens a player
# meets first at each phone and tablet shape, drawn full size and kept small, in
# docs/screenshots/shapes/<shape>/<screen>-<lang>.jpg.
#   BUILD_DIR  the build to use (default build; the game is built first)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"
BUILD_DIR="${BUILD_DIR:-build}"
SCRIPTS="$ROOT/tools/screenshots"
OUT="$ROOT/docs/screenshots"
SIZE=540x960
SEED=3
# The seed whose second balloon asks for a video.
VIDEO_SEED=8

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target whiskerdrift >/dev/null
BUILD="$(cd "$BUILD_DIR" && pwd)"
GAME="$BUILD/app/whiskerdrift"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

# play DIR LANG SCRIPT SIZE [OPTION...]: plays SCRIPT in DIR on the save DIR/save (fresh
# unless it exists), its screenshots written into DIR; a failed run stops everything.
play() {
  local dir="$1" lang="$2" script="$3" size="$4"
  shift 4
  mkdir -p "$dir"
  if ! (cd "$dir" && "$GAME" --headless --seed "$SEED" --lang "$lang" --screen "$size" \
        --save-dir "$dir/save" --script "$SCRIPTS/$script" "$@" >"$dir/log.txt" 2>&1); then
    echo "screenshots: $script ($lang, $size) failed:" >&2
    cat "$dir/log.txt" >&2
    exit 1
  fi
}

# run NAME LANG SCRIPT [OPTION...]: plays SCRIPT from a fresh save in its own folder and
# files each screenshot it takes, <shot>.png, as docs/screenshots/<shot>-LANG.png.
run() {
  local name="$1" lang="$2" script="$3"
  shift 3
  local dir="$WORK/$name-$lang"
  play "$dir" "$lang" "$script" "$SIZE" "$@"
  local shot
  for shot in "$dir"/*.png; do
    # Stripped of metadata so that an unchanged screen gives an unchanged file.
    convert "$shot" -strip "$OUT/$(basename "$shot" .png)-$lang.png"
  done
}

# with_message KEY: a copy of the assets whose reset question carries the message KEY (its
# dialog kind and words), so that dialog.script opens that message from the settings panel.
# The video messages open only where the ad network fails, which a headless run never does.
with_message() {
  local assets="$WORK/assets-$1"
  rm -rf "$assets"
  cp -r "$BUILD/assets" "$assets"
  python3 - "$assets/tables/messages.csv" "$1" <<'PY'
import csv, sys
path, key = sys.argv[1], sys.argv[2]
with open(path, encoding="utf-8", newline="") as f:
    rows = list(csv.reader(f))
source = next(r for r in rows if len(r) > 1 and r[1] == key)
for r in rows:
    if len(r) > 1 and r[1] == "ResetWhite":
        r[2:] = source[2:]
with open(path, "w", encoding="utf-8", newline="") as f:
    csv.writer(f, lineterminator="\n").writerows(rows)
PY
  echo "$assets"
}

for lang in ja en; do
  run screens "$lang" screens.script --skip-boot
  run boot "$lang" boot.script
  run video "$lang" video.script --skip-boot --seed "$VIDEO_SEED"
  run moments "$lang" moments.script --skip-boot --seed 23
  for pair in MovieError:video-error; do
    WD_ASSETS="$(with_message "${pair%%:*}")"
    export WD_ASSETS
    run "dialog-${pair%%:*}" "$lang" dialog.script --skip-boot
    unset WD_ASSETS
    mv "$OUT/dialog-$lang.png" "$OUT/${pair#*:}-$lang.png"
  done
  run notch "$lang" notch.script --skip-boot --safe-area 0,0,540,900
  for shot in "$OUT"/notch-*-"$lang".png; do
    # The notch drawn in, so that the picture shows what the safe area keeps clear.
    convert "$shot" -fill black -draw "rectangle 0,0,539,59" "$shot"
  done
done
# The phone and tablet shapes, as WxH or WxH:safe area; a notch shape is filed as WxH-notch.
SHAPES=(1080x1920 1080x2400:0,0,1080,2280 1170x2532 768x1024 1536x2048 1920x1080)
SHAPES_OUT="$OUT/shapes"

# run_shape SHAPE LANG: the first screens (shapes.script, on a meadow seeded by meadow.sql)
# and a video balloon's (shapes-video.script) at SHAPE, each filed as
# docs/screenshots/shapes/<shape>/<shot>-LANG.jpg, 540 pixels on the long side.
run_shape() {
  local shape="$1" lang="$2"
  local size="${shape%%:*}" name="${shape%%:*}" safe=()
  if [ "$shape" != "$size" ]; then
    safe=(--safe-area "${shape#*:}")
    name="$size-notch"
  fi
  local dir="$WORK/shape-$name-$lang"
  # The store must exist before it is seeded: a fresh one is cleared at start-up.
  mkdir -p "$dir"
  "$GAME" --headless --skip-boot --frames 1 --save-dir "$dir/save" >/dev/null 2>&1
  sqlite3 "$dir/save/prefs.sqlite3" <"$SCRIPTS/meadow.sql"
  play "$dir" "$lang" shapes.script "$size" --skip-boot "${safe[@]}"
  play "$dir/video" "$lang" shapes-video.script "$size" --skip-boot --seed "$VIDEO_SEED" "${safe[@]}"
  mkdir -p "$SHAPES_OUT/$name"
  local shot
  for shot in "$dir"/*.png "$dir"/video/*.png; do
    convert "$shot" -resize 540x540 -strip -quality 85 \
      "$SHAPES_OUT/$name/$(basename "$shot" .png)-$lang.jpg"
  done
}

# The shapes of one language side by side; any that fails stops the script.
for lang in ja en; do
  pids=()
  for shape in "${SHAPES[@]}"; do
    run_shape "$shape" "$lang" &
    pids+=("$!")
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
done
ls -l "$OUT" "$SHAPES_OUT"
