#!/usr/bin/python3
"""The asset tools' check for pictures cut by their box edge."""
import os
import sys
import tempfile
import unittest
from types import SimpleNamespace

import numpy as np
from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "assets"))

from picture_edges import touched_edges, offenders
from sprite_poses import SPRITES

W, H = 6, 5


def dot(row, col, a=255):
    """A blank fixture box with one pixel of artwork."""
    alpha = np.zeros((H, W), dtype=np.uint8)
    alpha[row, col] = a
    return alpha


class TouchedEdges(unittest.TestCase):
    def test_one_pixel_on_an_edge_is_caught(self):
        cases = [  # (row, col, on_floor, edges)
            (0, 3, False, ["top"]),
            (2, 0, False, ["left"]),
            (2, W - 1, False, ["right"]),
            (H - 1, 3, False, ["bottom"]),
            (0, 0, True, ["top", "left"]),
            (H - 1, W - 1, False, ["right", "bottom"]),
        ]
        for row, col, on_floor, edges in cases:
            with self.subTest(row=row, col=col, on_floor=on_floor):
                self.assertEqual(touched_edges(dot(row, col), on_floor), edges)

    def test_faintest_artwork_counts(self):
        self.assertEqual(touched_edges(dot(2, W - 1, a=1), False), ["right"])

    def test_artwork_one_pixel_inside_passes(self):
        for row, col in ((1, 3), (2, 1), (2, W - 2), (H - 2, 3)):
            with self.subTest(row=row, col=col):
                self.assertEqual(touched_edges(dot(row, col), False), [])

    def test_only_pictures_on_the_floor_may_meet_the_bottom(self):
        self.assertEqual(touched_edges(dot(H - 1, 3), True), [])
        self.assertEqual(touched_edges(dot(H - 1, 3), False), ["bottom"])


class Offenders(unittest.TestCase):
    def test_names_each_picture_that_touches(self):
        pictures = {"inside": dot(2, 2), "cut": dot(2, W - 1), "standing": dot(H - 1, 2),
                    "flying": dot(H - 1, 2)}
        sprites = [SimpleNamespace(folder="f", name=name, on_floor=name == "standing")
                   for name in pictures]
        with tempfile.TemporaryDirectory() as tmp:
            os.makedirs(os.path.join(tmp, "f"))
            for name, alpha in pictures.items():
                rgba = np.zeros((H, W, 4), dtype=np.uint8)
                rgba[..., 3] = alpha
                Image.fromarray(rgba, "RGBA").save(os.path.join(tmp, "f", name + ".png"))
            self.assertEqual(offenders(tmp, sprites),
                             ["f/cut: artwork touches the right edge",
                              "f/flying: artwork touches the bottom edge"])

    def test_shipped_pictures_stay_inside_their_boxes(self):
        self.maxDiff = None
        self.assertEqual(offenders(os.path.join(ROOT, "data", "image", "chara"), SPRITES), [])


class FloorAllowance(unittest.TestCase):
    def test_leaps_and_the_marker_keep_the_bottom_clear(self):
        by_file = {f"{s.folder}/{s.name}": s for s in SPRITES}
        for name, on_floor in (("common/Tachi1", True), ("common/Taore1", True),
                               ("common/Fire", False), ("nguyen/Kyou0", False),
                               ("common/HissatsuTaore1", False), ("kenta/Hissatsu0", True)):
            with self.subTest(name=name):
                self.assertEqual(by_file[name].on_floor, on_floor)


if __name__ == "__main__":
    unittest.main()
