"""Writes a tiny TrueType font for the tests.

By default: family "KitTestFace", 1000 units per em, ascent 800, descent 200.
It has one visible glyph: "I", a solid box from x 100 to 500 and from the
baseline up to the ascent, so its drawn height tells the point size that was
chosen. Options change the family, the units per em, the ascent and descent
(in both the hhea and the OS/2 tables) and the height of the "I", so that
faces a loader must refuse can be made on the spot.
Usage: make_test_font.py OUTPUT.ttf [--family NAME] [--units-per-em N]
                         [--ascent A] [--descent D] [--glyph-height H]
"""
import argparse

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen


def box(x1, y1, x2, y2):
    pen = TTGlyphPen(None)
    pen.moveTo((x1, y1))
    pen.lineTo((x1, y2))
    pen.lineTo((x2, y2))
    pen.lineTo((x2, y1))
    pen.closePath()
    return pen.glyph()


parser = argparse.ArgumentParser()
parser.add_argument("output")
parser.add_argument("--family", default="KitTestFace")
parser.add_argument("--units-per-em", type=int, default=1000)
parser.add_argument("--ascent", type=int, default=800)
parser.add_argument("--descent", type=int, default=200)
parser.add_argument("--glyph-height", type=int)
args = parser.parse_args()
glyph_height = args.ascent if args.glyph_height is None else args.glyph_height

builder = FontBuilder(args.units_per_em, isTTF=True)
builder.setupGlyphOrder([".notdef", "I"])
builder.setupCharacterMap({ord("I"): "I"})
builder.setupGlyf({".notdef": TTGlyphPen(None).glyph(), "I": box(100, 0, 500, glyph_height)})
builder.setupHorizontalMetrics({".notdef": (600, 0), "I": (600, 100)})
builder.setupHorizontalHeader(ascent=args.ascent, descent=-args.descent)
builder.setupNameTable({"familyName": args.family, "styleName": "Regular"})
builder.setupOS2(sTypoAscender=args.ascent, sTypoDescender=-args.descent, usWinAscent=args.ascent,
                 usWinDescent=args.descent)
builder.setupPost()
builder.save(args.output)
