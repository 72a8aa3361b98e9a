#!/usr/bin/python3
"""Measures the hit sounds under <data>/sound/se/attack/ as they play in a fight: each one's
share of energy below 150 Hz and its level through a small speaker (200 Hz high-pass, loudest
100 ms); how far every strong hit stands above the loudest weak one; how far the hits stand
above the battle music; and the peak of the loudest trade (two hits and two flames at once,
over the music, at the game's volumes, summed as SDL_mixer sums).

Usage: /usr/bin/python3 tools/assets/hit_check.py [--data DIR]   (default: the repo's data/)"""
import argparse
import itertools
import sys
from pathlib import Path

import numpy as np

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from audio_effects import EFFECTS  # noqa: E402
from audio_io import read_track, read_wav  # noqa: E402
from audio_loudness import (db, low_share, mixer_gain, speaker_level,  # noqa: E402
                            speaker_level_percentile)
from music_check import tracks_in  # noqa: E402


def sounds_of(kind):
    return [Path(name).stem for name, _, _, k in EFFECTS if k == kind]


# The sounds attacks play, weak and strong, at volume 64; the flame that shows a hissatsu is
# ready plays at the same volume, the music at 12.
WEAK_HITS = sounds_of("weak")
STRONG_HITS = sounds_of("strong")
FLAME, = sounds_of("flame")
HIT_VOLUME = 64
MUSIC_VOLUME = 12
# A trade: both fighters land a hit on the same frame, and both fall to half their hit points.
FLAMES_IN_A_TRADE = 2
# The music's loud passages: this percentile of its 100 ms levels.
MUSIC_LOUD_PERCENTILE = 95


def hit_sounds(data):
    attack = data / "sound" / "se" / "attack"
    return {name: read_wav(attack / f"{name}.wav") for name in WEAK_HITS + STRONG_HITS + [FLAME]}


def battle_tracks(data):
    """Every track but the menu's (the first listed)."""
    return {path.name: read_track(path) for path in tracks_in(data)[1:]}


def music_loud_passages(tracks):
    """The loudest battle track's loud passages through a small speaker, dBFS in the file."""
    return max(speaker_level_percentile(x, MUSIC_LOUD_PERCENTILE) for x in tracks.values())


def over_music(levels, tracks):
    """Each sound's level above the music's loud passages as the game plays them, dB."""
    music = music_loud_passages(tracks) + db(mixer_gain(MUSIC_VOLUME))
    return {name: level + db(mixer_gain(HIT_VOLUME)) - music for name, level in levels.items()}


def strong_margins(levels):
    """Each strong hit's level above the loudest weak hit, dB."""
    loudest_weak = max(levels[name] for name in WEAK_HITS)
    return {name: levels[name] - loudest_weak for name in STRONG_HITS}


def worst_trade(sounds, music_peak):
    """(peak, the two hits): the loudest sum of two hits (either sound twice too) and two flames,
    all starting on the same sample, plus the music at its peak. The music's peak bounds what it
    adds at any position, so the figure holds wherever in the track the trade falls."""
    hit_gain, music_gain = mixer_gain(HIT_VOLUME), mixer_gain(MUSIC_VOLUME)
    worst = (0.0, None)
    for pair in itertools.combinations_with_replacement(WEAK_HITS + STRONG_HITS, 2):
        parts = [sounds[name] for name in pair] + [sounds[FLAME]] * FLAMES_IN_A_TRADE
        total = np.zeros(max(len(p) for p in parts))
        for part in parts:
            total[:len(part)] += part
        peak = hit_gain * float(np.max(np.abs(total))) + music_gain * music_peak
        worst = max(worst, (peak, pair))
    return worst


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", type=Path, default=Path(__file__).resolve().parents[2] / "data")
    data = parser.parse_args().data

    sounds = hit_sounds(data)
    tracks = battle_tracks(data)
    music_loud = music_loud_passages(tracks)
    music_peak = max(float(np.max(np.abs(x))) for x in tracks.values())
    levels = {name: speaker_level(x) for name, x in sounds.items()}
    margins = over_music(levels, tracks)

    print(f"{'sound':10s} {'peak dBFS':>9s} {'<150 Hz':>8s} {'level':>7s} {'over music':>10s}")
    for name, x in sounds.items():
        print(f"{name:10s} {db(np.max(np.abs(x))):9.1f} {low_share(x):8.0%} {levels[name]:7.1f} "
              f"{margins[name]:10.1f}")
    print(f"battle music's loud passages: {music_loud:.1f} dBFS in the file, "
          f"{music_loud + db(mixer_gain(MUSIC_VOLUME)):.1f} dBFS in the game")
    for name, margin in strong_margins(levels).items():
        print(f"{name} above the loudest weak hit: {margin:+.1f} dB")
    peak, pair = worst_trade(sounds, music_peak)
    print(f"worst trade: {pair[0]} + {pair[1]} + {FLAMES_IN_A_TRADE} x {FLAME} over the music "
          f"(peak {music_peak:.3f}): {peak:.3f} of full scale")


if __name__ == "__main__":
    main()
