#!/usr/bin/python3
"""Regenerates the game's music under <data>/sound/bgm/: the menu track (its name sorts first
among the MP3 files) and the battle tracks, in MP3 and Ogg Vorbis. Each song is written as
MIDI, played by fluidsynth with the FluidR3 General MIDI sound font, and mastered to one
loudness.

Usage: /usr/bin/python3 tools/assets/music.py [--data DIR] [--wav DIR]
  --data  the data folder to write into (default: the repo's data/)
  --wav   also keep the mastered WAV of each track there, for checking
Needs fluidsynth, fluid-soundfont-gm, python3-mido, lame and oggenc. The same command always
writes the same bytes."""
import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from audio_dsp import samples  # noqa: E402
from audio_io import RATE, db_to_gain, peak_db, write_wav  # noqa: E402
from audio_loudness import loudness  # noqa: E402
from audio_midi import render_loop  # noqa: E402
from audio_songs import TRACKS  # noqa: E402

# Every track at one loudness, so no battle is louder than another; the game plays music at
# about -13 dB under the hits and voices. A look-ahead limiter keeps the loudest drum peaks
# under PEAK_DBFS, which leaves the hits headroom over the music (see hit_check.py) and keeps
# the decoded MP3 (whose peaks overshoot the source a little) from clipping. The level is set
# again after limiting, MASTER_PASSES times in all, so the loudness lands on its target.
LOUDNESS_LUFS = -17.0
PEAK_DBFS = -5.0
MASTER_PASSES = 3
LIMIT_WINDOW = 0.005

MP3_ARGS = ["lame", "--quiet", "--noreplaygain", "--cbr", "-b", "128", "-q", "2"]
OGG_ARGS = ["oggenc", "--quiet", "-q", "3"]


def window_min_ahead(x, w):
    """min(x[i:i + w]) for every i, the window wrapping round the loop (van Herk / Gil-Werman)."""
    n = len(x)
    blocks = -(-(n + w) // w)
    padded = np.concatenate((x, x[:blocks * w - n]))
    grid = padded.reshape(blocks, w)
    prefix = np.minimum.accumulate(grid, axis=1).ravel()
    suffix = np.minimum.accumulate(grid[:, ::-1], axis=1)[:, ::-1].ravel()
    i = np.arange(n)
    return np.minimum(suffix[i], prefix[i + w - 1])


def limit(x, ceiling):
    """Look-ahead peak limiter on a loop, both channels linked: the gain holds its lowest need
    for a window ahead and is smoothed over one window behind, so no sample passes the ceiling."""
    w = samples(LIMIT_WINDOW)
    need = np.minimum(1.0, ceiling / np.maximum(np.max(np.abs(x), axis=1), 1e-9))
    held = window_min_ahead(need, w)
    smooth = np.convolve(np.concatenate((held[-(w - 1):], held)), np.ones(w) / w, mode="valid")
    return x * smooth[:, None]


def master(mix):
    x = mix
    for _ in range(MASTER_PASSES):
        x = limit(x * db_to_gain(LOUDNESS_LUFS - loudness(x)), db_to_gain(PEAK_DBFS))
    return x


def quietest_start(x, window=0.005):
    """Rotates the loop so it starts at the quietest sample within the last few ms before its
    first downbeat: the loop seam then falls where the wave is nearest to zero."""
    n = samples(window)
    level = np.max(np.abs(x[-n:]), axis=1)
    cut = len(x) - n + int(np.argmin(level))
    return np.concatenate((x[cut:], x[:cut]))


def encode(wav, out, container, serial):
    if container == "mp3":
        subprocess.run(MP3_ARGS + [str(wav), str(out)], check=True)
    else:
        subprocess.run(OGG_ARGS + ["--serial", str(serial), "-o", str(out), str(wav)], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", type=Path, default=Path(__file__).resolve().parents[2] / "data")
    parser.add_argument("--wav", type=Path)
    args = parser.parse_args()
    bgm = args.data / "sound" / "bgm"
    bgm.mkdir(parents=True, exist_ok=True)

    for serial, (song, container) in enumerate(TRACKS, 1):
        x = quietest_start(master(render_loop(song)))
        out = bgm / f"{song.name}.{container}"
        with tempfile.TemporaryDirectory() as tmp:
            wav = Path(args.wav or tmp) / f"{song.name}.wav"
            wav.parent.mkdir(parents=True, exist_ok=True)
            write_wav(wav, x)
            encode(wav, out, container, serial)
        print(f"{out}: {song.bpm} BPM, {len(x) / RATE:.2f} s, loudness {loudness(x):.2f} LUFS, "
              f"peak {peak_db(x):.2f} dBFS, {out.stat().st_size} bytes")


if __name__ == "__main__":
    main()
