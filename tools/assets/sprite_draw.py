"""Cairo drawing of one fighter figure from a solved skeleton.

Pictures are subtracted from the screen in the game, so "ink" is light: white
is the full player colour, greys give paler colour and black nothing. Each
body part is filled in its own grey and ringed by a thin mid-grey line so that
overlapping limbs stay readable; the ring is removed again along the outer
silhouette (see `soften_rim`) so the figure's edge stays strong.
"""
import math
from dataclasses import dataclass

import cairo
import numpy as np
from PIL import Image, ImageFilter

from sprite_skeleton import Build, solve, _add, _sub, _mul, _len, _rotate

OUTLINE = 0.40      # grey of the separating lines
OUTLINE_W = 1.6     # their width on each side of a part
BACK = 0.80         # the far arm and leg are drawn this much darker (paler in game)


@dataclass(frozen=True)
class Look:
    """How one character is dressed: body build, greys per body area, traits."""
    build: Build = Build()
    skin: float = 0.86
    top: float = 1.0          # torso
    sleeve: float = 0.86      # upper arm
    cuff: float = 0.86        # forearm
    pants: float = 0.93       # thigh
    shin: float = 0.93
    shoe: float = 0.75
    hair: float = 0.74
    glove: float = None       # grey of the fists when gloved (None: skin)
    fist_r: float = 7.0
    traits: tuple = ()        # (layer, drawer) pairs, see draw_figure


def grey(ctx, g, a=1.0):
    ctx.set_source_rgba(g, g, g, a)


def line(ctx, pts, width, g, cap=cairo.LINE_CAP_ROUND):
    ctx.set_line_width(width)
    ctx.set_line_cap(cap)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    grey(ctx, g)
    ctx.stroke()


def outlined_line(ctx, pts, width, g):
    line(ctx, pts, width + 2 * OUTLINE_W, OUTLINE)
    line(ctx, pts, width, g)


def circle(ctx, c, r, g, outlined=True):
    if outlined:
        ctx.arc(c[0], c[1], r + OUTLINE_W, 0, 2 * math.pi)
        grey(ctx, OUTLINE)
        ctx.fill()
    ctx.arc(c[0], c[1], r, 0, 2 * math.pi)
    grey(ctx, g)
    ctx.fill()


def polygon(ctx, pts, g, outlined=True, round_w=6.0, shade=None):
    """Filled polygon with rounded corners (a stroke of round_w around it)."""
    def path():
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.close_path()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    if outlined:
        path()
        ctx.set_line_width(round_w + 2 * OUTLINE_W)
        grey(ctx, OUTLINE)
        ctx.stroke()
    path()
    if shade:
        shading(ctx, shade[0], shade[1], shade[2], g)
    else:
        grey(ctx, g)
    ctx.fill_preserve()
    ctx.set_line_width(round_w)
    ctx.stroke()


LIGHT = (0.45, 0.89)  # light comes from the front and above
SHADE = 0.80          # grey factor on the side turned away from it


def shading(ctx, centre, across, half_w, g):
    """A source that is g on the lit side of `across` and darker on the other."""
    n = across if across[0] * LIGHT[0] + across[1] * LIGHT[1] >= 0 else (-across[0], -across[1])
    lit = _add(centre, _mul(n, half_w))
    dark = _add(centre, _mul(n, -half_w))
    grad = cairo.LinearGradient(lit[0], lit[1], dark[0], dark[1])
    grad.add_color_stop_rgb(0.0, g, g, g)
    grad.add_color_stop_rgb(0.45, g, g, g)
    grad.add_color_stop_rgb(1.0, g * SHADE, g * SHADE, g * SHADE)
    ctx.set_source(grad)


def shaded_line(ctx, a, b, w, g):
    ctx.set_line_width(w)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.move_to(*a)
    ctx.line_to(*b)
    shading(ctx, _mul(_add(a, b), 0.5), _rotate(unit(_sub(b, a)), 90), w / 2, g)
    ctx.stroke()


TAPER = 0.78   # a limb segment's far end is this much thinner than its root


def _capsule(ctx, a, b, wa, wb):
    """Path of a segment that narrows from width wa at a to wb at b, with
    round ends."""
    d = unit(_sub(b, a))
    ang = math.atan2(d[1], d[0])
    ctx.new_sub_path()
    ctx.arc(b[0], b[1], wb / 2, ang - math.pi / 2, ang + math.pi / 2)
    ctx.arc(a[0], a[1], wa / 2, ang + math.pi / 2, ang + 3 * math.pi / 2)
    ctx.close_path()


def tapered(ctx, a, b, wa, wb, g):
    _capsule(ctx, a, b, wa, wb)
    shading(ctx, _mul(_add(a, b), 0.5), _rotate(unit(_sub(b, a)), 90), max(wa, wb) / 2, g)
    ctx.fill()


def limb(ctx, a, b, c, w1, w2, g1, g2):
    """Two segments, each tapering from its root: thigh and shin, upper arm
    and forearm."""
    ol = 2 * OUTLINE_W
    _capsule(ctx, a, b, w1 + ol, w1 * TAPER + ol)
    _capsule(ctx, b, c, w2 + ol, w2 * TAPER + ol)
    grey(ctx, OUTLINE)
    ctx.fill()
    tapered(ctx, a, b, w1, w1 * TAPER, g1)
    tapered(ctx, b, c, w2, w2 * TAPER, g2)


def unit(v):
    n = max(_len(v), 1e-6)
    return (v[0] / n, v[1] / n)


def torso_frame(sk):
    up = unit(_sub(sk["neck"], sk["hip"]))
    return up, _rotate(up, -90)


# -- the body parts ---------------------------------------------------------

def draw_arm(ctx, sk, look, side, k):
    b = sk.build
    limb(ctx, sk["sh_" + side], sk["elbow_" + side], sk["wrist_" + side],
         b.upper_arm_w, b.forearm_w, look.sleeve * k, look.cuff * k)


def draw_hand(ctx, sk, look, side, k):
    shape = sk.pose.fhs if side == "f" else sk.pose.bhs
    wrist, elbow = sk["wrist_" + side], sk["elbow_" + side]
    d = unit(_sub(wrist, elbow))
    s = sk.build.scale
    if shape == "open":
        tip = _add(wrist, _mul(d, 12 * s))
        thumb = _add(wrist, _mul(_rotate(d, 55), 8 * s))
        outlined_line(ctx, [wrist, thumb], 4.5 * s, look.skin * k)
        outlined_line(ctx, [wrist, tip], 9.5 * s, look.skin * k)
        line(ctx, [wrist, thumb], 4.5 * s, look.skin * k)
    else:
        g = look.skin if look.glove is None else look.glove
        circle(ctx, _add(wrist, _mul(d, 3 * s)), look.fist_r * s, g * k)


def draw_leg(ctx, sk, look, side, k):
    b = sk.build
    limb(ctx, sk["hip_" + side], sk["knee_" + side], sk["ankle_" + side],
         b.thigh_w, b.shin_w, look.pants * k, look.shin * k)
    outlined_line(ctx, [sk["ankle_" + side], sk["toe_" + side]], 8 * b.scale,
                  look.shoe * k)


def draw_torso(ctx, sk, look):
    b = sk.build
    up, across = torso_frame(sk)
    hip, sh = sk["hip"], sk["shoulder"]
    circle(ctx, hip, b.waist_w / 2 + 1.5, look.pants)
    hw, sw = b.waist_w / 2 - 3, b.shoulder_w / 2 - 3
    low = _add(hip, _mul(up, 2))
    chest = _add(hip, _mul(_sub(sh, hip), 0.68))
    belly = _add(hip, _mul(_sub(sh, hip), 0.3))
    polygon(ctx, [_add(low, _mul(across, hw)), _add(belly, _mul(across, hw * 1.02)),
                  _add(chest, _mul(across, sw * 1.05)), _add(sh, _mul(across, sw * 0.92)),
                  _add(sk["neck"], _mul(across, sw * 0.55)),
                  _add(sk["neck"], _mul(across, -sw * 0.8)),
                  _add(sh, _mul(across, -sw)), _add(chest, _mul(across, -sw * 0.92)),
                  _add(belly, _mul(across, -hw * 0.95)), _add(low, _mul(across, -hw))],
            look.top, shade=(_mul(_add(hip, sh), 0.5), across, sw + 3))


def draw_head(ctx, sk, look):
    b = sk.build
    s = b.scale
    up, _ = torso_frame(sk)
    neck_top = _add(sk["neck"], _mul(up, 4 * s))
    outlined_line(ctx, [sk["neck"], neck_top], 10 * s, look.skin)
    c = sk["head"]
    ctx.save()
    ctx.translate(*c)
    ctx.rotate(math.radians(sk.head_angle))
    r = b.head
    for rr, g in ((r + OUTLINE_W, OUTLINE), (r, look.skin)):
        ctx.save()
        ctx.scale(0.94, 1.06)
        ctx.arc(0, 0, rr, 0, 2 * math.pi)
        ctx.restore()
        grey(ctx, g)
        if g != OUTLINE:
            lit = cairo.RadialGradient(r * 0.3, r * 0.35, 0, r * 0.3, r * 0.35, r * 1.6)
            lit.add_color_stop_rgb(0.0, g, g, g)
            lit.add_color_stop_rgb(0.55, g, g, g)
            lit.add_color_stop_rgb(1.0, g * SHADE, g * SHADE, g * SHADE)
            ctx.set_source(lit)
        ctx.fill()
    # nose and chin give the face its direction
    ctx.move_to(r * 0.80, r * 0.05)
    ctx.line_to(r * 1.12, -r * 0.22)
    ctx.line_to(r * 0.82, -r * 0.38)
    ctx.close_path()
    grey(ctx, look.skin)
    ctx.fill()
    # eye
    grey(ctx, 0.35)
    ctx.arc(r * 0.52, r * 0.12, 1.7 * s, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


def head_point(sk, x, y):
    """A point given in head units (x forward, y up) in world space."""
    r = sk.build.head
    return _add(sk["head"], _rotate((x * r, y * r), sk.head_angle))


# -- the whole figure -------------------------------------------------------

def draw_figure(ctx, pose, look):
    """Draws the figure of `look` in `pose`, back parts first, with the look's
    trait drawers at their layers; returns the skeleton."""
    sk = solve(pose, look.build)

    def layer(name):
        for where, fn in look.traits:
            if where == name:
                fn(ctx, sk, look)

    layer("behind")
    draw_arm(ctx, sk, look, "b", BACK)
    layer("prop_b")
    draw_hand(ctx, sk, look, "b", BACK)
    draw_leg(ctx, sk, look, "b", BACK)
    draw_leg(ctx, sk, look, "f", 1.0)
    draw_torso(ctx, sk, look)
    layer("body")
    layer("hair_back")
    draw_head(ctx, sk, look)
    layer("head")
    draw_arm(ctx, sk, look, "f", 1.0)
    layer("prop_f")
    draw_hand(ctx, sk, look, "f", 1.0)
    layer("front")
    return sk


# -- surfaces and post-processing ---------------------------------------------

def new_surface(w, h):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    return surf


def world_context(surf, origin_x, ground_y):
    """A context whose units are the figure's: origin on the ground, y up."""
    ctx = cairo.Context(surf)
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    ctx.translate(origin_x, ground_y)
    ctx.scale(1, -1)
    return ctx


def to_array(surf):
    """Straight (not premultiplied) grey and alpha, floats 0..1."""
    surf.flush()
    h, w, stride = surf.get_height(), surf.get_width(), surf.get_stride()
    buf = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(h, stride // 4, 4)[:, :w]
    a = buf[..., 3].astype(np.float64) / 255.0
    g = buf[..., 1].astype(np.float64) / 255.0   # any channel: greys only
    with np.errstate(divide="ignore", invalid="ignore"):
        grey_ = np.where(a > 0, g / np.maximum(a, 1e-9), 0.0)
    return np.clip(grey_, 0, 1), a


def from_array(g, a):
    h, w = g.shape
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    stride = surf.get_stride()
    buf = np.zeros((h, stride // 4, 4), dtype=np.uint8)
    pm = np.round(g * a * 255).astype(np.uint8)
    buf[:, :w, 0] = pm
    buf[:, :w, 1] = pm
    buf[:, :w, 2] = pm
    buf[:, :w, 3] = np.round(a * 255).astype(np.uint8)
    surf.get_data()[:] = buf.tobytes()
    surf.mark_dirty()
    return surf


def soften_rim(surf):
    """Replaces the separating lines on the figure's outer edge by the grey of
    the part beside them, so the silhouette keeps its full strength."""
    g, a = to_array(surf)
    ai = Image.fromarray(np.round(a * 255).astype(np.uint8))
    inner = np.asarray(ai.filter(ImageFilter.MinFilter(5)), dtype=np.float64) / 255.0
    gi = Image.fromarray(np.round(g * 255).astype(np.uint8))
    near = np.asarray(gi.filter(ImageFilter.MaxFilter(5)), dtype=np.float64) / 255.0
    g2 = g * inner + near * (1 - inner)
    return from_array(g2, a)


def save_png(surf, path):
    g, a = to_array(surf)
    h, w = g.shape
    rgba = np.zeros((h, w, 4), dtype=np.uint8)
    v = np.round(g * 255).astype(np.uint8)
    alpha = np.round(a * 255).astype(np.uint8)
    v[alpha == 0] = 0
    rgba[..., 0] = v
    rgba[..., 1] = v
    rgba[..., 2] = v
    rgba[..., 3] = alpha
    Image.fromarray(rgba, "RGBA").save(path, format="PNG", optimize=True)
