#!/usr/bin/python3
"""Fails when a fighter picture's artwork touches the edge of its box.

    /usr/bin/python3 tools/assets/picture_edges.py [CHARA_DIR]

The game draws each picture whole inside its box, so artwork that reaches the
box's edge ends there in a hard cut. A picture touches an edge when any pixel
of its outermost row or column there is not fully transparent. One edge may
be touched: the bottom one of a picture that rests on the floor (see
`Sprite.on_floor`), since its bottom row is the stage's ground line, where
feet and dust meet the floor. Prints every offending picture and exits 1.
"""
import os
import sys

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from sprite_poses import SPRITES

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def touched_edges(alpha, on_floor):
    """Names of the edges of an alpha array (rows top to bottom) that its
    artwork touches, leaving out the bottom when the picture rests on the floor."""
    rims = {"top": alpha[0], "left": alpha[:, 0], "right": alpha[:, -1], "bottom": alpha[-1]}
    if on_floor:
        del rims["bottom"]
    return [edge for edge, rim in rims.items() if rim.any()]


def offenders(chara_dir, sprites):
    """One line for each picture of `sprites` under chara_dir that touches an
    edge it must not."""
    lines = []
    for sprite in sprites:
        path = os.path.join(chara_dir, sprite.folder, sprite.name + ".png")
        alpha = np.asarray(Image.open(path).convert("RGBA"))[..., 3]
        edges = touched_edges(alpha, sprite.on_floor)
        if edges:
            lines.append(f"{sprite.folder}/{sprite.name}: artwork touches the {', '.join(edges)} edge")
    return lines


def main():
    chara_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data", "image", "chara")
    lines = offenders(chara_dir, SPRITES)
    for line in lines:
        print(line, file=sys.stderr)
    if lines:
        print(f"{len(lines)} pictures cut by their box edge", file=sys.stderr)
        sys.exit(1)
    print(f"{len(SPRITES)} pictures inside their boxes")


if __name__ == "__main__":
    main()
