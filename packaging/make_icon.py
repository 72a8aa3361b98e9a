#!/usr/bin/python3
"""Draws the game's icon from its own fighter pictures.

    /usr/bin/python3 packaging/make_icon.py [--data DIR] [--out DIR]

Red jabs blue, drawn the way the battle draws fighters: each picture is
subtracted from the white field through its side's colour filter, player 2's
mirrored, with the black bands of the game's ground above and below. Writes
icon-SIZE.png for each size into packaging/. The same pictures give the same
icons byte for byte.
"""
import argparse
import os

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

SIZES = (256, 128, 64, 48, 32, 16)
DRAW_SIZE = 1024                 # drawn large once, then scaled down to each size

RED_PICTURE = "image/chara/michael/Jaku0.png"
BLUE_PICTURE = "image/chara/common/Tachi0.png"
# The battle places fighters 60 pixels apart per cell; two cells apart the
# jab's fist just meets the guard.
GAP = 2 * 60
RED_FILTER = (0, 255, 255)       # what player 1 subtracts: green and blue
BLUE_FILTER = (255, 255, 0)      # what player 2 subtracts: red and green

BAND = 75 / 600                  # the ground's black bands, as a share of the height
MARGIN = 0.06                    # room left above the figures, as a share of the height


def subtract(field, picture, x, tint):
    """The battle's subtractive blend: field - picture x tint x alpha, floored at 0."""
    rgba = np.asarray(picture.convert("RGBA"), dtype=float) / 255.0
    h, w = rgba.shape[:2]
    amount = rgba[..., :3] * (np.array(tint) / 255.0) * rgba[..., 3:4] * 255.0
    region = field[:h, x:x + w]
    field[:h, x:x + w] = np.maximum(0.0, region - amount)


def fight_scene(data):
    """Both fighters on a white strip at the game's own scale, cropped to them."""
    red = Image.open(os.path.join(data, RED_PICTURE))
    blue = Image.open(os.path.join(data, BLUE_PICTURE)).transpose(Image.FLIP_LEFT_RIGHT)
    height = max(red.height, blue.height)
    field = np.full((height, GAP + max(red.width, blue.width), 3), 255.0)
    # Pictures stand on the bottom of their box, as on the battle floor.
    subtract(field[height - red.height:], red, 0, RED_FILTER)
    subtract(field[height - blue.height:], blue, GAP, BLUE_FILTER)
    drawn = np.argwhere(np.any(field < 250, axis=-1))
    (top, left), (_, right) = drawn.min(axis=0), drawn.max(axis=0)
    return Image.fromarray(field[top:, left:right + 1].round().astype(np.uint8))


def icon(scene):
    size = DRAW_SIZE
    band = round(size * BAND)
    canvas = Image.new("RGB", (size, size), "white")
    canvas.paste((0, 0, 0), (0, 0, size, band))
    canvas.paste((0, 0, 0), (0, size - band, size, size))
    field_height = size - 2 * band
    scale = min((field_height - size * MARGIN) / scene.height, size * (1 - 2 * MARGIN) / scene.width)
    figure = scene.resize((round(scene.width * scale), round(scene.height * scale)), Image.LANCZOS)
    canvas.paste(figure, ((size - figure.width) // 2, size - band - figure.height))
    return canvas


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=os.path.join(ROOT, "data"))
    parser.add_argument("--out", default=HERE)
    args = parser.parse_args()
    large = icon(fight_scene(args.data))
    for size in SIZES:
        path = os.path.join(args.out, f"icon-{size}.png")
        large.resize((size, size), Image.LANCZOS).save(path, optimize=True)
        print(path)


if __name__ == "__main__":
    main()
