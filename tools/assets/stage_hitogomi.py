"""HITOGOMI: a crowd. Rows of onlookers, nearer rows larger and clearer,
behind a rope on posts; a paved square in front where the fight happens."""
import math

import cairo

from stage_common import (HEIGHT, WIDTH, fill_gradient_rect, fill_rect, floor_line, line,
                          mix, set_colour, soft_shadow)

FLOOR_Y = 366
BACKDROP_TOP, BACKDROP_BOTTOM = 0xECEFF2, 0xE4E2DC
SHIRTS = (0xC9D6E6, 0xE3C8C8, 0xCFE0CC, 0xE6DDBF, 0xD8CCE4, 0xC6DCDC, 0xE8D2BC, 0xD2D2D2)
SKINS = (0xF0DCC8, 0xE6C9AE, 0xD9B89A, 0xF3E2D2)
HAIR = (0xA8A09A, 0xB89F8C, 0xC2B4A0, 0x9E9896, 0xD6C49E)
FLAGS = (0xE9B8B8, 0xB8CDE9, 0xE9DDB0, 0xBFDDBE)
ROPE, POST = 0xC99A9A, 0xB8B2AC
GROUND_TOP, GROUND_BOTTOM = 0xDCD5CA, 0xE6E0D6

# Rows from the back: head centre y, head radius, how far they fade into the backdrop.
ROWS = [(150, 8, 0.58), (182, 10, 0.47), (216, 12, 0.37), (252, 14, 0.27), (290, 16, 0.18)]


def draw_backdrop(ctx):
    fill_gradient_rect(ctx, 0, 0, WIDTH, FLOOR_Y, [(0, BACKDROP_TOP), (1, BACKDROP_BOTTOM)])
    # Tiers of a stand behind the crowd.
    for i, y in enumerate(range(62, 140, 16)):
        fill_rect(ctx, 0, y, WIDTH, 2, mix(BACKDROP_TOP, 0xC8C4BC, 0.25 + 0.05 * i))


def draw_bunting(ctx):
    """Two strings of little flags sagging across the top."""
    for y0, sag, phase in ((6, 22, 0), (14, 30, 2)):
        points = [(x, y0 + sag * math.sin(math.pi * (x % 400) / 400)) for x in range(0, WIDTH + 1, 4)]
        set_colour(ctx, 0xBDB6AE)
        ctx.set_line_width(1.2)
        ctx.move_to(*points[0])
        for p in points[1:]:
            ctx.line_to(*p)
        ctx.stroke()
        for k, x in enumerate(range(12, WIDTH, 28)):
            y = y0 + sag * math.sin(math.pi * (x % 400) / 400)
            set_colour(ctx, FLAGS[(k + phase) % len(FLAGS)])
            ctx.move_to(x - 8, y)
            ctx.line_to(x + 8, y)
            ctx.line_to(x, y + 14)
            ctx.close_path()
            ctx.fill()


def draw_person(ctx, rng, x, y, r, fade, backdrop):
    r *= rng.uniform(0.9, 1.1)
    def tone(value):
        return mix(value, backdrop, fade)

    shirt = tone(rng.choice(SHIRTS))
    # Shoulders and body reach down behind the next row.
    set_colour(ctx, shirt)
    w = r * 3.3
    top = y + r * 0.9
    ctx.move_to(x - w / 2, FLOOR_Y)
    ctx.line_to(x - w / 2, top + r * 0.7)
    ctx.curve_to(x - w / 2, top, x - w / 4, top, x, top)
    ctx.curve_to(x + w / 4, top, x + w / 2, top, x + w / 2, top + r * 0.7)
    ctx.line_to(x + w / 2, FLOOR_Y)
    ctx.close_path()
    ctx.fill()
    gesture = rng.random()
    if gesture < 0.16:
        # A raised arm, cheering.
        side = rng.choice((-1, 1))
        sx, sy = x + side * w * 0.42, top + r * 0.5
        hx, hy = sx + side * r * 0.6, y - r * 2.1
        line(ctx, sx, sy, hx, hy, shirt, r * 0.55)
        set_colour(ctx, tone(rng.choice(SKINS)))
        ctx.arc(hx, hy, r * 0.33, 0, 2 * math.pi)
        ctx.fill()
    elif gesture < 0.22:
        # A small blank sign held up on a stick.
        line(ctx, x + r * 0.9, top, x + r * 0.9, y - r * 2.2, tone(0xB8A890), r * 0.18)
        set_colour(ctx, tone(rng.choice(FLAGS)))
        ctx.rectangle(x - r * 0.3, y - r * 3.6, r * 2.4, r * 1.5)
        ctx.fill()
    set_colour(ctx, tone(rng.choice(SKINS)))
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.fill()
    if rng.random() < 0.12:
        # A cap with a brim.
        set_colour(ctx, tone(rng.choice(FLAGS)))
        ctx.arc(x, y - r * 0.2, r * 1.02, math.pi, 2 * math.pi)
        ctx.close_path()
        ctx.fill()
        ctx.rectangle(x - r * 1.25, y - r * 0.3, r * 2.5, r * 0.3)
        ctx.fill()
    else:
        set_colour(ctx, tone(rng.choice(HAIR)))
        ctx.arc(x, y - r * 0.15, r * 1.02, math.pi * 1.02, math.pi * 1.98)
        ctx.close_path()
        ctx.fill()


def draw_crowd(ctx, rng):
    for head_y, r, fade in ROWS:
        backdrop = mix(BACKDROP_TOP, BACKDROP_BOTTOM, head_y / FLOOR_Y)
        step = r * 2.7
        x = -rng.uniform(0, step)
        while x < WIDTH + step:
            draw_person(ctx, rng, x + rng.uniform(-r * 0.3, r * 0.3),
                        head_y + rng.uniform(-r * 0.35, r * 0.35), r, fade, backdrop)
            x += step * rng.uniform(0.85, 1.15)


def draw_rope(ctx):
    posts = [40, 230, 400, 570, 760]
    rope_y = FLOOR_Y - 36
    set_colour(ctx, ROPE)
    ctx.set_line_width(4)
    for a, b in zip(posts, posts[1:]):
        ctx.move_to(a, rope_y)
        ctx.curve_to(a + (b - a) / 3, rope_y + 14, b - (b - a) / 3, rope_y + 14, b, rope_y)
    ctx.stroke()
    for x in posts:
        fill_rect(ctx, x - 4, rope_y - 6, 8, FLOOR_Y - rope_y + 6, POST)
        fill_rect(ctx, x - 9, FLOOR_Y - 4, 18, 6, mix(POST, 0x8F8A84, 0.3))
        set_colour(ctx, mix(POST, 0xFFFFFF, 0.3))
        ctx.arc(x, rope_y - 7, 6, 0, 2 * math.pi)
        ctx.fill()


def draw_ground(ctx):
    fill_gradient_rect(ctx, 0, FLOOR_Y, WIDTH, HEIGHT - FLOOR_Y, [(0, GROUND_TOP), (1, GROUND_BOTTOM)])
    # Paving joints: rows across, joints fanning out from the middle.
    vy = FLOOR_Y - 500
    joint = mix(GROUND_TOP, 0xB8B0A4, 0.4)
    for y in (380, 398, 420):
        line(ctx, 0, y + 0.5, WIDTH, y + 0.5, joint, 1)
    for i in range(-10, 11):
        xb = WIDTH / 2 + i * 90
        xt = WIDTH / 2 + (xb - WIDTH / 2) * (FLOOR_Y - vy) / (HEIGHT - vy)
        line(ctx, xt, FLOOR_Y, xb, HEIGHT, joint, 1)
    soft_shadow(ctx, FLOOR_Y, 16, 0xA89F94, 0.35)
    floor_line(ctx, FLOOR_Y - 3, 0xB4ACA2, 3)


def draw_glow(ctx):
    """A soft light over the middle keeps the crowd quiet behind the fighters."""
    glow = cairo.RadialGradient(WIDTH / 2, 300, 40, WIDTH / 2, 300, 360)
    glow.add_color_stop_rgba(0, 1, 1, 1, 0.35)
    glow.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.set_source(glow)
    ctx.rectangle(0, 0, WIDTH, FLOOR_Y)
    ctx.fill()


def draw(ctx, rng):
    draw_backdrop(ctx)
    draw_bunting(ctx)
    draw_crowd(ctx, rng)
    draw_glow(ctx)
    draw_rope(ctx)
    draw_ground(ctx)
