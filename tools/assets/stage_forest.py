"""FOREST: a clearing in a wood. Hazy rows of tree tops at the back, tall
trunks framing the sides under hanging leaves, light falling between them,
and a grassy floor with a worn earth patch in the middle."""
import math

import cairo

from stage_common import (HEIGHT, WIDTH, colour, fill_gradient_rect, fill_rect, floor_line, line,
                          mix, set_colour, soft_shadow)

FLOOR_Y = 372
SKY_TOP, SKY_BOTTOM = 0xE4EEE6, 0xF2F3E6
FAR_TREES, MID_TREES = 0xD6E2D2, 0xC4D6BE
BUSHES = 0xBCD0B2
LEAVES = (0xB6CCA8, 0xC2D6B0, 0xAFC6A6, 0xCADBB8)
TRUNK, TRUNK_SHADE = 0xC8B8A4, 0xB09C88
GRASS_TOP, GRASS_BOTTOM = 0xCCDCB4, 0xD8E4C2
EARTH = 0xE4D8C0
FLOWERS = (0xF4D4D8, 0xF6EDB8, 0xFFFFFF, 0xDCD4F0)


def draw_canopy_band(ctx, rng, base_y, top_y, radius, value):
    """A row of overlapping round tree tops standing on base_y."""
    set_colour(ctx, value)
    ctx.rectangle(0, base_y - 2, WIDTH, FLOOR_Y - base_y + 2)
    ctx.fill()
    x = -radius
    while x < WIDTH + radius:
        r = radius * rng.uniform(0.7, 1.2)
        y = rng.uniform(top_y, top_y + radius * 0.8) + r
        ctx.arc(x, y, r, 0, 2 * math.pi)
        ctx.fill()
        ctx.rectangle(x - r, y, 2 * r, base_y - y + 2)
        ctx.fill()
        x += r * rng.uniform(0.9, 1.4)


def draw_background(ctx, rng):
    fill_gradient_rect(ctx, 0, 0, WIDTH, FLOOR_Y, [(0, SKY_TOP), (1, SKY_BOTTOM)])
    draw_canopy_band(ctx, rng, 300, 150, 34, FAR_TREES)
    draw_canopy_band(ctx, rng, 345, 215, 26, MID_TREES)
    # A low hedge of bushes along the back of the clearing.
    set_colour(ctx, BUSHES)
    x = -20
    while x < WIDTH + 20:
        r = rng.uniform(14, 24)
        ctx.arc(x, FLOOR_Y - r * 0.55, r, math.pi, 2 * math.pi)
        ctx.fill()
        x += r * 1.3
    fill_rect(ctx, 0, FLOOR_Y - 12, WIDTH, 12, BUSHES)


def draw_light(ctx):
    """Slanted shafts of light from the upper left."""
    for x, w in ((220, 60), (340, 36), (470, 70), (590, 30)):
        shaft = cairo.LinearGradient(0, 0, 0, FLOOR_Y)
        shaft.add_color_stop_rgba(0, 1, 1, 0.95, 0.35)
        shaft.add_color_stop_rgba(1, 1, 1, 0.95, 0)
        ctx.set_source(shaft)
        ctx.move_to(x, 0)
        ctx.line_to(x + w, 0)
        ctx.line_to(x + w + 110, FLOOR_Y)
        ctx.line_to(x + 110, FLOOR_Y)
        ctx.close_path()
        ctx.fill()


def draw_trunk(ctx, x, width, lean):
    """A tall trunk from above the picture down to the floor, roots flaring."""
    ctx.move_to(x + lean, -10)
    ctx.line_to(x + lean + width, -10)
    ctx.curve_to(x + width, 200, x + width, FLOOR_Y - 40, x + width + 14, FLOOR_Y + 6)
    ctx.line_to(x - 14, FLOOR_Y + 6)
    ctx.curve_to(x, FLOOR_Y - 40, x, 200, x + lean, -10)
    ctx.close_path()
    gradient = cairo.LinearGradient(x, 0, x + width, 0)
    for offset, value in ((0, TRUNK_SHADE), (0.35, TRUNK), (1, mix(TRUNK, TRUNK_SHADE, 0.6))):
        gradient.add_color_stop_rgb(offset, *colour(value))
    ctx.set_source(gradient)
    ctx.fill()
    # Bark lines.
    for i in range(1, 3):
        bx = x + width * i / 3
        line(ctx, bx + lean * 0.3, 20, bx, FLOOR_Y - 10, TRUNK_SHADE, 1.5, 0.6)


def draw_leaves(ctx, rng):
    """Foliage overhead: a scalloped canopy edge along the top, thicker at the
    corners where the big trunks stand. Darker leaves first, lighter on top."""
    blobs = []
    for x in range(-20, WIDTH + 30, 16):
        edge = 10 + 70 * max(0.0, abs(x - WIDTH / 2) / (WIDTH / 2) - 0.45) ** 1.2
        blobs.append((x + rng.uniform(-6, 6), rng.uniform(-20, edge), rng.uniform(18, 30)))
    for cx, cy in ((50, 40), (760, 46)):
        for _ in range(40):
            a = rng.uniform(0, 2 * math.pi)
            d = rng.uniform(0, 1) ** 0.7
            blobs.append((cx + math.cos(a) * d * 110, cy + math.sin(a) * d * 50, rng.uniform(14, 26)))
    shades = sorted(LEAVES)
    for layer, value in enumerate(shades):
        set_colour(ctx, value)
        for i, (x, y, r) in enumerate(blobs):
            if i % len(shades) == layer:
                ctx.arc(x, y - layer * 3, r, 0, 2 * math.pi)
                ctx.fill()


def draw_ground(ctx, rng):
    fill_gradient_rect(ctx, 0, FLOOR_Y, WIDTH, HEIGHT - FLOOR_Y, [(0, GRASS_TOP), (1, GRASS_BOTTOM)])
    # The fighters have worn the middle of the clearing down to the earth.
    set_colour(ctx, mix(EARTH, GRASS_TOP, 0.2))
    ctx.move_to(300, FLOOR_Y + 8)
    ctx.curve_to(380, FLOOR_Y + 5, 420, FLOOR_Y + 5, 500, FLOOR_Y + 8)
    ctx.curve_to(560, FLOOR_Y + 11, 580, FLOOR_Y + 14, 600, FLOOR_Y + 22)
    ctx.line_to(700, HEIGHT)
    ctx.line_to(100, HEIGHT)
    ctx.line_to(200, FLOOR_Y + 22)
    ctx.curve_to(220, FLOOR_Y + 14, 240, FLOOR_Y + 11, 300, FLOOR_Y + 8)
    ctx.close_path()
    ctx.fill()
    # Grass tufts, kept off the earth patch.
    for _ in range(70):
        x = rng.uniform(0, WIDTH)
        y = rng.uniform(FLOOR_Y + 8, HEIGHT - 2)
        spread = 400 + (y - FLOOR_Y) * 2.8
        if abs(x - WIDTH / 2) < spread / 2 + 10:
            continue
        for dx in (-4, 0, 4):
            line(ctx, x, y, x + dx * 1.5, y - rng.uniform(6, 11), mix(GRASS_TOP, 0x8FAF80, 0.45), 1.6)
        if rng.random() < 0.3:
            set_colour(ctx, rng.choice(FLOWERS))
            ctx.arc(x, y - 11, 2.6, 0, 2 * math.pi)
            ctx.fill()
    soft_shadow(ctx, FLOOR_Y, 14, 0x8FA584, 0.3)
    floor_line(ctx, FLOOR_Y - 2, mix(BUSHES, 0x8FA584, 0.45), 3)


def draw(ctx, rng):
    draw_background(ctx, rng)
    draw_light(ctx)
    for x, width, lean in ((8, 46, -6), (112, 22, 4), (668, 26, -4), (742, 50, 8)):
        draw_trunk(ctx, x, width, lean)
    draw_leaves(ctx, rng)
    draw_ground(ctx, rng)
