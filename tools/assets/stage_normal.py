"""DEFAULT: a plain dojo. Plaster wall between wooden pillars, paper screens
at the sides, a low wainscot and a plank floor in perspective."""
from stage_common import (HEIGHT, WIDTH, fill_gradient_rect, fill_rect, floor_line, line,
                          mix, set_colour, soft_shadow)

FLOOR_Y = 378
PLASTER_TOP, PLASTER_BOTTOM = 0xF3EEE3, 0xE9E1D1
WOOD_LIGHT, WOOD, WOOD_DARK = 0xE2CDB0, 0xD3B995, 0xB89C7C
PAPER, PAPER_LATTICE = 0xF6F3EC, 0xD9C9AF
PILLARS = (20, 170, 600, 750)          # left edges; the middle bay stays plain
PILLAR_W = 30
BEAM_Y, BEAM_H = 48, 16
WAINSCOT_Y = 300


def draw_wall(ctx):
    fill_gradient_rect(ctx, 0, 0, WIDTH, FLOOR_Y, [(0, PLASTER_TOP), (1, PLASTER_BOTTOM)])
    # Paper screens fill the two outer bays, so the middle one stays quiet.
    for x0, x1 in ((PILLARS[0] + PILLAR_W, PILLARS[1]), (PILLARS[2] + PILLAR_W, PILLARS[3])):
        top, bottom = BEAM_Y + BEAM_H + 24, WAINSCOT_Y - 18
        fill_rect(ctx, x0 + 8, top, x1 - x0 - 16, bottom - top, PAPER)
        set_colour(ctx, PAPER_LATTICE)
        ctx.set_line_width(2)
        cols, rows = 3, 6
        for i in range(cols + 1):
            x = x0 + 8 + (x1 - x0 - 16) * i / cols
            ctx.move_to(x, top)
            ctx.line_to(x, bottom)
        for j in range(rows + 1):
            y = top + (bottom - top) * j / rows
            ctx.move_to(x0 + 8, y)
            ctx.line_to(x1 - 8, y)
        ctx.stroke()
        fill_rect(ctx, x0 + 4, top - 4, x1 - x0 - 8, 5, WOOD)
        fill_rect(ctx, x0 + 4, bottom, x1 - x0 - 8, 5, WOOD)
    # Wainscot of vertical boards.
    fill_gradient_rect(ctx, 0, WAINSCOT_Y, WIDTH, FLOOR_Y - WAINSCOT_Y,
                       [(0, WOOD_LIGHT), (1, mix(WOOD_LIGHT, WOOD, 0.5))])
    fill_rect(ctx, 0, WAINSCOT_Y - 6, WIDTH, 8, WOOD)
    for x in range(0, WIDTH, 40):
        line(ctx, x + 0.5, WAINSCOT_Y + 2, x + 0.5, FLOOR_Y, mix(WOOD_LIGHT, WOOD, 0.8), 1)
    # Beam under the ceiling and the pillars.
    fill_rect(ctx, 0, 0, WIDTH, 10, WOOD)
    fill_rect(ctx, 0, BEAM_Y, WIDTH, BEAM_H, WOOD)
    fill_rect(ctx, 0, BEAM_Y + BEAM_H, WIDTH, 3, WOOD_DARK)
    for x in PILLARS:
        fill_gradient_rect(ctx, x, 0, PILLAR_W, FLOOR_Y, [(0, WOOD), (1, mix(WOOD, WOOD_DARK, 0.3))])
        fill_rect(ctx, x + PILLAR_W - 5, 0, 5, FLOOR_Y, mix(WOOD, WOOD_DARK, 0.6))
        fill_rect(ctx, x + 3, 0, 3, FLOOR_Y, WOOD_LIGHT)


def draw_emblem(ctx):
    """A pale brushed circle high on the middle wall, above the fighters' heads."""
    set_colour(ctx, 0xD8CDBA)
    ctx.set_line_width(9)
    cx, cy, r = WIDTH / 2, 132, 46
    ctx.arc(cx, cy, r, 0.9, 0.9 + 5.6)
    ctx.stroke()
    set_colour(ctx, 0xD8CDBA)
    ctx.set_line_width(4)
    ctx.arc(cx, cy, r - 9, 1.2, 1.2 + 4.6)
    ctx.stroke()


def _floor_x(x_bottom, y, vy):
    """Where a plank joint that meets the bottom edge at x_bottom is at height y."""
    return WIDTH / 2 + (x_bottom - WIDTH / 2) * (y - vy) / (HEIGHT - vy)


def draw_floor(ctx, rng):
    fill_gradient_rect(ctx, 0, FLOOR_Y, WIDTH, HEIGHT - FLOOR_Y,
                       [(0, mix(WOOD, WOOD_LIGHT, 0.2)), (1, WOOD_LIGHT)])
    # Plank joints run towards a vanishing point far above the middle; every
    # plank has its own faint shade.
    vy = FLOOR_Y - 700
    for i in range(-14, 14):
        left, right = WIDTH / 2 + i * 64, WIDTH / 2 + (i + 1) * 64
        set_colour(ctx, rng.choice((WOOD_LIGHT, WOOD, 0xF0E2CC)), 0.25)
        ctx.move_to(_floor_x(left, FLOOR_Y, vy), FLOOR_Y)
        ctx.line_to(_floor_x(right, FLOOR_Y, vy), FLOOR_Y)
        ctx.line_to(right, HEIGHT)
        ctx.line_to(left, HEIGHT)
        ctx.close_path()
        ctx.fill()
    for i in range(-14, 15):
        xb = WIDTH / 2 + i * 64
        line(ctx, _floor_x(xb, FLOOR_Y, vy), FLOOR_Y, xb, HEIGHT, mix(WOOD, WOOD_DARK, 0.35), 1.2)
    # Board ends, staggered.
    for j, y in enumerate((398, 422)):
        for i in range(-14, 15):
            if (i + j) % 3:
                continue
            x = _floor_x(WIDTH / 2 + (i + 0.5) * 64, y, vy)
            line(ctx, x - 10, y + 0.5, x + 10, y + 0.5, mix(WOOD, WOOD_DARK, 0.3), 1)
    soft_shadow(ctx, FLOOR_Y, 18, WOOD_DARK, 0.35)
    floor_line(ctx, FLOOR_Y - 6, WOOD_DARK, 6)
    floor_line(ctx, FLOOR_Y - 8, WOOD, 2)


def draw(ctx, rng):
    draw_wall(ctx)
    draw_emblem(ctx)
    draw_floor(ctx, rng)
