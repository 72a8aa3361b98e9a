"""Loudness as a player meets it, shared by the generators, the check tools and the tests.

- Level through a small speaker: a 200 Hz high-pass, then the loudest 100 ms RMS (dBFS). It
  judges the hit sounds, whose first 100 ms are the punch.
- Loudness of a music loop: BS.1770 K-weighting (a 38 Hz high-pass and a +4 dB shelf above
  1.5 kHz), mean power of the channels over the whole loop (LUFS, ungated: loops have no
  silence to gate).
- The game's mixer gains: the kit's volume law turned into SDL_mixer's 0..128 levels."""
import math

import numpy as np
from scipy import signal

from audio_io import RATE

SPEAKER_CUTOFF_HZ = 200.0
SPEAKER_ORDER = 4
LEVEL_WINDOW = 0.1
MIXER_MAX_LEVEL = 128
FULL_VOLUME = 255


def db(power_or_amplitude, power=False):
    value = max(float(power_or_amplitude), 1e-20)
    return (10.0 if power else 20.0) * math.log10(value)


def mono(x):
    return x if x.ndim == 1 else x.mean(axis=1)


def small_speaker(x):
    sos = signal.butter(SPEAKER_ORDER, SPEAKER_CUTOFF_HZ, "highpass", fs=RATE, output="sos")
    return signal.sosfilt(sos, mono(x))


def window_powers(x, window=LEVEL_WINDOW):
    """Mean square of every window of `window` seconds (one per sample start)."""
    n = max(1, int(round(window * RATE)))
    padded = np.concatenate((x, np.zeros(max(0, n - len(x)))))
    sums = np.concatenate(([0.0], np.cumsum(padded ** 2)))
    return (sums[n:] - sums[:-n]) / n


def speaker_level(x):
    """The loudest 100 ms through the small speaker, dBFS (RMS)."""
    return db(np.max(window_powers(small_speaker(x))), power=True)


def speaker_level_percentile(x, percentile):
    """A percentile of the 100 ms levels through the small speaker, dBFS: for music, its loud
    passages without the single loudest drum hit."""
    return db(np.percentile(window_powers(small_speaker(x))[::RATE // 100], percentile), power=True)


def low_share(x, below_hz=150.0):
    """The share of the energy below a frequency."""
    spectrum = np.abs(np.fft.rfft(mono(x))) ** 2
    freqs = np.fft.rfftfreq(len(mono(x)), 1.0 / RATE)
    return float(spectrum[freqs < below_hz].sum() / spectrum.sum())


def _k_weighting():
    """The two BS.1770 stages as biquads at RATE."""
    w0 = 2 * math.pi * 1500.0 / RATE
    a = 10.0 ** (4.0 / 40.0)
    alpha = math.sin(w0) / (2 * (1 / math.sqrt(2)))
    cos, root = math.cos(w0), 2 * math.sqrt(a) * alpha
    shelf = ([a * ((a + 1) + (a - 1) * cos + root), -2 * a * ((a - 1) + (a + 1) * cos),
              a * ((a + 1) + (a - 1) * cos - root)],
             [(a + 1) - (a - 1) * cos + root, 2 * ((a - 1) - (a + 1) * cos),
              (a + 1) - (a - 1) * cos - root])
    w0 = 2 * math.pi * 38.0 / RATE
    alpha, cos = math.sin(w0) / (2 * 0.5), math.cos(w0)
    high_pass = ([(1 + cos) / 2, -(1 + cos), (1 + cos) / 2], [1 + alpha, -2 * cos, 1 - alpha])
    return [signal.tf2sos(b, a_) for b, a_ in (shelf, high_pass)]


def loudness(x):
    """Ungated K-weighted loudness of a stereo (N x 2) or mono loop, LUFS."""
    channels = x.reshape(len(x), -1)
    weighted = channels
    for sos in _k_weighting():
        weighted = signal.sosfilt(sos, weighted, axis=0)
    return -0.691 + db(np.sum(np.mean(weighted ** 2, axis=0)), power=True)


def mixer_gain(volume):
    """The amplitude a sound plays at for a kit volume (0..255): the kit's law in hundredths of
    a decibel, rounded to SDL_mixer's levels."""
    if volume >= FULL_VOLUME:
        return 1.0
    centi_db = math.trunc(1000.0 * math.log10(volume / FULL_VOLUME))
    return math.floor(10.0 ** (centi_db / 100.0 / 20.0) * MIXER_MAX_LEVEL + 0.5) / MIXER_MAX_LEVEL
