#!/usr/bin/env bash
# dist/make_icons.sh: draws the game's icon (a cat and its balloon from the shipped sprite
# sheets on a sky-blue tile) and writes it in the hicolor sizes the desktop asks for, plus the
# copy the window shows (assets/icon.png). Needs ImageMagick's convert; the output is committed.
set -euo pipefail
cd "$(dirname "$0")/.."
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
convert assets/art/balloons.png -crop 256x344+2+2 +repage -resize x150 "$work/balloon.png"
convert assets/art/neko.png -crop 192x192+2+2 +repage -resize 150x150 "$work/neko.png"
convert -size 256x256 xc:none -fill '#CDEFFF' -draw "roundrectangle 6,6 250,250 52,52" \
  "$work/balloon.png" -geometry +100+6 -composite "$work/neko.png" -geometry +20+96 -composite \
  -strip "$work/icon.png"
for size in 16 32 48 64 128 256; do
  mkdir -p "dist/icons/hicolor/${size}x${size}/apps"
  convert "$work/icon.png" -resize "${size}x${size}" -strip "dist/icons/hicolor/${size}x${size}/apps/whiskerdrift.png"
done
cp "dist/icons/hicolor/64x64/apps/whiskerdrift.png" assets/icon.png
