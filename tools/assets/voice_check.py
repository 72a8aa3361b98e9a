#!/usr/bin/python3
"""Listens to the announcer's calls under <data>/sound/se/voice/ as a player would: prints each
call's length against the time its text is on screen, what the recogniser hears with the calls
as its grammar (as the file is, and padded with silence), and with its open vocabulary.

Usage: /usr/bin/python3 tools/assets/voice_check.py [--data DIR]   (default: the repo's data/)
Needs pocketsphinx (python3-pocketsphinx, pocketsphinx-en-us) and sox."""
import argparse
import sys
import wave
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from audio_recognise import Recogniser, spoken_words, words_heard  # noqa: E402
from audio_voices import FRAMES_PER_SECOND, VOICE_LINES  # noqa: E402

# Silence around a call when it is heard padded: the call as it lands between other sounds.
PAD_SECONDS = 0.5


def seconds_of(path):
    with wave.open(str(path)) as w:
        return w.getnframes() / w.getframerate()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", type=Path, default=Path(__file__).resolve().parents[2] / "data")
    voice = parser.parse_args().data / "sound" / "se" / "voice"

    calls = [words for _, words, _ in VOICE_LINES]
    grammar, open_vocabulary = Recogniser(calls), Recogniser()
    recognised = fitted = found = total = 0
    for name, words, frames in VOICE_LINES:
        path = voice / name
        said = spoken_words(words)
        heard = [grammar.hear(path), grammar.hear(path, PAD_SECONDS)]
        free = open_vocabulary.hear(path)
        length, shown = seconds_of(path), frames / FRAMES_PER_SECOND
        hits, count = words_heard(said, free)
        recognised += all(h == said for h in heard)
        fitted += length <= shown
        found += hits
        total += count
        print(f"{name:15s} {length:.3f} s of {shown:.3f} s  grammar: {heard[0]!r} / padded "
              f"{heard[1]!r}  open: {free!r} ({hits}/{count})")
    print(f"recognised as their own call, as is and padded: {recognised} of {len(VOICE_LINES)}; "
          f"within their text's time: {fitted} of {len(VOICE_LINES)}; "
          f"open vocabulary: {found} of {total} words")


if __name__ == "__main__":
    main()
