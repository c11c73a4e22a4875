#!/usr/bin/env python3
"""Trim rectangles for the sprite manifest: the smallest rectangle of each sprite holding
every texel that is not fully transparent.

The game draws a sprite's quad over its trim only, so the rasteriser does not fill (and
filter) the transparent margin around a cat or a balloon. A trim is written as four more
columns on a sprite's line, in sheet pixels like its rectangle, and only where it is smaller
than the rectangle:

    NAME SHEET X Y W H PIVOT_X PIVOT_Y PPU [TRIM_X TRIM_Y TRIM_W TRIM_H]

build_art.py writes the trims with the manifest; after editing a sheet by hand run

    python3 tools/art/trim.py            # rewrites assets/art/sprites.txt in place

Standard library only: the sheets' PNG files are decoded here (8-bit, not interlaced).
"""
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MANIFEST = os.path.join(ROOT, "assets", "art", "sprites.txt")

# Texel bytes for each PNG colour type at 8 bits, and which of them is the alpha.
CHANNELS = {0: (1, None), 2: (3, None), 4: (2, 1), 6: (4, 3)}


def _chunks(data, path):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit("%s: not a PNG file" % path)
    at = 8
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def _unfilter(raw, width, height, bpp, path):
    """The image's rows as bytearrays, PNG's per-row filters undone."""
    stride = width * bpp
    rows = []
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        row = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        if kind == 1:
            for i in range(bpp, stride):
                row[i] = (row[i] + row[i - bpp]) & 255
        elif kind == 2:
            row = bytearray((a + b) & 255 for a, b in zip(row, previous))
        elif kind == 3:
            for i in range(stride):
                left = row[i - bpp] if i >= bpp else 0
                row[i] = (row[i] + ((left + previous[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = row[i - bpp] if i >= bpp else 0
                b = previous[i]
                c = previous[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        elif kind != 0:
            raise SystemExit("%s: unknown PNG row filter %d" % (path, kind))
        rows.append(row)
        previous = row
    return rows


def read_alpha(path):
    """(width, height, rows of alpha bytes), or rows None for a picture without alpha."""
    with open(path, "rb") as fh:
        data = fh.read()
    header, compressed = None, []
    for kind, body in _chunks(data, path):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed.append(body)
    if header is None:
        raise SystemExit("%s: PNG without a header" % path)
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in CHANNELS or interlace:
        raise SystemExit("%s: only 8-bit, not interlaced, grey or RGB(A) PNG files are read" % path)
    bpp, alpha = CHANNELS[colour]
    if alpha is None:
        return width, height, None
    rows = _unfilter(zlib.decompress(b"".join(compressed)), width, height, bpp, path)
    return width, height, [row[alpha::bpp] for row in rows]


def opaque_bounds(alpha, rect):
    """The smallest (x, y, w, h) inside rect holding every texel with alpha above 0;
    (x, y, 0, 0) when there is none."""
    x, y, w, h = rect
    if alpha is None:
        return rect
    used = [r for r in range(y, y + h) if any(alpha[r][x:x + w])]
    if not used:
        return (x, y, 0, 0)
    left, right = x + w, x
    for r in used:
        row = alpha[r][x:x + w]
        first = next(i for i, a in enumerate(row) if a)
        last = w - next(i for i, a in enumerate(reversed(row)) if a)
        left, right = min(left, x + first), max(right, x + last)
    return (left, used[0], right - left, used[-1] + 1 - used[0])


def trim_manifest(text, art_folder):
    """The manifest text with every sprite line's trim columns computed again from its sheet."""
    sheets = {}
    out = []
    for line in text.splitlines(keepends=True):
        content = line.split("#", 1)[0].split()
        if not content:
            out.append(line)
            continue
        if len(content) not in (9, 13):
            raise SystemExit("sprites.txt: cannot read the line '%s'" % line.rstrip())
        name, sheet = content[0], content[1]
        rect = tuple(int(v) for v in content[2:6])
        if sheet not in sheets:
            sheets[sheet] = read_alpha(os.path.join(art_folder, sheet))[2]
        trim = opaque_bounds(sheets[sheet], rect)
        fields = content[:9] + ([str(v) for v in trim] if trim != rect else [])
        out.append(" ".join(fields) + "\n")
    return "".join(out)


def rewrite(manifest_path):
    with open(manifest_path, encoding="utf-8") as fh:
        text = fh.read()
    trimmed = trim_manifest(text, os.path.dirname(manifest_path))
    with open(manifest_path, "w", encoding="utf-8") as fh:
        fh.write(trimmed)


if __name__ == "__main__":
    rewrite(sys.argv[1] if len(sys.argv) > 1 else MANIFEST)
