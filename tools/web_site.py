#!/usr/bin/env python3
"""Finishes the browser build's folder: the service worker gets the list of files to keep
offline and a version made from their contents, so each new build replaces the old copy."""
import hashlib
import json
import pathlib
import sys

TEMPLATE_MARKS = ("@VERSION@", "@FILES@")


def site_files(site):
    return sorted(p for p in site.rglob("*") if p.is_file() and p.name != "sw.js")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: web_site.py SITE_FOLDER")
    site = pathlib.Path(sys.argv[1])
    worker = site / "sw.js"
    text = worker.read_text()
    if not all(mark in text for mark in TEMPLATE_MARKS):
        sys.exit(f"{worker}: not the service worker template (no {' or '.join(TEMPLATE_MARKS)})")
    digest = hashlib.sha256()
    files = ["./"]
    for path in site_files(site):
        relative = path.relative_to(site).as_posix()
        digest.update(relative.encode() + b"\0" + path.read_bytes())
        files.append(relative)
    text = text.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(files))
    worker.write_text(text)


if __name__ == "__main__":
    main()
