"""STREET: a town street. Shop houses under a pale sky, a utility pole with
its wires, street lamps at the sides, a pavement with its kerb and the road."""
import math

from stage_common import (HEIGHT, WIDTH, fill_gradient_rect, fill_rect, floor_line, line,
                          mix, rounded_rect, set_colour, soft_shadow)

KERB_Y = 378                 # the floor line: pavement meets road
PAVEMENT_Y = 352
SKY_TOP, SKY_BOTTOM = 0xDCE8F2, 0xF1F2EE
FACADES = (0xE8DCCB, 0xD9DEE3, 0xE6D2C8, 0xDCE3D3, 0xEBE4D2, 0xD8D4DE)
AWNINGS = (0xE2B8B0, 0xB9CCDF, 0xC8DCC0, 0xE8D7A8)
WINDOW, WINDOW_FRAME = 0xEEF2F5, 0xB9B6B0
ROAD_TOP, ROAD_BOTTOM = 0xCFCFD1, 0xDADADA
PAVEMENT = 0xE2DED8
POLE, WIRE, LAMP = 0xB4ADA5, 0xA9A39C, 0xB1B3B6

# Buildings from left to right: left edge, width, roof y.
BUILDINGS = [(-10, 150, 60), (140, 130, 96), (270, 140, 128), (410, 120, 112), (530, 140, 84),
             (670, 140, 50)]


def draw_sky(ctx):
    fill_gradient_rect(ctx, 0, 0, WIDTH, PAVEMENT_Y, [(0, SKY_TOP), (1, SKY_BOTTOM)])
    # A few long flat clouds.
    set_colour(ctx, 0xFFFFFF, 0.55)
    for x, y, w in ((90, 36, 160), (520, 22, 200), (330, 60, 120)):
        rounded_rect(ctx, x, y, w, 12, 6)
        ctx.fill()


def draw_building(ctx, rng, left, width, roof, facade, awning, middle):
    fill_rect(ctx, left, roof, width, PAVEMENT_Y - roof, facade)
    fill_rect(ctx, left - 4, roof - 6, width + 8, 8, mix(facade, 0x9C968F, 0.35))
    fill_rect(ctx, left + width - 4, roof, 4, PAVEMENT_Y - roof, mix(facade, 0x9C968F, 0.2))
    shop_top = PAVEMENT_Y - 92
    # Upper windows; the buildings behind the fighters get fewer and paler ones.
    rows = range(roof + 22, shop_top - 40, 46)
    cols = 2 if middle else 3
    for y in rows:
        for i in range(cols):
            ww = (width - 24 - (cols - 1) * 14) / cols
            x = left + 12 + i * (ww + 14)
            fill_rect(ctx, x - 2, y - 2, ww + 4, 34, WINDOW_FRAME if not middle else mix(WINDOW_FRAME, facade, 0.5))
            fill_rect(ctx, x, y, ww, 30, mix(WINDOW, SKY_TOP, rng.uniform(0, 0.6)))
            line(ctx, x + ww / 2, y, x + ww / 2, y + 30, mix(WINDOW_FRAME, WINDOW, 0.5), 1)
    # Shop front: striped awning over a window and a door.
    stripes = 6
    for i in range(stripes):
        set_colour(ctx, awning if i % 2 == 0 else mix(awning, 0xFFFFFF, 0.55))
        x0 = left + 6 + (width - 12) * i / stripes
        x1 = left + 6 + (width - 12) * (i + 1) / stripes
        ctx.move_to(x0, shop_top)
        ctx.line_to(x1, shop_top)
        ctx.line_to(x1 + 2, shop_top + 22)
        ctx.line_to(x0 + 2, shop_top + 22)
        ctx.close_path()
        ctx.fill()
    glass = mix(WINDOW, 0xC9D6E0, 0.35)
    fill_rect(ctx, left + 12, shop_top + 32, width * 0.52, PAVEMENT_Y - shop_top - 32, WINDOW_FRAME)
    fill_rect(ctx, left + 15, shop_top + 35, width * 0.52 - 6, PAVEMENT_Y - shop_top - 38, glass)
    door_x = left + width * 0.66
    fill_rect(ctx, door_x, shop_top + 36, width * 0.24, PAVEMENT_Y - shop_top - 36, WINDOW_FRAME)
    fill_rect(ctx, door_x + 3, shop_top + 39, width * 0.24 - 6, PAVEMENT_Y - shop_top - 39,
              mix(facade, 0xA8A29A, 0.3))


def draw_buildings(ctx, rng):
    for k, (left, width, roof) in enumerate(BUILDINGS):
        middle = 160 < left + width / 2 < 640
        draw_building(ctx, rng, left, width, roof, FACADES[k % len(FACADES)],
                      AWNINGS[k % len(AWNINGS)], middle)


def draw_pole_and_wires(ctx):
    x = 112
    fill_gradient_rect(ctx, x - 6, 0, 12, KERB_Y - 6, [(0, POLE), (1, mix(POLE, 0x8E8780, 0.25))])
    fill_rect(ctx, x - 26, 30, 52, 6, POLE)
    fill_rect(ctx, x - 18, 52, 36, 5, POLE)
    set_colour(ctx, WIRE)
    ctx.set_line_width(1.3)
    for y0, y1, sag in ((33, 24, 40), (33, 46, 52), (54, 70, 44)):
        for side in (-1, 1):
            x0 = x + side * 22
            x1 = WIDTH + 20 if side > 0 else -20
            ctx.move_to(x0, y0)
            ctx.curve_to(x0 + (x1 - x0) / 3, y0 + sag, x1 - (x1 - x0) / 3, y1 + sag, x1, y1)
            ctx.stroke()


def draw_lamp(ctx, x, facing):
    top = 150
    fill_rect(ctx, x - 3, top, 6, KERB_Y - 4 - top, LAMP)
    fill_rect(ctx, x - 8, KERB_Y - 12, 16, 8, mix(LAMP, 0x8F9194, 0.3))
    set_colour(ctx, LAMP)
    ctx.set_line_width(5)
    ctx.move_to(x, top + 4)
    ctx.curve_to(x, top - 14, x + facing * 10, top - 18, x + facing * 30, top - 18)
    ctx.stroke()
    set_colour(ctx, mix(LAMP, 0x8F9194, 0.2))
    rounded_rect(ctx, x + facing * 30 - 14, top - 22, 28, 10, 4)
    ctx.fill()
    set_colour(ctx, 0xF8F3DC)
    ctx.arc(x + facing * 30, top - 11, 6, 0, math.pi)
    ctx.fill()


def draw_pavement_and_road(ctx):
    fill_rect(ctx, 0, PAVEMENT_Y, WIDTH, KERB_Y - PAVEMENT_Y, PAVEMENT)
    for x in range(0, WIDTH + 40, 40):
        line(ctx, x + 0.5, PAVEMENT_Y, x - 6.5, KERB_Y, mix(PAVEMENT, 0xA8A39C, 0.35), 1)
    line(ctx, 0, PAVEMENT_Y + 12.5, WIDTH, PAVEMENT_Y + 12.5, mix(PAVEMENT, 0xA8A39C, 0.3), 1)
    fill_gradient_rect(ctx, 0, KERB_Y, WIDTH, HEIGHT - KERB_Y, [(0, ROAD_TOP), (1, ROAD_BOTTOM)])
    # Dashed lane marking, low on the road.
    set_colour(ctx, 0xEFEFEA)
    for x in range(-20, WIDTH, 90):
        ctx.rectangle(x, 418, 50, 5)
    ctx.fill()
    soft_shadow(ctx, KERB_Y, 14, 0x9C9A98, 0.35)
    floor_line(ctx, KERB_Y - 5, mix(PAVEMENT, 0xFFFFFF, 0.4), 2)
    floor_line(ctx, KERB_Y - 3, 0xADA9A4, 3)
    soft_shadow(ctx, PAVEMENT_Y, 8, 0xA8A39C, 0.3)


def draw(ctx, rng):
    draw_sky(ctx)
    draw_buildings(ctx, rng)
    draw_pole_and_wires(ctx)
    draw_pavement_and_road(ctx)
    draw_lamp(ctx, 40, 1)
    draw_lamp(ctx, 760, -1)
