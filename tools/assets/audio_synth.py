"""The music's instruments: band-limited chip voices from wavetables, and a drum kit from noise."""
from dataclasses import dataclass
from functools import lru_cache

import numpy as np

from audio_dsp import attack_decay, band, exp_decay, glide, samples, seconds, sine, spectral_filter, white
from audio_io import RATE

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi_of(name):
    """'A4' -> 69, 'C#5' -> 73, 'Bb3' -> 58."""
    pitch = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pitch += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pitch


# The fixed note table: equal temperament around A4 = 440 Hz, MIDI numbers 24..107.
NOTE_TABLE = {m: 440.0 * 2.0 ** ((m - 69) / 12.0) for m in range(24, 108)}

TABLE_SIZE = 2048
TOP_HZ = 16000.0


@lru_cache(maxsize=None)
def wavetable(shape, harmonics, tilt_harmonic):
    """One period of a band-limited wave with `harmonics` partials, its upper partials rolled
    off above tilt_harmonic (a fixed low-pass that keeps the tone's colour across the keyboard)."""
    k = np.arange(1, harmonics + 1)
    if shape == "saw":
        amp, odd_only = 1.0 / k, False
    elif shape == "triangle":
        amp, odd_only = (-1.0) ** ((k - 1) // 2) / (k * k), True
    else:  # "pulse<duty percent>", e.g. pulse25
        duty = int(shape[5:]) / 100.0
        amp, odd_only = np.sin(np.pi * k * duty) / k, False
    if odd_only:
        amp = np.where(k % 2 == 1, amp, 0.0)
    amp = amp / np.sqrt(1.0 + (k / tilt_harmonic) ** 4)
    t = np.arange(TABLE_SIZE) / TABLE_SIZE
    if shape.startswith("pulse"):
        table = np.cos(2 * np.pi * np.outer(t, k)) @ amp
    else:
        table = np.sin(2 * np.pi * np.outer(t, k)) @ amp
    return table / np.max(np.abs(table))


@dataclass(frozen=True)
class Voice:
    """A pitched instrument: wave shape, envelope (seconds, sustain level), tone and vibrato."""
    shape: str
    attack: float = 0.004
    decay: float = 0.15
    sustain: float = 0.7
    release: float = 0.06
    brightness: float = 3000.0   # Hz where the partials start to roll off
    vibrato_cents: float = 0.0
    vibrato_delay: float = 0.18
    detune_cents: float = 0.0    # a second copy this far up, for width and warmth
    gain: float = 1.0


def envelope(voice, held, total):
    """ADSR: held is the note's length in samples, total includes the release."""
    t = seconds(total)
    a = np.clip(t / voice.attack, 0.0, 1.0) if voice.attack > 0 else np.ones(total)
    d = voice.sustain + (1.0 - voice.sustain) * np.exp(-np.maximum(t - voice.attack, 0.0) / voice.decay)
    env = a * d
    held_level = env[min(held, total) - 1]
    after = np.maximum(t - held / RATE, 0.0)
    release = held_level * np.exp(-after / (voice.release / 4.0))
    env = np.where(np.arange(total) < held, env, release)
    tail = min(samples(0.004), total)
    env[total - tail:] *= np.linspace(1.0, 0.0, tail)
    return env


def oscillate(voice, freq):
    """Reads the voice's wavetable at a per-sample frequency; phase starts at 0."""
    harmonics = max(1, int(TOP_HZ / float(np.max(freq))))
    table = wavetable(voice.shape, harmonics, max(1.0, voice.brightness / float(np.mean(freq))))
    phase = (np.concatenate(([0.0], np.cumsum(freq[:-1]))) / RATE) % 1.0
    position = phase * TABLE_SIZE
    i = position.astype(np.int64)
    frac = position - i
    return table[i] * (1.0 - frac) + table[(i + 1) % TABLE_SIZE] * frac


def render_note(voice, midi, held, velocity):
    """One note of a pitched voice, including its release tail."""
    total = held + samples(voice.release)
    freq = np.full(total, NOTE_TABLE[midi])
    if voice.vibrato_cents:
        t = seconds(total)
        depth = np.clip((t - voice.vibrato_delay) / 0.15, 0.0, 1.0) * voice.vibrato_cents
        freq = freq * 2.0 ** (depth * np.sin(2 * np.pi * 5.5 * t) / 1200.0)
    tone = oscillate(voice, freq)
    if voice.detune_cents:
        tone = 0.5 * (tone + oscillate(voice, freq * 2.0 ** (voice.detune_cents / 1200.0)))
    return tone * envelope(voice, held, total) * velocity * voice.gain


def kick(rng):
    n = samples(0.32)
    body = sine(glide(n, 150.0, 46.0, 0.035)) * attack_decay(n, 0.0005, 0.12)
    click = spectral_filter(white(samples(0.01), rng), band(1500, 6000)) * exp_decay(samples(0.01), 0.0015)
    body[:len(click)] += 0.6 * click / np.max(np.abs(click))
    return body


def snare(rng):
    n = samples(0.24)
    tone = sine(glide(n, 240.0, 180.0, 0.02)) * exp_decay(n, 0.045)
    noise = spectral_filter(white(n, rng), band(1200, 9000)) * exp_decay(n, 0.06)
    return 0.6 * tone + 0.9 * noise / np.max(np.abs(noise))


def hat(rng, length):
    n = samples(length * 6)
    noise = spectral_filter(white(n, rng), band(7000, 0, 3.0))
    return noise / np.max(np.abs(noise)) * attack_decay(n, 0.0005, length)


def crash(rng):
    n = samples(1.6)
    noise = spectral_filter(white(n, rng), band(3500, 14000))
    return noise / np.max(np.abs(noise)) * attack_decay(n, 0.001, 0.45)


def tom(rng):
    n = samples(0.3)
    return sine(glide(n, 220.0, 110.0, 0.06)) * attack_decay(n, 0.0005, 0.09)


def drum_kit(seed):
    """Each drum rendered once per song; the sequencer places copies. Letters as in the
    drum patterns."""
    rng = np.random.default_rng(seed)
    return {
        "k": kick(rng),
        "s": snare(rng),
        "h": hat(rng, 0.025) * 0.5,
        "o": hat(rng, 0.14) * 0.5,
        "c": crash(rng) * 0.55,
        "t": tom(rng),
    }
