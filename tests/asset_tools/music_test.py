#!/usr/bin/python3
"""The committed music as the game decodes it: a menu track and at least four battle tracks,
each exactly one pass of its song, wrapping round without a click, all at one loudness."""
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "assets"))

from audio_io import read_track  # noqa: E402
from audio_loudness import loudness  # noqa: E402
from music_check import loop_samples, seam_ratio, song_of, tracks_in  # noqa: E402

DATA = ROOT / "data"
FEWEST_BATTLE_TRACKS = 4
# Loudness steps under 1 LU are hard to hear between two tracks.
LOUDNESS_SPREAD_LU = 1.0


class Music(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tracks = {path.name: (song_of(path), read_track(path)) for path in tracks_in(DATA)}

    def test_a_menu_track_and_at_least_four_battle_tracks(self):
        self.assertGreaterEqual(len(self.tracks) - 1, FEWEST_BATTLE_TRACKS)
        self.assertEqual(next(iter(self.tracks)), "00-menu.mp3")

    def test_every_track_is_one_pass_that_wraps_without_a_click(self):
        for name, (song, x) in self.tracks.items():
            with self.subTest(track=name):
                self.assertEqual(len(x), loop_samples(song))
                self.assertLess(seam_ratio(x), 1.0)

    def test_every_track_is_as_loud_as_the_others(self):
        levels = {name: loudness(x) for name, (_, x) in self.tracks.items()}
        spread = max(levels.values()) - min(levels.values())
        self.assertLessEqual(spread, LOUDNESS_SPREAD_LU, levels)


if __name__ == "__main__":
    unittest.main()
