"""Writes a tiny TrueType font for the platform tests.

Family "KitTestFace", 1000 units per em, ascent 800, descent 200. It has one
visible glyph: "I", a solid box from x 100 to 500 and from the baseline up
to the ascent, so its drawn height tells the point size that was chosen.
Usage: make_test_font.py OUTPUT.ttf
"""
import sys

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


builder = FontBuilder(1000, isTTF=True)
builder.setupGlyphOrder([".notdef", "I"])
builder.setupCharacterMap({ord("I"): "I"})
builder.setupGlyf({".notdef": TTGlyphPen(None).glyph(), "I": box(100, 0, 500, 800)})
builder.setupHorizontalMetrics({".notdef": (600, 0), "I": (600, 100)})
builder.setupHorizontalHeader(ascent=800, descent=-200)
builder.setupNameTable({"familyName": "KitTestFace", "styleName": "Regular"})
builder.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200)
builder.setupPost()
builder.save(sys.argv[1])
