"""Effects drawn with the figures: energy, swooshes, impacts, flashes, smoke,
dust and the flame of the hissatsu-ready marker. World units as the figure:
y up, origin on the ground under the figure's centre."""
import math

import cairo

from sprite_draw import grey
from sprite_skeleton import _rotate


def _star_path(ctx, c, r_out, r_in, spikes, turn=0.0, stretch=(1.0, 1.0), angle=0.0):
    for i in range(spikes * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + 180.0 * i / spikes)
        x, y = math.cos(a) * r * stretch[0], math.sin(a) * r * stretch[1]
        x, y = _rotate((x, y), angle)
        (ctx.move_to if i == 0 else ctx.line_to)(c[0] + x, c[1] + y)
    ctx.close_path()


def glow(ctx, c, r, g=1.0, a=0.8):
    grad = cairo.RadialGradient(c[0], c[1], 0, c[0], c[1], r)
    grad.add_color_stop_rgba(0.0, g, g, g, a)
    grad.add_color_stop_rgba(0.5, g, g, g, a * 0.45)
    grad.add_color_stop_rgba(1.0, g, g, g, 0.0)
    ctx.set_source(grad)
    ctx.arc(c[0], c[1], r, 0, 2 * math.pi)
    ctx.fill()


def energy_ball(ctx, c, r, trail=40.0):
    """A glowing ball of energy flying to +x, with streaks behind it."""
    for i, dy in enumerate((-0.55, -0.2, 0.2, 0.55)):
        y = c[1] + dy * r
        length = trail * (1.0 - abs(dy) * 0.6)
        grad = cairo.LinearGradient(c[0] - length, y, c[0], y)
        grad.add_color_stop_rgba(0, 0.9, 0.9, 0.9, 0.0)
        grad.add_color_stop_rgba(1, 0.9, 0.9, 0.9, 0.85)
        ctx.set_source(grad)
        ctx.set_line_width(r * (0.35 if i % 3 else 0.25))
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.move_to(c[0] - length, y)
        ctx.line_to(c[0] - r * 0.3, y)
        ctx.stroke()
    glow(ctx, c, r * 1.6, 1.0, 0.7)
    ctx.arc(c[0], c[1], r, 0, 2 * math.pi)
    grey(ctx, 1.0)
    ctx.fill()
    ctx.set_line_width(max(1.5, r * 0.12))
    grey(ctx, 0.55)
    for k, (a0, a1) in enumerate(((20, 140), (200, 320))):
        ctx.arc(c[0], c[1], r * (0.62 - 0.12 * k), math.radians(a0), math.radians(a1))
        ctx.stroke()
    ctx.arc(c[0] + r * 0.15, c[1] + r * 0.1, r * 0.25, 0, 2 * math.pi)
    grey(ctx, 0.7)
    ctx.fill()


def beam(ctx, x0, y, x1, h):
    """A wave of energy widening from x0 to x1 at height y."""
    ctx.move_to(x0, y)
    ctx.curve_to(x0 + (x1 - x0) * 0.3, y + h * 0.3, x1 - h, y + h * 0.55, x1, y + h * 0.5)
    ctx.curve_to(x1 + h * 0.25, y + h * 0.2, x1 + h * 0.25, y - h * 0.2, x1, y - h * 0.5)
    ctx.curve_to(x1 - h, y - h * 0.55, x0 + (x1 - x0) * 0.3, y - h * 0.3, x0, y)
    ctx.close_path()
    grad = cairo.LinearGradient(x0, y, x1, y)
    grad.add_color_stop_rgba(0, 1, 1, 1, 0.5)
    grad.add_color_stop_rgba(1, 1, 1, 1, 1.0)
    ctx.set_source(grad)
    ctx.fill()
    ctx.set_line_width(2.0)
    grey(ctx, 0.5)
    for dy, k in ((0.0, 0.95), (0.22, 0.75), (-0.22, 0.75)):
        ctx.move_to(x0 + (x1 - x0) * 0.35, y + dy * h)
        ctx.line_to(x0 + (x1 - x0) * k, y + dy * h * 1.3)
        ctx.stroke()


def speed_lines(ctx, segments, width=2.0, g=0.75, a=0.9):
    """Motion lines, each fading in from its first point to its second."""
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for p0, p1 in segments:
        grad = cairo.LinearGradient(p0[0], p0[1], p1[0], p1[1])
        grad.add_color_stop_rgba(0, g, g, g, 0.0)
        grad.add_color_stop_rgba(1, g, g, g, a)
        ctx.set_source(grad)
        ctx.set_line_width(width)
        ctx.move_to(*p0)
        ctx.line_to(*p1)
        ctx.stroke()


def parallel_lines(ctx, start_x, end_x, ys, width=2.0, g=0.75):
    speed_lines(ctx, [((start_x, y), (end_x, y)) for y in ys], width, g)


def impact(ctx, c, r, spikes=9, g=1.0, turn=10.0):
    """A burst where a blow lands."""
    glow(ctx, c, r * 1.2, 1.0, 0.5)
    _star_path(ctx, c, r, r * 0.45, spikes, turn)
    grey(ctx, g)
    ctx.fill()
    _star_path(ctx, c, r * 0.55, r * 0.25, spikes, turn + 8)
    grey(ctx, 0.55)
    ctx.fill()


def swoosh(ctx, c, r, a0, a1, w, g=0.92, a=0.85):
    """A crescent trail along a circle from angle a0 to a1 (degrees), widest
    in the middle and fading towards its start."""
    n = 32
    outer, inner = [], []
    for i in range(n + 1):
        t = i / n
        ang = math.radians(a0 + (a1 - a0) * t)
        thick = w * math.sin(math.pi * (0.15 + 0.85 * t)) ** 0.8
        outer.append((c[0] + math.cos(ang) * r, c[1] + math.sin(ang) * r))
        inner.append((c[0] + math.cos(ang) * (r - thick), c[1] + math.sin(ang) * (r - thick)))
    ctx.move_to(*outer[0])
    for p in outer[1:]:
        ctx.line_to(*p)
    for p in reversed(inner):
        ctx.line_to(*p)
    ctx.close_path()
    start = outer[0]
    end = outer[-1]
    grad = cairo.LinearGradient(start[0], start[1], end[0], end[1])
    grad.add_color_stop_rgba(0, g, g, g, 0.0)
    grad.add_color_stop_rgba(0.6, g, g, g, a * 0.8)
    grad.add_color_stop_rgba(1, g, g, g, a)
    ctx.set_source(grad)
    ctx.fill()


def air_blade(ctx, c, h, w):
    """A crescent of cut air flying to +x, h tall and w thick, centred at c."""
    top, bottom = (c[0] - w * 0.6, c[1] + h / 2), (c[0] - w * 0.6, c[1] - h / 2)
    ctx.move_to(*top)
    ctx.curve_to(c[0] + w * 0.9, c[1] + h * 0.3, c[0] + w * 0.9, c[1] - h * 0.3, *bottom)
    ctx.curve_to(c[0] + w * 0.1, c[1] - h * 0.2, c[0] + w * 0.1, c[1] + h * 0.2, *top)
    ctx.close_path()
    grad = cairo.LinearGradient(c[0] - w, c[1], c[0] + w, c[1])
    grad.add_color_stop_rgba(0, 0.8, 0.8, 0.8, 0.5)
    grad.add_color_stop_rgba(1, 1, 1, 1, 1.0)
    ctx.set_source(grad)
    ctx.fill()
    speed_lines(ctx, [((c[0] - w * 3.2, c[1] + dy * h), (c[0] - w * 0.2, c[1] + dy * h))
                      for dy in (-0.28, 0.0, 0.28)], 2.5, 0.85)


def flash(ctx, c, direction, size):
    """A muzzle flash pointing along `direction` (degrees)."""
    glow(ctx, c, size * 1.1, 1.0, 0.6)
    _star_path(ctx, c, size, size * 0.35, 7, 0, (1.0, 0.55), direction)
    grey(ctx, 1.0)
    ctx.fill()
    _star_path(ctx, c, size * 0.45, size * 0.18, 7, 12, (1.0, 0.6), direction)
    grey(ctx, 0.6)
    ctx.fill()


def muzzle_flash(ctx, muzzle, d, size):
    """A full burst out of a gun's muzzle along the unit vector d: its back
    tip sits on the muzzle, so the barrel stays whole in front of it."""
    c = (muzzle[0] + d[0] * size * 0.8, muzzle[1] + d[1] * size * 0.8)
    angle = math.degrees(math.atan2(d[1], d[0]))
    glow(ctx, c, size * 1.1, 1.0, 0.85)
    _star_path(ctx, c, size, size * 0.5, 8, 0, (1.0, 0.7), angle)
    grey(ctx, 1.0)
    ctx.fill()
    _star_path(ctx, c, size * 0.5, size * 0.25, 8, 22.5, (1.0, 0.7), angle)
    grey(ctx, 0.6)
    ctx.fill()


def smoke(ctx, c, r, puffs=((0, 0, 1.0), (0.6, 0.9, 0.8), (-0.3, 1.7, 0.65))):
    for dx, dy, k in puffs:
        p = (c[0] + dx * r, c[1] + dy * r)
        grad = cairo.RadialGradient(p[0], p[1], 0, p[0], p[1], r * k)
        grad.add_color_stop_rgba(0, 0.7, 0.7, 0.7, 0.55)
        grad.add_color_stop_rgba(1, 0.7, 0.7, 0.7, 0.0)
        ctx.set_source(grad)
        ctx.arc(p[0], p[1], r * k, 0, 2 * math.pi)
        ctx.fill()


def dust(ctx, x0, x1, h=10.0):
    """Clouds of dust kicked up along the ground between x0 and x1."""
    n = max(1, int(round(abs(x1 - x0) / (h * 2.2))))
    ctx.push_group()
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / max(n, 1)
        k = (0.75, 1.0, 0.85, 1.1)[i % 4]
        for dx, dy, r in ((-0.6, 0.5, 0.6), (0.0, 0.8, 0.8), (0.6, 0.45, 0.55)):
            c = (x + dx * h * k, dy * h * k)
            grad = cairo.RadialGradient(c[0] - r * h * 0.3, c[1] + r * h * 0.3, 0,
                                        c[0], c[1], r * h * k)
            grad.add_color_stop_rgba(0, 0.85, 0.85, 0.85, 1.0)
            grad.add_color_stop_rgba(1, 0.6, 0.6, 0.6, 1.0)
            ctx.set_source(grad)
            ctx.arc(c[0], c[1], r * h * k, 0, 2 * math.pi)
            ctx.fill()
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(0.7)


def shockwave(ctx, c, rx, ry, rings=3):
    ctx.set_line_width(3.0)
    for i in range(rings):
        k = 1.0 - i * 0.28
        ctx.save()
        ctx.translate(*c)
        ctx.scale(rx * k, ry * k)
        ctx.arc(0, 0, 1.0, 0, 2 * math.pi)
        ctx.restore()
        grey(ctx, 0.85, 0.9 - 0.25 * i)
        ctx.stroke()


def dizzy_stars(ctx, c, r, n=3, turn=0.0):
    for i in range(n):
        a = math.radians(turn + 360.0 * i / n)
        p = (c[0] + math.cos(a) * r, c[1] + math.sin(a) * r * 0.4)
        _star_path(ctx, p, 6, 2.6, 5, 90)
        grey(ctx, 1.0)
        ctx.fill()


def flame(ctx, cx, base, h, w):
    """The flame emblem: three tongues rising from a round base."""
    def tongue(x, y, hh, ww, lean):
        top = (x + lean * hh, y + hh)
        ctx.move_to(x - ww, y + ww * 0.3)
        ctx.curve_to(x - ww * 1.15, y + hh * 0.45, top[0] - ww * 0.5, top[1] - hh * 0.35, *top)
        ctx.curve_to(top[0] + ww * 0.15, top[1] - hh * 0.4, x + ww * 1.15, y + hh * 0.35, x + ww, y + ww * 0.3)
        ctx.curve_to(x + ww, y - ww * 0.9, x - ww, y - ww * 0.9, x - ww, y + ww * 0.3)
        ctx.close_path()
    glow(ctx, (cx, base + h * 0.4), h * 0.6, 1.0, 0.45)
    for x, hh, ww, lean, g in ((cx - w * 0.28, h * 0.72, w * 0.3, -0.18, 0.9),
                               (cx + w * 0.3, h * 0.65, w * 0.28, 0.2, 0.9),
                               (cx, h, w * 0.5, 0.05, 1.0)):
        tongue(x, base, hh, ww, lean)
        ctx.set_line_width(3.0)
        grey(ctx, 0.45)
        ctx.stroke_preserve()
        grey(ctx, g)
        ctx.fill()
    tongue(cx + w * 0.02, base + h * 0.02, h * 0.55, w * 0.26, 0.08)
    grey(ctx, 0.55)
    ctx.fill()
    tongue(cx + w * 0.03, base + h * 0.03, h * 0.28, w * 0.13, 0.05)
    grey(ctx, 0.95)
    ctx.fill()
