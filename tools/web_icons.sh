#!/usr/bin/env bash
# Draws the browser version's home-screen icons (web/icons/) from the game's own cat: the
# sitting cat on the sky colour, inside the middle 80% that every icon mask keeps.
# Needs ImageMagick; the icons are committed, so the build needs nothing of this.
set -euo pipefail
cd "$(dirname "$0")/.."
for size in 192 512; do
  convert -size ${size}x${size} xc:'#bfe6f5' \
    \( assets/art/neko.png -crop 192x192+2+2 +repage -resize $((size * 4 / 5))x$((size * 4 / 5)) \) \
    -gravity center -composite -strip "web/icons/icon-${size}.png"
done
