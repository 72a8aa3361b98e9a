"""Shared canvas, colour and drawing helpers of the stage pictures.

A stage picture covers the battle field below the top band: 800 by 450
pixels, drawn at y 75 of the screen. The fighters are subtracted from it
(player 1 in red, player 2 in blue) with their feet on its bottom row, so the
pictures stay light and muted, quiet where the fighters stand, with a clear
floor line near the bottom.
"""
import math

import cairo
import numpy
from PIL import Image

WIDTH = 800
HEIGHT = 450


def canvas():
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH, HEIGHT)
    ctx = cairo.Context(surface)
    ctx.set_antialias(cairo.ANTIALIAS_GOOD)
    return surface, ctx


def save_png(surface, path):
    """Writes the picture as opaque 8-bit RGB, the same bytes on every run."""
    surface.flush()
    stride = surface.get_stride()
    bgrx = numpy.frombuffer(surface.get_data(), dtype=numpy.uint8)
    bgrx = bgrx.reshape(HEIGHT, stride // 4, 4)[:, :WIDTH]
    rgb = numpy.ascontiguousarray(bgrx[:, :, 2::-1])
    Image.fromarray(rgb, "RGB").save(path, optimize=True)


def colour(value):
    """0xRRGGBB to cairo's 0..1 channels."""
    return ((value >> 16) & 255) / 255.0, ((value >> 8) & 255) / 255.0, (value & 255) / 255.0


def mix(a, b, t):
    """Colour between 0xRRGGBB a (t 0) and b (t 1)."""
    out = 0
    for shift in (16, 8, 0):
        ca, cb = (a >> shift) & 255, (b >> shift) & 255
        out |= int(round(ca + (cb - ca) * t)) << shift
    return out


def set_colour(ctx, value, alpha=1.0):
    ctx.set_source_rgba(*colour(value), alpha)


def vertical_gradient(y0, y1, stops):
    """Linear gradient from y0 to y1; stops are (offset 0..1, 0xRRGGBB)."""
    gradient = cairo.LinearGradient(0, y0, 0, y1)
    for offset, value in stops:
        gradient.add_color_stop_rgb(offset, *colour(value))
    return gradient


def fill_rect(ctx, x, y, w, h, value, alpha=1.0):
    set_colour(ctx, value, alpha)
    ctx.rectangle(x, y, w, h)
    ctx.fill()


def fill_gradient_rect(ctx, x, y, w, h, stops):
    ctx.set_source(vertical_gradient(y, y + h, stops))
    ctx.rectangle(x, y, w, h)
    ctx.fill()


def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def line(ctx, x0, y0, x1, y1, value, width, alpha=1.0):
    set_colour(ctx, value, alpha)
    ctx.set_line_width(width)
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    ctx.stroke()


def floor_line(ctx, y, value, height=3):
    """The edge where the back of the stage meets its floor, across the whole picture."""
    fill_rect(ctx, 0, y, WIDTH, height, value)


def soft_shadow(ctx, y, height, value, alpha):
    """A shade under the floor line that fades downwards."""
    gradient = cairo.LinearGradient(0, y, 0, y + height)
    gradient.add_color_stop_rgba(0, *colour(value), alpha)
    gradient.add_color_stop_rgba(1, *colour(value), 0)
    ctx.set_source(gradient)
    ctx.rectangle(0, y, WIDTH, height)
    ctx.fill()
