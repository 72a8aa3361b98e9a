"""Turns a pixel glyph into TrueType contours.

The ink is traced as one polygon per connected area instead of one square per
pixel, so a glyph has no inner edges: stroking it for the game's outlined
text then only draws around the letter, never across it.
"""

# Direction steps in font units' axes: x to the right, y upwards.
_RIGHT_TURN = {(1, 0): (0, -1), (0, -1): (-1, 0), (-1, 0): (0, 1), (0, 1): (1, 0)}


def _boundary_edges(rows):
    """Unit edges of every ink pixel, clockwise, minus those two pixels share.

    Grid corners are (column, line) with line 0 at the top of the glyph rows
    and the y axis turned upwards, so line L is at height -L.
    """
    edges = set()
    for r, row in enumerate(rows):
        for c, cell in enumerate(row):
            if cell != "#":
                continue
            top, bottom = -r, -r - 1
            square = [((c, bottom), (c, top)), ((c, top), (c + 1, top)),
                      ((c + 1, top), (c + 1, bottom)), ((c + 1, bottom), (c, bottom))]
            for a, b in square:
                if (b, a) in edges:
                    edges.remove((b, a))
                else:
                    edges.add((a, b))
    return edges


def _trace_loops(edges):
    """Links the edges into closed loops of corner points.

    Where two areas touch only at a corner, the loop turns right so that each
    area keeps a contour of its own.
    """
    outgoing = {}
    for a, b in edges:
        outgoing.setdefault(a, []).append(b)

    def following(a, b):
        turn = _RIGHT_TURN[(b[0] - a[0], b[1] - a[1])]
        right = (b[0] + turn[0], b[1] + turn[1])
        return right if right in outgoing[b] else outgoing[b][0]

    loops = []
    unvisited = set(edges)
    for first in sorted(edges):
        if first not in unvisited:
            continue
        loop = []
        edge = first
        while True:
            unvisited.remove(edge)
            loop.append(edge[0])
            edge = (edge[1], following(*edge))
            if edge == first:
                break
        loops.append(loop)
    return loops


def _drop_straight_points(loop):
    corners = []
    n = len(loop)
    for i, p in enumerate(loop):
        a, b = loop[i - 1], loop[(i + 1) % n]
        if (p[0] - a[0]) * (b[1] - p[1]) != (p[1] - a[1]) * (b[0] - p[0]):
            corners.append(p)
    return corners


def glyph_contours(rows, pixel, left, top):
    """Contours of a glyph in font units, outer ones clockwise, holes anticlockwise.

    pixel: units per pixel; left: x of column 0; top: y of the top of row 0.
    """
    contours = []
    for loop in _trace_loops(_boundary_edges(rows)):
        points = [(left + x * pixel, top + y * pixel) for x, y in _drop_straight_points(loop)]
        contours.append(points)
    return contours
