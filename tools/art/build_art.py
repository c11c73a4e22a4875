#!/usr/bin/env python3
"""Whisker Drift art pipeline: vector drawings -> SVG sheets -> PNG sprite sheets + manifest.

    python3 tools/art/build_art.py            # everything
    python3 tools/art/build_art.py neko ui    # only the named sheets (and the contact sheet)

Needs python3 (stdlib), rsvg-convert and the M+ fonts (fonts-mplus); the game needs none of
them, only the exported PNGs in assets/art/ and assets/art/sprites.txt. Each sheet is one SVG
document with every frame placed at its packed rectangle, so rsvg-convert does the packing too.
Intermediate SVG files go to tools/art/build/ (not needed by anything, safe to delete).
"""
import math
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import svgkit  # noqa: E402
import creatures  # noqa: E402
import balloons  # noqa: E402
import props  # noqa: E402
import ui  # noqa: E402
import patterns  # noqa: E402
import scenery  # noqa: E402
import contact  # noqa: E402
import trim  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
BUILD = os.path.join(HERE, "build")
PAD = 2          # transparent pixels between packed rectangles and at the sheet's border
MAX_SIDE = 2048


# ----------------------------------------------------------------------------- packing

def pack(sprites, max_w=MAX_SIDE):
    """Shelf packing in the given order (frames of one animation stay together).
    Returns the sheet size; sets sprite.x, sprite.y."""
    area = sum((s.w + PAD) * (s.h + PAD) for s in sprites)
    widest = max(s.w for s in sprites) + 2 * PAD
    width = max(widest, min(max_w, int(math.sqrt(area) * 1.08) + 2 * PAD))
    x = y = PAD
    shelf = 0
    used_w = 0
    for s in sprites:
        if x + s.w + PAD > width:
            x = PAD
            y += shelf + PAD
            shelf = 0
        s.x, s.y = x, y
        x += s.w + PAD
        shelf = max(shelf, s.h)
        used_w = max(used_w, x)
    height = y + shelf + PAD
    if height > MAX_SIDE or used_w > MAX_SIDE:
        raise SystemExit("sheet too large (%dx%d): split it" % (used_w, height))
    return used_w, height


def sheet_svg(sprites, w, h, masks=False):
    parts = []
    for i, s in enumerate(sprites):
        if masks:
            if not s.mask:
                continue
            mid = "m%d" % i
            body = ('<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">'
                    '<rect width="%d" height="%d" fill="#000"/>%s</mask>'
                    '<rect width="%d" height="%d" fill="#fff" mask="url(#%s)"/>'
                    % (mid, s.w, s.h, s.w, s.h, s.mask, s.w, s.h, mid))
        else:
            body = s.svg
        parts.append('<svg x="%d" y="%d" width="%d" height="%d" viewBox="0 0 %d %d" overflow="hidden">%s</svg>'
                     % (s.x, s.y, s.w, s.h, s.w, s.h, body))
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d"><defs>%s</defs>%s</svg>' % (w, h, svgkit.defs_text(), "".join(parts)))


def single_svg(body, w, h):
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s</defs>%s</svg>'
            % (w, h, w, h, svgkit.defs_text(), body))


class Renderer:
    """Runs rsvg-convert jobs in parallel."""

    def __init__(self):
        self.jobs = []

    def add(self, svg_text, svg_name, png_path):
        src = os.path.join(BUILD, svg_name)
        os.makedirs(os.path.dirname(src), exist_ok=True)
        os.makedirs(os.path.dirname(png_path), exist_ok=True)
        with open(src, "w", encoding="utf-8") as fh:
            fh.write(svg_text)
        self.jobs.append((src, png_path))

    def run(self, parallel=12):
        pending = list(self.jobs)
        running = []
        while pending or running:
            while pending and len(running) < parallel:
                src, dst = pending.pop(0)
                running.append((subprocess.Popen(["rsvg-convert", "-o", dst, src]), src))
            proc, src = running.pop(0)
            if proc.wait() != 0:
                raise SystemExit("rsvg-convert failed on " + src)
        self.jobs = []


# ----------------------------------------------------------------------------- sheets

def sheets():
    """Sheet name -> (list of sprites, has a mask sheet)."""
    return [
        ("neko", lambda: creatures.sprites("neko"), True),
        ("nekobig", lambda: creatures.sprites("nekobig"), True),
        ("dog", lambda: creatures.sprites("dog"), True),
        ("rabbit", lambda: creatures.sprites("rabbit"), True),
        ("penguin", lambda: creatures.sprites("penguin"), True),
        ("fox", lambda: creatures.sprites("fox"), True),
        ("props", props.sprites, True),
        ("balloons", lambda: balloons.sprites("round"), False),
        ("balloons_big", lambda: balloons.sprites("big"), False),
        ("balloons_shaped", lambda: balloons.sprites("shaped"), False),
        ("fx", lambda: props.fx_sprites() + [creatures.shadow_sprite()], False),
        ("ui", ui.sprites, False),
    ]


HEADER = """# Whisker Drift sprite manifest (generated by tools/art/build_art.py; do not edit by hand)
#
# NAME SHEET X Y W H PIVOT_X PIVOT_Y PPU [TRIM_X TRIM_Y TRIM_W TRIM_H]
#   SHEET  PNG file relative to assets/art/
#   X Y W H  rectangle in pixels, origin at the TOP-LEFT of the sheet image
#   PIVOT_X PIVOT_Y  pivot, 0..1, measured from the rectangle's BOTTOM-LEFT
#   PPU    pixels per world unit (128 everywhere: the view is 10 units tall)
#   TRIM_X TRIM_Y TRIM_W TRIM_H  (optional, written by tools/art/trim.py) the smallest
#          rectangle in sheet pixels holding every texel that is not fully transparent, where
#          it is smaller than the rectangle: the game draws the quad over it only
# Rectangles are packed with 2 transparent pixels between them.
#
# Creatures (neko, nekobig, dog, rabbit, penguin, fox): <prefix>_<pose>_<dir>_<n>
#   pose stand (n = 0) and walk (n = 0..3, a loop) for dir down, down_left, left, up_left, up;
#   the right-hand directions are these mirrored (the game negates the x scale for MoveDir
#   0, 1, 7: right = left, down_right = down_left, up_right = up_left).
#   MoveDir -> dir: 2 up, 3 up_left, 4 left, 5 down_left, 6 down, -1 stand (use the last dir).
#   jump_down_0 (leap), jump_down_1 (tucked, in the air), held_down_0 (dangling by the scruff),
#   ride_down_0 (sitting in a balloon, looking out).
#   Every frame of a creature has the same size; the pivot is the centre between the feet.
#   Each creature sheet <s>.png has a fur mask <s>.mask.png with the same layout: alpha 1 on
#   fur (multiply the pattern in), 0 on eyes, nose, mouth, inner ears and the outline.
#   The fur on neko/nekobig is drawn white with soft grey shading.
#   Frame sizes: 192x192 (nekobig 269x269, the same cat rounder and at 1.4x).
# Balloons: balloon_<name> body, balloon_<name>_burst_0..3 (same rectangle and pivot as the body);
#   the pivot is the centre of the round body: passengers sit around it.
#   ROSTER template -> name: BalloonPink pink, BalloonSky sky, BalloonLemon lemon (balloons.png,
#   body 230 px wide), BalloonToraOrange tora_orange, BalloonToraMint tora_mint (balloons.png),
#   BalloonBigLilac big_lilac, BalloonBigPeach big_peach (balloons_big.png, 300 px wide),
#   BalloonAccessoryHeart accessory_heart, BalloonAccessoryStar accessory_star,
#   BalloonItemGift item_gift, BalloonItemCloud item_cloud (balloons_shaped.png).
# Props (props.png): one picture each, pivot at the bottom centre. Accessories Ribbon ribbon,
#   YarnBall yarn_ball, Box box, Cushion cushion, FishToy fish_toy; items PaintCan paint_can,
#   StarCandy star_candy, Key key, Letter letter, Bubble bubble. props.mask.png marks only the
#   paint in paint_can (to show the pattern it paints).
# fx: splash_0..3 (white/grey, tint or pattern it), star_0..3 (sparkle burst),
#   collection_star, shadow (soft ellipse under creatures), mark_new, mark_video.
# UI (9-slice borders as LEFT RIGHT TOP BOTTOM pixels of the rectangle):
#   ui_panel 64 64 64 64 (dialog panel), ui_panel_header 48 48 40 40,
#   ui_button_<colour> 56 56 0 0 (pill, stretch horizontally only),
#   ui_cell_bg / ui_cell_frame 44 44 44 44.
# Patterns: patterns/<name>.png, 128x128 seamless tiles (listed as pattern_<name> at the end).
# background: background.png, 1080x1920, pivot in the centre (PPU 192 fills the 10-unit view).
"""


def pivot_text(v):
    return ("%.4f" % v).rstrip("0").rstrip(".") or "0"


def manifest_line(s, sheet):
    return "%s %s %d %d %d %d %s %s %d" % (s.name, sheet, s.x, s.y, s.w, s.h,
                                          pivot_text(s.pivot[0]), pivot_text(s.pivot[1]), s.ppu)


def main(argv):
    only = set(argv)
    os.makedirs(BUILD, exist_ok=True)
    os.makedirs(ART, exist_ok=True)
    r = Renderer()
    built = []
    names_seen = set()
    for name, make, has_mask in sheets():
        sprites = make()
        for s in sprites:
            if s.name in names_seen:
                raise SystemExit("duplicate sprite name " + s.name)
            names_seen.add(s.name)
        w, h = pack(sprites)
        for s in sprites:
            s.sheet = name + ".png"
        built.append((name, sprites, w, h))
        if only and name not in only:
            continue
        r.add(sheet_svg(sprites, w, h), name + ".svg", os.path.join(ART, name + ".png"))
        if has_mask:
            r.add(sheet_svg(sprites, w, h, masks=True), name + ".mask.svg", os.path.join(ART, name + ".mask.png"))
    if not only or "patterns" in only:
        for pname, body in patterns.all_patterns():
            r.add(single_svg(body, 128, 128), "patterns/%s.svg" % pname, os.path.join(ART, "patterns", pname + ".png"))
    if not only or "background" in only:
        r.add(single_svg(scenery.background(), 1080, 1920), "background.svg", os.path.join(ART, "background.png"))
    r.run()

    lines = [HEADER]
    for name, sprites, w, h in built:
        lines.append("\n# --- %s.png (%dx%d)\n" % (name, w, h))
        lines.extend(manifest_line(s, s.sheet) + "\n" for s in sprites)
    lines.append("\n# --- background.png (1080x1920)\n")
    lines.append("background background.png 0 0 1080 1920 0.5 0.5 192\n")
    lines.append("\n# --- patterns (128x128 tiles; the order is ROSTER.md's, plain last)\n")
    for pname in patterns.ORDER + ["plain"]:
        lines.append("pattern_%s patterns/%s.png 0 0 128 128 0.5 0.5 128\n" % (pname, pname))
    with open(os.path.join(ART, "sprites.txt"), "w", encoding="utf-8") as fh:
        fh.write("".join(lines))
    # The trims come from the exported sheets, so only after every sheet is written.
    trim.rewrite(os.path.join(ART, "sprites.txt"))

    contact.build(built, r, ART, os.path.join(ROOT, "docs", "art", "contact-sheet.png"), BUILD)
    print("built %d sheets, %d sprites" % (len(built), sum(len(b[1]) for b in built)))


if __name__ == "__main__":
    main(sys.argv[1:])
