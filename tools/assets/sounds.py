#!/usr/bin/python3
"""Regenerates the game's 29 sound effects and announcer voices under <data>/sound/se/.

Usage: /usr/bin/python3 tools/assets/sounds.py [--data DIR]   (default: the repo's data/)
Needs festival (with festvox-us-slt-hts) and sox. The same command always writes the same bytes."""
import argparse
import sys
from pathlib import Path

import numpy as np

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from audio_dsp import trim  # noqa: E402
from audio_effects import EFFECTS, PEAK_DBFS, SPEAKER_LEVELS  # noqa: E402
from audio_io import RATE, db_to_gain, normalise, peak_db, write_wav  # noqa: E402
from audio_loudness import speaker_level  # noqa: E402
from audio_voices import build_voices  # noqa: E402


def levelled(x, kind):
    """A hit at its kind's level through a small speaker; any other sound by its peak."""
    if kind is None:
        return normalise(x, PEAK_DBFS)
    return x * db_to_gain(SPEAKER_LEVELS[kind] - speaker_level(x))


def write(path, x):
    path.parent.mkdir(parents=True, exist_ok=True)
    write_wav(path, x)
    rms = 20 * np.log10(np.sqrt(np.mean(x ** 2)))
    print(f"{path}: {len(x) / RATE:.3f} s, peak {peak_db(x):.2f} dBFS, rms {rms:.1f} dBFS")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", type=Path, default=Path(__file__).resolve().parents[2] / "data")
    se = parser.parse_args().data / "sound" / "se"

    for name, x in build_voices():
        write(se / "voice" / name, x)
    for name, build, seed, kind in EFFECTS:
        x = build(np.random.default_rng(seed))
        write(se / name, levelled(trim(x, floor_db=-60.0), kind))


if __name__ == "__main__":
    main()
