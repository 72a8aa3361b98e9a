"""Small signal-building blocks shared by the sound effects and the music: oscillators,
envelopes, noise and filters, all on float64 numpy arrays at RATE."""
import numpy as np

from audio_io import RATE, db_to_gain


def seconds(n):
    return np.arange(n) / RATE


def samples(duration):
    return int(round(duration * RATE))


def exp_decay(n, time_constant, delay=0.0):
    """1 for `delay` seconds, then e^(-t/time_constant)."""
    t = np.maximum(seconds(n) - delay, 0.0)
    return np.exp(-t / time_constant)


def attack_decay(n, attack, time_constant):
    """A linear rise over `attack` seconds into an exponential fall."""
    t = seconds(n)
    rise = np.clip(t / attack, 0.0, 1.0) if attack > 0 else np.ones(n)
    return rise * np.exp(-np.maximum(t - attack, 0.0) / time_constant)


def glide(n, start, end, time_constant):
    """A value gliding exponentially from start to end, e.g. a falling pitch."""
    return end + (start - end) * np.exp(-seconds(n) / time_constant)


def phase_of(freq):
    """Running phase in cycles for a per-sample frequency array; starts at 0."""
    return np.concatenate(([0.0], np.cumsum(freq[:-1]) / RATE))


def sine(freq):
    return np.sin(2.0 * np.pi * phase_of(freq))


def white(n, rng):
    return rng.uniform(-1.0, 1.0, n)


def spectral_filter(x, gain_of_freq):
    """Static zero-phase filter: multiplies the spectrum by gain_of_freq(Hz array)."""
    n = len(x)
    size = 1 << int(np.ceil(np.log2(max(n, 2)) + 1))
    spectrum = np.fft.rfft(x, size)
    freqs = np.fft.rfftfreq(size, 1.0 / RATE)
    return np.fft.irfft(spectrum * gain_of_freq(freqs), size)[:n]


def band(low, high, slope=2.0):
    """A band-pass shape for spectral_filter with soft skirts; low 0 or high None opens a side."""
    def gain(f):
        g = np.ones_like(f)
        if low:
            g /= 1.0 + (low / np.maximum(f, 1e-3)) ** (2 * slope)
        if high:
            g /= 1.0 + (f / high) ** (2 * slope)
        return np.sqrt(g)
    return gain


def svf(x, cutoff, resonance=0.7, mode="low"):
    """Time-varying state-variable filter (trapezoidal form); cutoff is Hz, scalar or per sample.
    A Python loop, so meant for effects a second or two long."""
    n = len(x)
    cut = np.broadcast_to(np.asarray(cutoff, dtype=np.float64), (n,))
    g = np.tan(np.pi * np.clip(cut, 10.0, RATE * 0.45) / RATE)
    k = 1.0 / max(resonance, 0.05)
    a1 = 1.0 / (1.0 + g * (g + k))
    out = np.empty(n)
    ic1 = ic2 = 0.0
    pick = {"low": 0, "band": 1, "high": 2}[mode]
    for i in range(n):
        gi = g[i]
        v3 = x[i] - ic2
        v1 = a1[i] * ic1 + gi * a1[i] * v3
        v2 = ic2 + gi * v1
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if pick == 0:
            out[i] = v2
        elif pick == 1:
            out[i] = v1
        else:
            out[i] = x[i] - k * v1 - v2
    return out


def soft_clip(x, drive_db):
    """Saturates with tanh after a gain; the result keeps the input's peak level."""
    g = db_to_gain(drive_db)
    peak = float(np.max(np.abs(x))) or 1.0
    return np.tanh(x * g / peak) / np.tanh(g) * peak


def trim(x, floor_db=-60.0, keep_lead=0.0):
    """Cuts silence below floor_db (relative to the peak) from both ends, keeping
    `keep_lead` seconds before the first sound, and fades the last 10 ms of the tail."""
    level = np.abs(x)
    loud = np.nonzero(level >= db_to_gain(floor_db) * level.max())[0]
    first = max(int(loud[0]) - samples(keep_lead), 0)
    y = x[first:int(loud[-1]) + 1].copy()
    tail = min(samples(0.010), len(y))
    y[len(y) - tail:] *= np.linspace(1.0, 0.0, tail)
    return y
