#!/usr/bin/python3
"""Judges a screenshot of the running game: does it show the named screen?

    screen_check.py SHOT.png CHECK [--at X,Y] [--stage PICTURE.png] [--ref SHOT.png]
    screen_check.py --serve

SHOT is a capture of the whole X screen; --at gives the top-left corner of the
game's 800x600 window on it (for a windowed game). With --serve, each line
read is "DISPLAY SHOT.png CHECK [options]": the screen of that X display is
captured into SHOT.png and judged, and one verdict line is written back; this
spares the test a program start per screenshot. CHECK is one of:

  title     the ground (black bands, white field), no select grid and no
            select label
  select    the ground and the thirteen outlined grid cells
  previews  the select with a red preview for player 1 and a blue one for player 2
  decided   the select with player 1's name in player 1's colour
  stages    the stage phase: no grid, the phase's label at the top left
  stage     the stage phase showing the stage picture given by --stage
  battle    the ground, both full hit-point bars, a red fighter on player 1's
            cells and a blue one on player 2's
  timer     the battle's round timer no longer looks as in the screenshot
            given by --ref (taken in the same window): the fight is running
  hit2      the battle after player 2 took a hit and player 1 did not
  fullscreen  the 800x600 picture scaled to fill the screen with its aspect
            kept, black bars beside it; the picture itself must pass 'title'

Prints one line, "CHECK: yes" or "CHECK: no: why"; without --serve exits 0
when the screen matches and 1 when it does not.
"""
import argparse
import shlex
import sys

import numpy as np
from PIL import Image, ImageGrab

WIDTH, HEIGHT = 800, 600
FIELD_TOP, FIELD_BOTTOM = 75, 525          # rows of the white field: 75..524
GRID_TOP, GRID_BOTTOM = 392, 448           # the select's cells, bottom edge excluded
CELLS = 13

# Where each fighter stands at the start of a round (cells 0 and 3).
P1_BOX = (235, 315, 385, 525)              # x1, y1, x2, y2, right and bottom excluded
P2_BOX = (415, 315, 565, 525)
P1_BAR = (50, 100, 340, 135)               # full light bars
P2_BAR = (460, 100, 750, 135)
P1_BAR_COLOUR = (0xFF, 0x80, 0x80)
P2_BAR_COLOUR = (0x80, 0x80, 0xFF)
P1_NAME_BOX = (50, 140, 450, 185)          # the select's name of player 1, font 40
TIMER_BOX = (357, 90, 440, 135)            # the round timer's digits, font 40
LABEL_BOX = (10, 85, 200, 105)             # the select's phase label, font 20

ENOUGH_FIGURE = 400                        # pixels of a fighter's colour that make a figure


class Mismatch(Exception):
    pass


def expect(condition, why):
    if not condition:
        raise Mismatch(why)


def box(pixels, area):
    x1, y1, x2, y2 = area
    return pixels[y1:y2, x1:x2]


def is_colour(pixels, rgb):
    return np.all(pixels == np.array(rgb, dtype=pixels.dtype), axis=-1)


def black(pixels):
    return is_colour(pixels, (0, 0, 0))


def white(pixels):
    return is_colour(pixels, (255, 255, 255))


# A fighter is subtracted from the screen through a colour filter: player 1
# keeps only red, player 2 only blue, whatever pale stage lies under them.
def red(pixels):
    r, g, b = (pixels[..., i].astype(int) for i in range(3))
    return (r >= 150) & (g <= 90) & (b <= 90)


def blue(pixels):
    r, g, b = (pixels[..., i].astype(int) for i in range(3))
    return (b >= 150) & (r <= 90) & (g <= 90)


def check_ground(pixels):
    top = box(pixels, (0, 0, WIDTH, FIELD_TOP))
    bottom = box(pixels, (0, FIELD_BOTTOM, WIDTH, HEIGHT))
    expect(black(top).all(), f"top band not all black ({np.count_nonzero(~black(top))} other pixels)")
    expect(black(bottom).all(), f"bottom band not all black ({np.count_nonzero(~black(bottom))} other pixels)")
    edges = [(0, FIELD_TOP), (WIDTH - 1, FIELD_TOP), (0, FIELD_BOTTOM - 1), (WIDTH - 1, FIELD_BOTTOM - 1)]
    for x, y in edges:
        expect(not black(pixels[y, x]), f"field corner ({x},{y}) is black: bands too wide")


def white_share(pixels):
    return white(box(pixels, (0, FIELD_TOP, WIDTH, FIELD_BOTTOM))).mean()


def grid_cells_found(pixels):
    found = 0
    for i in range(CELLS):
        x1, x2 = 12 + 60 * i, 68 + 60 * i
        outline = np.concatenate([
            pixels[GRID_TOP, x1:x2], pixels[GRID_BOTTOM - 1, x1:x2],
            pixels[GRID_TOP:GRID_BOTTOM, x1], pixels[GRID_TOP:GRID_BOTTOM, x2 - 1]])
        inside = box(pixels, (x1 + 2, GRID_TOP + 2, x2 - 2, GRID_BOTTOM - 2))
        beside = pixels[GRID_TOP + 8:GRID_BOTTOM - 8, x2]   # the gap right of the cell
        # The 1P and 2P markers may cover a little of one cell's outline.
        if black(outline).mean() >= 0.85 and white(inside).mean() >= 0.3 and white(beside).all():
            found += 1
    return found


def label_pixels(pixels):
    return np.count_nonzero(black(box(pixels, LABEL_BOX)))


def check_title(pixels):
    check_ground(pixels)
    share = white_share(pixels)
    expect(share >= 0.85, f"field only {share:.0%} white")
    expect(grid_cells_found(pixels) == 0, "a select grid is shown")
    expect(label_pixels(pixels) == 0, "a label at the top left")


def check_select(pixels):
    check_ground(pixels)
    found = grid_cells_found(pixels)
    expect(found == CELLS, f"{found} of {CELLS} grid cells found")


def check_previews(pixels):
    check_select(pixels)
    field = box(pixels, (0, FIELD_TOP, WIDTH, GRID_TOP))
    reds, blues = np.count_nonzero(red(field)), np.count_nonzero(blue(field))
    expect(reds >= ENOUGH_FIGURE, f"no red preview ({reds} red pixels)")
    expect(blues >= ENOUGH_FIGURE, f"no blue preview ({blues} blue pixels)")


def check_decided(pixels):
    check_select(pixels)
    named = np.count_nonzero(is_colour(box(pixels, P1_NAME_BOX), P1_BAR_COLOUR))
    expect(named >= 200, f"player 1's name not in its colour ({named} pixels)")


def check_stages(pixels):
    check_ground(pixels)
    expect(grid_cells_found(pixels) == 0, "the select grid is still shown")
    expect(is_colour(box(pixels, P1_BAR), P1_BAR_COLOUR).mean() < 0.5, "hit-point bars are shown")
    expect(label_pixels(pixels) >= 100, f"no label at the top left ({label_pixels(pixels)} black pixels)")


def check_stage(pixels, picture):
    check_stages(pixels)
    stage = np.asarray(Image.open(picture).convert("RGB"))
    field = box(pixels, (0, FIELD_TOP, WIDTH, FIELD_BOTTOM))
    same = np.all(field == stage, axis=-1).mean()
    # The stage's name, its label and the arrows are drawn over the picture.
    expect(same >= 0.8, f"only {same:.0%} of the field matches {picture}")


def check_bar(pixels, area, colour, who):
    bar = box(pixels, area)
    share = is_colour(bar, colour).mean()
    expect(share >= 0.98, f"{who}'s hit-point bar is {share:.0%} full")


def check_fighters(pixels):
    p1 = box(pixels, P1_BOX)
    p2 = box(pixels, P2_BOX)
    expect(np.count_nonzero(red(p1)) >= ENOUGH_FIGURE,
           f"no red fighter on player 1's cells ({np.count_nonzero(red(p1))} red pixels)")
    expect(np.count_nonzero(blue(p2)) >= ENOUGH_FIGURE,
           f"no blue fighter on player 2's cells ({np.count_nonzero(blue(p2))} blue pixels)")
    expect(np.count_nonzero(blue(p1)) < ENOUGH_FIGURE // 4, "blue on player 1's cells")
    expect(np.count_nonzero(red(p2)) < ENOUGH_FIGURE // 4, "red on player 2's cells")


def check_battle(pixels):
    check_ground(pixels)
    for frame in [(48, 98), (341, 136), (458, 98), (751, 136)]:
        expect(black(pixels[frame[1], frame[0]]), f"hit-point bar frame missing at {frame}")
    check_bar(pixels, P1_BAR, P1_BAR_COLOUR, "player 1")
    check_bar(pixels, P2_BAR, P2_BAR_COLOUR, "player 2")
    check_fighters(pixels)


def check_timer(pixels, reference):
    check_ground(pixels)
    changed = np.any(box(pixels, TIMER_BOX) != box(reference, TIMER_BOX), axis=-1).mean()
    expect(changed >= 0.02, "the round timer has not moved")


def check_hit2(pixels):
    check_ground(pixels)
    check_bar(pixels, P1_BAR, P1_BAR_COLOUR, "player 1")
    # Player 2's bar empties from its right end, towards the middle.
    end = box(pixels, (740, 100, 750, 135))
    expect(not is_colour(end, P2_BAR_COLOUR).any(), "player 2's bar is still full")


def check_fullscreen(screen):
    height, width = screen.shape[:2]
    scale = min(width / WIDTH, height / HEIGHT)
    shown_w, shown_h = round(WIDTH * scale), round(HEIGHT * scale)
    left, top = (width - shown_w) // 2, (height - shown_h) // 2
    outside = np.ones((height, width), bool)
    outside[top:top + shown_h, left:left + shown_w] = False
    expect(black(screen)[outside].all(), "something is drawn outside the scaled picture")
    lit = np.argwhere(~black(screen))
    expect(len(lit) > 0, "the screen is black")
    (y1, x1), (y2, x2) = lit.min(axis=0), lit.max(axis=0)
    field_top, field_bottom = top + round(FIELD_TOP * scale), top + round(FIELD_BOTTOM * scale)
    expect(abs(x1 - left) <= 1 and abs(x2 + 1 - (left + shown_w)) <= 1,
           f"picture spans x {x1}..{x2}, expected {left}..{left + shown_w - 1}")
    expect(abs(y1 - field_top) <= 1 and abs(y2 + 1 - field_bottom) <= 1,
           f"white field spans y {y1}..{y2}, expected {field_top}..{field_bottom - 1}")
    # Scalers may leave the last column or row of the picture undrawn; judge
    # the picture as drawn.
    picture = Image.fromarray(screen[top:top + shown_h, x1:x2 + 1])
    check_title(np.asarray(picture.resize((WIDTH, HEIGHT), Image.NEAREST)))


CHECKS = {
    "title": check_title,
    "select": check_select,
    "previews": check_previews,
    "decided": check_decided,
    "stages": check_stages,
    "battle": check_battle,
    "hit2": check_hit2,
}


def window(screen, at):
    x, y = (int(v) for v in at.split(","))
    pixels = screen[y:y + HEIGHT, x:x + WIDTH]
    expect(pixels.shape[:2] == (HEIGHT, WIDTH), f"no 800x600 window at {x},{y}")
    return pixels


def judge(screen, args):
    """The verdict line for one screenshot."""
    check = args.check
    try:
        if check == "fullscreen":
            check_fullscreen(screen)
        elif check == "stage":
            check_stage(window(screen, args.at), args.stage)
        elif check == "timer":
            reference = np.asarray(Image.open(args.ref).convert("RGB"))
            check_timer(window(screen, args.at), window(reference, args.at))
        else:
            CHECKS[check](window(screen, args.at))
    except Mismatch as mismatch:
        return f"{check}: no: {mismatch}"
    return f"{check}: yes"


def parser():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("shot")
    parser.add_argument("check", choices=sorted([*CHECKS, "stage", "timer", "fullscreen"]))
    parser.add_argument("--at", default="0,0", help="top-left corner of the game's window")
    parser.add_argument("--stage", help="the stage picture the stage check expects")
    parser.add_argument("--ref", help="the earlier screenshot the timer check compares with")
    return parser


def serve():
    for line in sys.stdin:
        display, *request = shlex.split(line)
        args = parser().parse_args(request)
        shot = ImageGrab.grab(xdisplay=display)
        shot.save(args.shot)
        print(judge(np.asarray(shot.convert("RGB")), args), flush=True)


def main():
    if sys.argv[1:] == ["--serve"]:
        serve()
        return 0
    args = parser().parse_args()
    verdict = judge(np.asarray(Image.open(args.shot).convert("RGB")), args)
    print(verdict)
    return 0 if verdict.endswith(": yes") else 1


if __name__ == "__main__":
    sys.exit(main())
