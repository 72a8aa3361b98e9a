#!/usr/bin/python3
"""The committed announcer calls, heard by a speech recogniser with the calls as its grammar:
each must be heard as its own call, straight from the file and with silence around it, and end
while its text is on screen."""
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "assets"))

from audio_recognise import Recogniser, spoken_words  # noqa: E402
from audio_voices import FRAMES_PER_SECOND, VOICE_LINES  # noqa: E402
from voice_check import PAD_SECONDS, seconds_of  # noqa: E402

VOICE = ROOT / "data" / "sound" / "se" / "voice"


class Announcer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.grammar = Recogniser([words for _, words, _ in VOICE_LINES])

    def test_every_call_is_heard_as_itself(self):
        for name, words, _ in VOICE_LINES:
            for pad in (0.0, PAD_SECONDS):
                with self.subTest(call=name, padding=pad):
                    self.assertEqual(self.grammar.hear(VOICE / name, pad), spoken_words(words))

    def test_every_call_ends_while_its_text_shows(self):
        for name, _, frames in VOICE_LINES:
            with self.subTest(call=name):
                self.assertLessEqual(seconds_of(VOICE / name), frames / FRAMES_PER_SECOND)


if __name__ == "__main__":
    unittest.main()
