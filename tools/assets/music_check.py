#!/usr/bin/python3
"""Measures the music tracks under <data>/sound/bgm/ as the game decodes them: per track its
tempo and band (from the song it was made from), length against one pass of its song, loudness,
peak, size and its seam: how much the wrap from the loop's last sample to its first surprises a
linear predictor, against the biggest surprise in the 100 ms either side (a click detector;
under 1, the wrap sounds like the music around it).

Usage: /usr/bin/python3 tools/assets/music_check.py [--data DIR]   (default: the repo's data/)"""
import argparse
import sys
from pathlib import Path

import numpy as np
from scipy import signal
from scipy.linalg import solve_toeplitz

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from audio_io import RATE, read_track  # noqa: E402
from audio_loudness import db, loudness  # noqa: E402
from audio_score import song_steps  # noqa: E402
from audio_songs import TRACKS  # noqa: E402

# The seam's surroundings, and the order of the linear predictor fitted to them.
SEAM_WINDOW = 0.1
PREDICTOR_ORDER = 32


def tracks_in(data):
    """Track file paths in the order the game lists them: MP3s, then Ogg files, by name."""
    bgm = data / "sound" / "bgm"
    return sorted(bgm.glob("*.mp3")) + sorted(bgm.glob("*.ogg"))


def song_of(path):
    return next(song for song, _ in TRACKS if song.name == path.stem)


def loop_samples(song):
    return song_steps(song) * song.step_samples


def seam_ratio(x):
    """The largest prediction error of the samples that see the wrap, over the largest of the
    rest of the window around it; the worse channel."""
    n, order = int(SEAM_WINDOW * RATE), PREDICTOR_ORDER
    worst = 0.0
    for channel in x.T:
        around = np.concatenate((channel[-n:], channel[:n]))
        correlation = np.correlate(around, around, "full")[len(around) - 1:][:order + 1]
        predictor = solve_toeplitz(correlation[:order], correlation[1:])
        error = np.abs(signal.lfilter(np.concatenate(([1.0], -predictor)), [1.0], around))
        at_wrap = np.arange(n, n + order)
        rest = np.delete(error[order:], at_wrap - order)
        worst = max(worst, float(error[at_wrap].max() / rest.max()))
    return worst


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", type=Path, default=Path(__file__).resolve().parents[2] / "data")
    paths = tracks_in(parser.parse_args().data)

    for path in paths:
        x = read_track(path)
        song = song_of(path)
        band = ", ".join(part.instrument for part in song.parts.values())
        print(f"{path.name}: {song.bpm} BPM ({band}); {len(x) / RATE:.2f} s "
              f"(one pass {loop_samples(song) / RATE:.2f} s), loudness {loudness(x):.2f} LUFS, "
              f"peak {db(np.max(np.abs(x))):.2f} dBFS, seam {seam_ratio(x):.2f}, "
              f"{path.stat().st_size / 1e6:.2f} MB")
    print(f"music: {sum(p.stat().st_size for p in paths) / 1e6:.2f} MB in {len(paths)} tracks")


if __name__ == "__main__":
    main()
