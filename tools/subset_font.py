#!/usr/bin/env python3
"""subset_font.py SOURCE OUTPUT TABLE...: the game's copy of an M+ font, cut down to the
characters it can show.

The M+ fonts hold 6,335 characters (1.6 MB each); the game shows under a thousand, and the
browser downloads and keeps every byte of its asset pack. Kept: every character of the given
tables (all the game's names and messages), and whole blocks for text the code writes itself:
ASCII, Latin-1, general punctuation, the Japanese marks, kana and full-width forms. Layout
features (kerning), the names and the licence strings stay, and so does the missing-glyph box.
The build's table check then holds every table character against this copy."""
import pathlib
import sys
import unicodedata

from fontTools import subset

BLOCKS = (
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x00FF),  # Latin-1
    (0x2010, 0x2027),  # dashes, quotes, ellipses
    (0x3000, 0x30FF),  # Japanese marks, hiragana, katakana
    (0xFF00, 0xFFEF),  # full-width forms
)


def characters(tables):
    kept = {chr(c) for first, last in BLOCKS for c in range(first, last + 1)}
    for table in tables:
        kept |= set(pathlib.Path(table).read_text(encoding="utf-8"))
    return "".join(sorted(c for c in kept if unicodedata.category(c) != "Cc"))


def main():
    if len(sys.argv) < 4:
        sys.exit("usage: subset_font.py SOURCE OUTPUT TABLE...")
    source, output, tables = sys.argv[1], sys.argv[2], sys.argv[3:]
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters(tables))
    subsetter.subset(font)
    subset.save_font(font, output, options)


if __name__ == "__main__":
    main()
