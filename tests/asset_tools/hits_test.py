#!/usr/bin/python3
"""The committed hit sounds as they play in a fight: the punch above the sub-bass, every strong
hit clearly louder than the weak ones through a small speaker, every hit clearly above the
battle music, and the loudest trade over the music below full scale."""
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "assets"))

from audio_loudness import low_share, speaker_level  # noqa: E402
from hit_check import (FLAME, STRONG_HITS, WEAK_HITS, battle_tracks, hit_sounds,  # noqa: E402
                       over_music, strong_margins, worst_trade)

DATA = ROOT / "data"
MOST_BELOW_150_HZ = 0.4
STRONG_OVER_WEAK_DB = 3.0
HIT_OVER_MUSIC_DB = 6.0


class Hits(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sounds = hit_sounds(DATA)
        cls.tracks = battle_tracks(DATA)

    def test_the_punch_is_above_the_sub_bass(self):
        for name in WEAK_HITS + STRONG_HITS + [FLAME]:
            with self.subTest(sound=name):
                self.assertLessEqual(low_share(self.sounds[name]), MOST_BELOW_150_HZ)

    def test_every_strong_hit_is_louder_than_every_weak_one(self):
        levels = {name: speaker_level(x) for name, x in self.sounds.items()}
        for name, margin in strong_margins(levels).items():
            with self.subTest(sound=name):
                self.assertGreaterEqual(margin, STRONG_OVER_WEAK_DB)

    def test_every_hit_stands_out_of_the_music(self):
        levels = {name: speaker_level(self.sounds[name]) for name in WEAK_HITS + STRONG_HITS}
        for name, margin in over_music(levels, self.tracks).items():
            with self.subTest(sound=name):
                self.assertGreaterEqual(margin, HIT_OVER_MUSIC_DB)

    def test_the_loudest_trade_over_the_music_stays_below_full_scale(self):
        music_peak = max(abs(x).max() for x in self.tracks.values())
        peak, pair = worst_trade(self.sounds, music_peak)
        self.assertLess(peak, 1.0, pair)


if __name__ == "__main__":
    unittest.main()
