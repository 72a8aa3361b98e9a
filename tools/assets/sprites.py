#!/usr/bin/python3
"""Generates every fighter picture of the game into data/image/chara/.

    /usr/bin/python3 tools/assets/sprites.py [--out DIR] [--preview FILE]

The pictures are light figures on a transparent background: the game subtracts
them, tinted, from the screen. Each picture is a pose of the skeleton
(sprite_skeleton) dressed in a character's look (sprite_cast) with effects
(sprite_fx); the table of all 81 lives in sprite_poses. Output is
deterministic: the same code writes byte-identical files. Each picture's
artwork stays inside its box, since the box edge would cut it off in the game;
picture_edges.py checks that after every run of generate-all.
With --preview, a composite of all pictures as player 1 (red) and player 2
(blue, mirrored) on white is written too, for a quick look.
"""
import argparse
import os
import sys

import cairo
import numpy as np
from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from sprite_draw import new_surface, world_context, draw_figure, soften_rim, save_png
from sprite_skeleton import solve
from sprite_poses import SPRITES

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def render(sprite):
    box = sprite.box
    final = new_surface(box.w, box.h)
    ctx = world_context(final, box.origin_x, box.h)
    sk = solve(sprite.pose, sprite.look.build) if sprite.pose else None
    for fx in sprite.under:
        ctx.save()
        fx(ctx, sk)
        ctx.restore()
    figures = [(g, a) for g, a in sprite.ghosts]
    if sprite.pose:
        figures.append((sprite.pose, 1.0))
    for pose, alpha in figures:
        layer = new_surface(box.w, box.h)
        draw_figure(world_context(layer, box.origin_x, box.h), pose, sprite.look)
        layer = soften_rim(layer)
        plain = cairo.Context(final)
        plain.set_source_surface(layer, 0, 0)
        plain.paint_with_alpha(alpha)
    for fx in sprite.over:
        ctx.save()
        fx(ctx, sk)
        ctx.restore()
    return final


def preview(entries, path):
    """All pictures subtracted from white, red plain and blue mirrored."""
    cell_w, cell_h = 2 * 300 + 10, 360 + 16
    cols = 3
    rows = (len(entries) + cols - 1) // cols
    page = np.ones((rows * cell_h, cols * cell_w, 3))
    labels = []
    for i, (sprite, file) in enumerate(entries):
        img = np.asarray(Image.open(file).convert("RGBA"), dtype=np.float64) / 255.0
        h, w = img.shape[:2]
        x0, y0 = (i % cols) * cell_w, (i // cols) * cell_h + 16
        for j, tint in enumerate(((0, 1, 1), (1, 1, 0))):
            src = img if j == 0 else img[:, ::-1]
            x = x0 + j * (w + 10)
            y = y0 + (360 - h)
            for ch in range(3):
                page[y:y + h, x:x + w, ch] -= src[..., ch] * tint[ch] * src[..., 3]
        labels.append(((x0 + 2, y0 - 14), f"{sprite.slot} {sprite.folder}/{sprite.name}"))
    out = Image.fromarray(np.round(np.clip(page, 0, 1) * 255).astype(np.uint8))
    draw = ImageDraw.Draw(out)
    for xy, text in labels:
        draw.text(xy, text, fill=(0, 0, 0))
    out.save(path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "data", "image", "chara"))
    ap.add_argument("--preview", help="also write a red/blue composite PNG here")
    ap.add_argument("--only", help="comma-separated slot numbers to render")
    args = ap.parse_args()
    only = {int(s) for s in args.only.split(",")} if args.only else None
    written = []
    for sprite in SPRITES:
        if only is not None and sprite.slot not in only:
            continue
        folder = os.path.join(args.out, sprite.folder)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, sprite.name + ".png")
        surf = render(sprite)
        save_png(surf, path)
        written.append((sprite, path))
    if args.preview:
        preview(written, args.preview)
    print(f"{len(written)} pictures written to {args.out}")


if __name__ == "__main__":
    main()
