#!/usr/bin/env python3
"""Packs the shipped files the boot logo does not show into the browser build's second pack,
which the page fetches while the logo plays (engine/platform/web/WebAssets.js reads it).

  web_pack.py OUT ASSET_FOLDER BOOT_LIST

OUT: a 4-byte little-endian length, then that many bytes of a UTF-8 JSON list of
{"path", "size"} (paths relative to the assets folder), then each file's bytes in the list's
order. BOOT_LIST names the files of the first pack, one a line ('#' starts a comment); each
must be in the assets folder.
"""
import json
import pathlib
import struct
import sys


def boot_files(listing, assets):
    names = []
    for number, line in enumerate(listing.read_text().splitlines(), 1):
        name = line.split("#", 1)[0].strip()
        if not name:
            continue
        if not (assets / name).is_file():
            sys.exit(f"{listing}:{number}: {name} is not among the assets in {assets}")
        names.append(name)
    return set(names)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    out, assets, listing = (pathlib.Path(a) for a in sys.argv[1:])
    first = boot_files(listing, assets)
    files = sorted(p for p in assets.rglob("*")
                   if p.is_file() and p.relative_to(assets).as_posix() not in first)
    index = json.dumps([{"path": p.relative_to(assets).as_posix(), "size": p.stat().st_size}
                        for p in files]).encode()
    with open(out, "wb") as pack:
        pack.write(struct.pack("<I", len(index)))
        pack.write(index)
        for path in files:
            pack.write(path.read_bytes())


if __name__ == "__main__":
    main()
