#!/usr/bin/python3
"""Builds the game's pixel font, font/FAMania/FAMania2.6.TTF, from font_glyphs.

Usage: /usr/bin/python3 tools/assets/font.py [DATA_FOLDER]   (default: the repo's data/)

The game sizes its fonts by character height, ascent plus descent without
leading, and draws them without antialiasing. An em of eight pixels, equal to
ascent plus descent, makes a font pixel exactly 2, 5 and 10 screen pixels at
the sizes 16, 40 and 80 (2.5 at 20). Every glyph advances one em, so texts
line up in columns the way the game's screens place them.
"""
import os
import sys

from fontTools.agl import UV2AGL
from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import timestampFromString
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib.tables.O_S_2f_2 import Panose

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from font_glyphs import GLYPHS  # noqa: E402
from font_outline import glyph_contours  # noqa: E402

FAMILY = "FAMania"
STYLE = "Regular"
VERSION = "Version 2.600"
REVISION = 2.6
FONT_PATH = os.path.join("font", "FAMania", "FAMania2.6.TTF")
# No build time in the file: rebuilding gives the same bytes.
FIXED_TIME = timestampFromString("Mon Jan  1 00:00:00 2024")

PIXEL = 128                    # font units per pixel
CELL = 8                       # pixels per em, across and down
EM = PIXEL * CELL
ASCENT = 7 * PIXEL             # glyph rows 0..6 stand on the baseline
DESCENT = 1 * PIXEL            # row 7 hangs below it
X_HEIGHT = 5 * PIXEL
GLYPH_LEFT = 1 * PIXEL         # the table's seven columns start after the letter gap

PANOSE_FIELDS = ("bFamilyType", "bSerifStyle", "bWeight", "bProportion", "bContrast",
                 "bStrokeVariation", "bArmStyle", "bLetterForm", "bMidline", "bXHeight")

NOTDEF = ["#######",
          "#.....#",
          "#.....#",
          "#.....#",
          "#.....#",
          "#.....#",
          "#######",
          "......."]


def glyph_name(char):
    return UV2AGL.get(ord(char), "uni%04X" % ord(char))


def draw_glyph(rows):
    pen = TTGlyphPen(None)
    for contour in glyph_contours(rows, PIXEL, GLYPH_LEFT, ASCENT):
        pen.moveTo(contour[0])
        for point in contour[1:]:
            pen.lineTo(point)
        pen.closePath()
    return pen.glyph()


def check_table():
    for char, rows in GLYPHS.items():
        if len(rows) != CELL or any(len(row) != CELL - 1 or set(row) - set("#.") for row in rows):
            raise ValueError("glyph %r is not %d rows of %d pixels" % (char, CELL, CELL - 1))


def build_font():
    check_table()
    chars = sorted(GLYPHS, key=ord)
    order = [".notdef"] + [glyph_name(c) for c in chars]
    glyphs = {".notdef": draw_glyph(NOTDEF)}
    glyphs.update((glyph_name(c), draw_glyph(GLYPHS[c])) for c in chars)

    fb = FontBuilder(EM, isTTF=True)
    fb.updateHead(created=FIXED_TIME, modified=FIXED_TIME, fontRevision=REVISION,
                  lowestRecPPEM=CELL, flags=0x000B)  # integer ppem: crisp pixel edges
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({ord(c): glyph_name(c) for c in chars})
    fb.setupGlyf(glyphs)
    glyf = fb.font["glyf"]
    fb.setupHorizontalMetrics({name: (EM, getattr(glyf[name], "xMin", 0)) for name in order})
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT, lineGap=0)
    fb.setupNameTable({
        "copyright": "Drawn for ZORVAN PELTIK DRUMASH",
        "familyName": FAMILY,
        "styleName": STYLE,
        "uniqueFontIdentifier": "%s %s %s" % (FAMILY, STYLE, VERSION),
        "fullName": FAMILY,
        "version": VERSION,
        "psName": "%s-%s" % (FAMILY, STYLE),
        "typographicFamily": FAMILY,
        "typographicSubfamily": STYLE,
    })
    fb.setupOS2(
        version=4,
        xAvgCharWidth=EM,
        usWeightClass=400,
        ulCodePageRange1=1,           # Latin 1
        fsType=0,
        achVendID="NONE",
        fsSelection=0x0040 | 0x0080,   # REGULAR, USE_TYPO_METRICS
        sTypoAscender=ASCENT,
        sTypoDescender=-DESCENT,
        sTypoLineGap=0,
        usWinAscent=ASCENT,
        usWinDescent=DESCENT,
        sxHeight=X_HEIGHT,
        sCapHeight=ASCENT,
        usDefaultChar=0,
        usBreakChar=0x20,
        usMaxContext=0,
        ySubscriptXSize=EM // 2, ySubscriptYSize=EM // 2, ySubscriptYOffset=PIXEL,
        ySuperscriptXSize=EM // 2, ySuperscriptYSize=EM // 2, ySuperscriptYOffset=4 * PIXEL,
        yStrikeoutSize=PIXEL, yStrikeoutPosition=3 * PIXEL,
        panose=_panose(),
    )
    fb.setupPost(isFixedPitch=1, underlinePosition=-PIXEL // 2, underlineThickness=PIXEL)
    return fb.font


def _panose():
    panose = Panose()
    for field in PANOSE_FIELDS:
        setattr(panose, field, 0)
    panose.bFamilyType = 2      # Latin text
    panose.bProportion = 9      # monospaced
    return panose


def main(argv):
    data = argv[1] if len(argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
    path = os.path.join(data, FONT_PATH)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    font = build_font()
    font.save(path)
    print("wrote %s (%d bytes, %d glyphs)" % (os.path.normpath(path), os.path.getsize(path),
                                                 len(font.getGlyphOrder())))


if __name__ == "__main__":
    main(sys.argv)
