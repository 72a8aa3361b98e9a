"""The silhouette traits that tell the characters apart: hair, hats, props,
clothes. Each drawer takes (ctx, skeleton, look) and is listed under the layer
of the figure it belongs to (see sprite_draw.draw_figure)."""
import math

import cairo

from sprite_draw import (OUTLINE, OUTLINE_W, grey, line, outlined_line,
                         circle, polygon, unit, torso_frame, head_point)
from sprite_skeleton import _add, _sub, _mul, _rotate


def _head_path(ctx, sk, pts):
    """Closed path through points given in head units."""
    ctx.move_to(*head_point(sk, *pts[0]))
    for p in pts[1:]:
        ctx.line_to(*head_point(sk, *p))
    ctx.close_path()


def _fill_head_shape(ctx, sk, pts, g, outlined=True):
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    if outlined:
        _head_path(ctx, sk, pts)
        ctx.set_line_width(2 * OUTLINE_W + 2)
        grey(ctx, OUTLINE)
        ctx.stroke()
    _head_path(ctx, sk, pts)
    grey(ctx, g)
    ctx.fill_preserve()
    ctx.set_line_width(2)
    ctx.stroke()


def _curve_pts(start, direction_deg, length, bend_deg, n=8):
    """Points along a gently bending strand (hair, tails)."""
    pts = [start]
    d = direction_deg
    step = length / n
    p = start
    for i in range(n):
        d += bend_deg / n
        p = _add(p, (math.cos(math.radians(d)) * step, math.sin(math.radians(d)) * step))
        pts.append(p)
    return pts


def _tapered_strand(ctx, pts, w0, w1, g):
    """A strand drawn as overlapping round segments getting thinner."""
    n = len(pts) - 1
    for pass_, col, extra in ((0, OUTLINE, 2 * OUTLINE_W), (1, g, 0.0)):
        for i in range(n):
            w = w0 + (w1 - w0) * i / max(n - 1, 1)
            line(ctx, [pts[i], pts[i + 1]], w + extra, col)


# -- hair and headwear ---------------------------------------------------------

HAIR_CAP = [(0.95, 0.35), (0.75, 0.85), (0.2, 1.12), (-0.5, 1.02), (-0.98, 0.55),
            (-1.05, -0.1), (-0.75, -0.55), (-0.55, 0.05), (0.1, 0.55), (0.7, 0.55)]


def short_hair(ctx, sk, look):
    _fill_head_shape(ctx, sk, HAIR_CAP, look.hair)


def headband(ctx, sk, look):
    band = [(1.0, 0.42), (0.95, 0.72), (-1.02, 0.52), (-1.04, 0.2)]
    _fill_head_shape(ctx, sk, band, 1.0)


def headband_tails(ctx, sk, look):
    knot = head_point(sk, -1.0, 0.38)
    d = sk.pose.tails
    s = sk.build.scale
    for off, ln in ((8, 30), (-10, 24)):
        pts = _curve_pts(knot, d + off, ln * s, -off * 1.5 + 12, 6)
        _tapered_strand(ctx, pts, 5 * s, 3 * s, 0.95)


def spiky_hair(ctx, sk, look):
    pts = [(0.95, 0.3), (1.25, 0.95), (0.55, 0.95), (0.6, 1.65), (0.05, 1.1),
           (-0.25, 1.85), (-0.5, 1.05), (-1.15, 1.55), (-0.95, 0.65),
           (-1.75, 0.7), (-1.05, 0.1), (-1.45, -0.35), (-0.8, -0.5),
           (-0.55, 0.05), (0.1, 0.55), (0.7, 0.5)]
    _fill_head_shape(ctx, sk, pts, look.hair)


def mohawk(ctx, sk, look):
    """A tall comb of spikes along the top of a shaved head, all swept back."""
    pts = [(0.72, 0.7), (0.85, 1.5), (0.42, 1.22), (0.3, 2.05), (-0.05, 1.32),
           (-0.35, 2.05), (-0.55, 1.3), (-1.0, 1.85), (-0.95, 1.05), (-1.55, 1.3),
           (-1.02, 0.55), (-0.4, 0.98), (0.25, 1.0)]
    _fill_head_shape(ctx, sk, pts, look.hair)
    for x0, x1 in ((0.3, 0.28), (-0.35, -0.32), (-0.95, -0.9)):
        line(ctx, [head_point(sk, x0, 1.85), head_point(sk, x1 + 0.05, 1.15)], 1.2, OUTLINE)


def cap(ctx, sk, look):
    dome = [(0.98, 0.3), (0.85, 0.85), (0.3, 1.18), (-0.45, 1.12), (-0.95, 0.7),
            (-1.05, 0.25)]
    _fill_head_shape(ctx, sk, dome, 0.96)
    brim = [(0.6, 0.28), (1.85, 0.18), (1.9, 0.36), (0.7, 0.55)]
    _fill_head_shape(ctx, sk, brim, 0.9)
    a, b = head_point(sk, 0.2, 1.18), head_point(sk, 0.0, 0.35)
    line(ctx, [a, b], 1.2, OUTLINE)


def cowboy_hat(ctx, sk, look):
    crown = [(0.75, 0.55), (0.8, 1.45), (0.35, 1.75), (0.0, 1.55), (-0.35, 1.75),
             (-0.8, 1.45), (-0.85, 0.55)]
    _fill_head_shape(ctx, sk, crown, 0.95)
    brim = [(-1.8, 0.75), (-1.6, 0.45), (-0.9, 0.5), (0.0, 0.45), (1.3, 0.48),
            (1.9, 0.75), (1.45, 0.72), (0.0, 0.7), (-1.2, 0.68)]
    _fill_head_shape(ctx, sk, brim, 1.0)
    line(ctx, [head_point(sk, 0.8, 0.8), head_point(sk, -0.85, 0.8)], 2.5, 0.55)


def afro(ctx, sk, look):
    c = head_point(sk, -0.3, 0.55)
    r = sk.build.head * 1.42
    circle(ctx, c, r, look.hair)
    for ang in range(0, 360, 40):
        p = _add(c, _rotate((r * 0.95, 0), ang))
        circle(ctx, p, r * 0.28, look.hair, outlined=False)


def sunglasses(ctx, sk, look):
    pts = [(1.02, 0.38), (1.05, 0.05), (0.75, -0.05), (0.35, 0.0), (0.2, 0.35)]
    _fill_head_shape(ctx, sk, pts, 0.25, outlined=False)
    line(ctx, [head_point(sk, 0.25, 0.3), head_point(sk, -0.75, 0.35)], 1.6, 0.35)


def long_hair_back(ctx, sk, look):
    top = head_point(sk, -0.1, 0.9)
    pts = _curve_pts(top, sk.pose.hair + 25, 58 * sk.build.scale, -25, 8)
    _tapered_strand(ctx, pts, 22 * sk.build.scale, 12 * sk.build.scale, look.hair)


def long_hair(ctx, sk, look):
    pts = [(1.0, 0.4), (0.85, 0.9), (0.2, 1.18), (-0.6, 1.05), (-1.12, 0.4),
           (-1.2, -0.6), (-0.7, -0.9), (-0.5, 0.0), (0.3, 0.6), (0.95, 0.25),
           (1.05, -0.05)]
    _fill_head_shape(ctx, sk, pts, look.hair)


def ponytail(ctx, sk, look):
    root = head_point(sk, -0.85, 0.75)
    s = sk.build.scale
    pts = _curve_pts(root, sk.pose.hair + 40, 50 * s, -30, 8)
    _tapered_strand(ctx, pts, 11 * s, 4 * s, look.hair)
    circle(ctx, root, 4 * s, 0.5)


def braid(ctx, sk, look):
    root = head_point(sk, -0.9, 0.2)
    s = sk.build.scale
    pts = _curve_pts(root, sk.pose.hair - 15, 62 * s, 10, 9)
    for i, p in enumerate(pts[:-1]):
        circle(ctx, p, (6.0 - i * 0.35) * s, look.hair)
    tip = pts[-1]
    line(ctx, [pts[-2], tip], 3 * s, 0.6)


def topknot(ctx, sk, look):
    circle(ctx, head_point(sk, -0.35, 1.15), sk.build.head * 0.42, look.hair)


# -- clothes -------------------------------------------------------------------

def gi_belt(ctx, sk, look):
    up, across = torso_frame(sk)
    s = sk.build.scale
    c = _add(sk["hip"], _mul(up, 9 * s))
    w = sk.build.waist_w / 2 + 1
    a, b = _add(c, _mul(across, -w)), _add(c, _mul(across, w))
    line(ctx, [a, b], 5 * s, 0.5)
    knot = _add(c, _mul(across, w * 0.5))
    for off in (-8, 10):
        end = _add(knot, _rotate(_mul(up, -16 * s), off))
        line(ctx, [knot, end], 3.5 * s, 0.5)


def gi_collar(ctx, sk, look):
    up, across = torso_frame(sk)
    s = sk.build.scale
    top = _add(sk["neck"], _mul(across, 4 * s))
    low = _add(sk["hip"], _mul(up, 20 * s))
    low = _add(low, _mul(across, sk.build.waist_w * 0.3))
    line(ctx, [top, low], 1.6, OUTLINE)


def frog_buttons(ctx, sk, look):
    up, across = torso_frame(sk)
    s = sk.build.scale
    for i in range(3):
        c = _add(sk["neck"], _mul(up, -(10 + 12 * i) * s))
        c = _add(c, _mul(across, sk.build.shoulder_w * 0.28))
        line(ctx, [_add(c, _mul(across, -4 * s)), _add(c, _mul(across, 4 * s))], 2.2, 0.45)


def skirt(ctx, sk, look):
    """A pleated skirt whose hem follows the thighs, though never far from
    hanging down."""
    up, across = torso_frame(sk)
    s = sk.build.scale
    waist = _add(sk["hip"], _mul(up, 8 * s))
    w = sk.build.waist_w / 2 + 2
    hem = []
    for side, out in (("f", 1), ("b", -1)):
        d = unit(_sub(sk["knee_" + side], sk["hip"]))
        ang = math.degrees(math.atan2(d[1], d[0]))
        ang = max(-90 - 38, min(-90 + 38, ang if ang < 90 else ang - 360))
        d = (math.cos(math.radians(ang)), math.sin(math.radians(ang)))
        edge = _add(sk["hip"], _mul(d, 34 * s))
        hem.append(_add(edge, (out * 9 * s, 0)))
    pts = [_add(waist, _mul(across, w)), hem[0], hem[1], _add(waist, _mul(across, -w))]
    polygon(ctx, pts, 0.95, round_w=4)
    for k in (0.3, 0.65):
        a = _add(_mul(pts[0], 1 - k), _mul(pts[3], k))
        b = _add(_mul(hem[0], 1 - k), _mul(hem[1], k))
        line(ctx, [a, b], 1.2, 0.6)


def holster(ctx, sk, look):
    up, across = torso_frame(sk)
    s = sk.build.scale
    belt_c = _add(sk["hip"], _mul(up, 7 * s))
    w = sk.build.waist_w / 2 + 1
    line(ctx, [_add(belt_c, _mul(across, -w)), _add(belt_c, _mul(across, w))], 4 * s, 0.55)
    top = _add(sk["hip"], _mul(across, -2 * s))
    bot = _add(top, _mul(up, -20 * s))
    outlined_line(ctx, [top, bot], 8 * s, 0.7)


def trunks(ctx, sk, look):
    """A waistband line: the bare-legged fighters wear trunks."""
    up, across = torso_frame(sk)
    s = sk.build.scale
    c = _add(sk["hip"], _mul(up, 8 * s))
    w = sk.build.waist_w / 2 + 1
    line(ctx, [_add(c, _mul(across, -w)), _add(c, _mul(across, w))], 3.5 * s, 0.6)


def wrist_tape(ctx, sk, look):
    for side in ("f", "b"):
        w, e = sk["wrist_" + side], sk["elbow_" + side]
        d = unit(_sub(w, e))
        a = _add(w, _mul(d, -6))
        n = _rotate(d, 90)
        line(ctx, [_add(a, _mul(n, 5)), _add(a, _mul(n, -5))], 2.0, 0.55)


def glove_cuffs(ctx, sk, look):
    w, e = sk["wrist_f"], sk["elbow_f"]
    d = unit(_sub(w, e))
    n = _rotate(d, 90)
    a = _add(w, _mul(d, -2))
    line(ctx, [_add(a, _mul(n, 7)), _add(a, _mul(n, -7))], 2.0, 0.5)
    c = _add(w, _mul(d, 3 * sk.build.scale))
    thumb = _add(c, _mul(_rotate(d, 70), look.fist_r * 0.65))
    ctx.arc(thumb[0], thumb[1], look.fist_r * 0.35, 0, 2 * math.pi)
    grey(ctx, OUTLINE)
    ctx.set_line_width(1.3)
    ctx.stroke()


# -- props ---------------------------------------------------------------------

def _prop_dir(sk, side="f"):
    if sk.pose.prop is not None:
        a = math.radians(sk.pose.prop)
        return (math.cos(a), math.sin(a))
    return unit(_sub(sk["wrist_" + side], sk["elbow_" + side]))


def _bat_grip(sk):
    return _add(sk["wrist_f"], _mul(unit(_sub(sk["wrist_f"], sk["elbow_f"])), 3 * sk.build.scale))


def bat_tip(sk):
    """Centre of the round end of a held bat."""
    return _add(_bat_grip(sk), _mul(_prop_dir(sk), 58 * sk.build.scale))


def bat(ctx, sk, look):
    """A baseball bat: knob, thin handle, barrel widening to a round end."""
    s = sk.build.scale
    d = _prop_dir(sk)
    n = _rotate(d, 90)
    grip = _bat_grip(sk)
    knob = _add(grip, _mul(d, -9 * s))
    handle_end = _add(grip, _mul(d, 16 * s))
    tip = bat_tip(sk)
    pts = []
    for p, hw in ((knob, 2.6), (handle_end, 2.8), (tip, 6.8)):
        pts.append(_add(p, _mul(n, hw * s)))
    for p, hw in ((tip, 6.8), (handle_end, 2.8), (knob, 2.6)):
        pts.append(_add(p, _mul(n, -hw * s)))
    polygon(ctx, pts, 0.95, round_w=2)
    circle(ctx, tip, 6.6 * s, 0.95, outlined=False)
    ctx.arc(tip[0], tip[1], 6.6 * s + 1.0, 0, 2 * math.pi)
    ctx.set_line_width(1.6)
    grey(ctx, OUTLINE)
    ctx.stroke()
    circle(ctx, tip, 5.6 * s, 0.95, outlined=False)
    circle(ctx, knob, 4.2 * s, 0.9)


def spear(ctx, sk, look):
    s = sk.build.scale
    d = _prop_dir(sk)
    grip = sk["wrist_f"]
    butt = _add(grip, _mul(d, -38 * s))
    head = _add(grip, _mul(d, 62 * s))
    tip = _add(head, _mul(d, 30 * s))
    outlined_line(ctx, [butt, head], 4.5 * s, 0.85)
    n = _rotate(d, 90)
    blade = [head, _add(_add(head, _mul(d, 8 * s)), _mul(n, 6 * s)), tip,
             _add(_add(head, _mul(d, 8 * s)), _mul(n, -4 * s))]
    polygon(ctx, blade, 1.0, round_w=1.5)
    line(ctx, [_add(head, _mul(n, 7 * s)), _add(head, _mul(n, -7 * s))], 3 * s, 0.6)


def gun(ctx, sk, look):
    """A long-barrelled revolver held in the front hand."""
    s = sk.build.scale
    d = _prop_dir(sk)
    n = _rotate(d, 90)
    grip = sk["wrist_f"]
    base = _add(grip, _mul(d, 3 * s))
    barrel0 = _add(base, _mul(n, 4 * s))
    muzzle_ = _add(barrel0, _mul(d, 30 * s))
    handle = _add(base, _mul(_add(_mul(d, -6), _mul(n, -11)), s))
    outlined_line(ctx, [_add(base, _mul(n, 2 * s)), handle], 6.5 * s, 0.8)
    outlined_line(ctx, [barrel0, muzzle_], 6.5 * s, 0.97)
    cyl = _add(barrel0, _mul(_add(_mul(d, 7), _mul(n, -1)), s))
    circle(ctx, cyl, 5.5 * s, 0.88)
    line(ctx, [_add(cyl, _mul(d, -4 * s)), _add(cyl, _mul(d, 4 * s))], 1.2, OUTLINE)


def muzzle(sk):
    """Where a held gun's shot comes out."""
    s = sk.build.scale
    d = _prop_dir(sk)
    n = _rotate(d, 90)
    return _add(_add(sk["wrist_f"], _mul(d, 36 * s)), _mul(n, 4 * s)), d

