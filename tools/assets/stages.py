#!/usr/bin/python3
"""Draws the four stage pictures into image/background/ of a data folder.

Usage: /usr/bin/python3 tools/assets/stages.py [DATA_FOLDER]   (default: the repo's data/)

Each stage has its own drawing module and its own fixed seed for whatever it
scatters, so the pictures come out the same on every run.
"""
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import stage_common  # noqa: E402
import stage_forest  # noqa: E402
import stage_hitogomi  # noqa: E402
import stage_normal  # noqa: E402
import stage_street  # noqa: E402

# Stage select order: file, drawing, seed.
STAGES = [
    ("hitogomi.png", stage_hitogomi.draw, 1),
    ("street.png", stage_street.draw, 2),
    ("normal.png", stage_normal.draw, 3),
    ("forest.png", stage_forest.draw, 4),
]


def main(argv):
    data = argv[1] if len(argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
    folder = os.path.join(data, "image", "background")
    os.makedirs(folder, exist_ok=True)
    for name, draw, seed in STAGES:
        surface, ctx = stage_common.canvas()
        draw(ctx, random.Random(seed))
        path = os.path.join(folder, name)
        stage_common.save_png(surface, path)
        print("wrote %s (%d bytes)" % (os.path.normpath(path), os.path.getsize(path)))


if __name__ == "__main__":
    main(sys.argv)
