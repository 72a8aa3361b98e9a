#!/usr/bin/python3
"""Packs the game's data folder for the page: data.pack holds every file one
after another, data.json says where each one is. The page fetches the pack in
one piece, showing its progress, and writes the files into the game's file
system (web/page/loader.js).

    pack_data.py SITE_DIR DATA_DIR [EXTRA_DIR...]

Files of the extra folders join those of the data folder (the baked glyphs).
A font file with baked glyphs beside it (its name + ".glyphs") is left out:
the page draws text from the glyphs and never opens the font.
"""
import json
import os
import sys

GLYPHS_SUFFIX = ".glyphs"


def files_under(root):
    for folder, _, names in os.walk(root):
        for name in names:
            full = os.path.join(folder, name)
            yield os.path.relpath(full, root).replace(os.sep, "/"), full


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    site, roots = sys.argv[1], sys.argv[2:]
    files = {}
    for root in roots:
        files.update(files_under(root))
    for path in [p for p in files if p + GLYPHS_SUFFIX in files]:
        del files[path]

    index = []
    offset = 0
    with open(os.path.join(site, "data.pack"), "wb") as pack:
        for path in sorted(files, key=lambda p: p.encode()):
            with open(files[path], "rb") as source:
                data = source.read()
            pack.write(data)
            index.append({"path": path, "offset": offset, "size": len(data)})
            offset += len(data)
    with open(os.path.join(site, "data.json"), "w") as out:
        json.dump({"bytes": offset, "files": index}, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
