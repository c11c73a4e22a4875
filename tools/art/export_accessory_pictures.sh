#!/usr/bin/env bash
# Cuts each accessory's picture out of the props sheet into a file of its own: an accessory
# of template 0 shows its whole pattern texture as its picture, so these are the Accessory
# folder's pattern textures (assets/ROSTER.md). Run after build_art.py; needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/../.."
mkdir -p assets/art/accessories
for name in ribbon yarn_ball box cushion fish_toy; do
  read -r _ sheet x y w h _ < <(grep -E "^${name} " assets/art/sprites.txt)
  convert "assets/art/${sheet}" -crop "${w}x${h}+${x}+${y}" +repage -strip "assets/art/accessories/${name}.png"
done
