"""Hit, step and menu sounds, synthesised. Each builder takes a seeded random generator and
returns mono float samples; hits start at full force on their first samples."""
import numpy as np

from audio_dsp import (attack_decay, band, exp_decay, glide, phase_of, samples, seconds, sine,
                       soft_clip, spectral_filter, svf, white)
from audio_io import RATE


def thump(duration, f_start, f_end, sweep, decay, hold=0.0):
    """A falling sine: the body of every impact, full for `hold` seconds, then dying away."""
    n = samples(duration)
    return sine(glide(n, f_start, f_end, sweep)) * exp_decay(n, decay, hold)


def burst(rng, duration, low, high, decay, delay=0.0):
    """Band-limited noise with an instant attack and an exponential fall."""
    n = samples(duration)
    return spectral_filter(white(n, rng), band(low, high)) * exp_decay(n, decay, delay)


def faded_end(x):
    """Lets a part die away over its last 15 ms instead of stopping dead (a click)."""
    n = min(samples(0.015), len(x) // 4)
    y = x.copy()
    y[len(y) - n:] *= 0.5 + 0.5 * np.cos(np.linspace(0.0, np.pi, n))
    return y


def mix(*parts):
    """Sums parts of different lengths, each given as (gain, samples, start seconds)."""
    n = max(samples(start) + len(x) for _, x, start in parts)
    out = np.zeros(n)
    for gain, x, start in parts:
        i = samples(start)
        out[i:i + len(x)] += gain * faded_end(x)
    return out


def level(x):
    return x / np.max(np.abs(x))


# Hits are heard on laptop and TV speakers that play little below 200 Hz: their bodies are
# pitched above 100 Hz and what lies below SUB_CUT_HZ is cut, so the punch is in what a
# player hears. A hard saturation (dB of drive) then packs the punch into its first 100 ms
# without raising its peak, which leaves headroom when several hits land at once.
SUB_CUT_HZ = 130.0


def punch(x, drive_db):
    return soft_clip(spectral_filter(x, band(SUB_CUT_HZ, None)), drive_db)


def jaku_punch(rng):
    return punch(mix(
        (0.8, thump(0.14, 330, 160, 0.015, 0.030), 0.0),
        (1.0, level(burst(rng, 0.09, 700, 3500, 0.018, 0.006)), 0.0),
        (0.35, level(burst(rng, 0.02, 3500, 10000, 0.004)), 0.0),
    ), 8)


def jaku_kick(rng):
    return punch(mix(
        (0.9, thump(0.18, 260, 120, 0.020, 0.040), 0.0),
        (0.9, level(burst(rng, 0.10, 400, 2500, 0.025, 0.008)), 0.0),
        (0.35, level(burst(rng, 0.03, 2500, 8000, 0.005)), 0.0),
    ), 8)


def kyou_punch(rng):
    """Heavier than the jab: a lower body held longer and a long crunch."""
    return punch(mix(
        (1.0, thump(0.30, 280, 150, 0.030, 0.060, 0.020), 0.0),
        (0.9, level(burst(rng, 0.24, 250, 3000, 0.050, 0.030)), 0.0),
        (0.45, level(burst(rng, 0.04, 2500, 10000, 0.008)), 0.0),
    ), 12)


def kyou_kick(rng):
    return punch(mix(
        (1.0, thump(0.34, 240, 125, 0.035, 0.070, 0.025), 0.0),
        (0.9, level(burst(rng, 0.26, 200, 2200, 0.060, 0.030)), 0.0),
        (0.5, level(burst(rng, 0.05, 1500, 8000, 0.010)), 0.0),
    ), 12)


def binta(rng):
    """A slap: a bright crack with a fast flutter off the skin and little body."""
    crack = level(burst(rng, 0.06, 1200, 9000, 0.009))
    skin = level(svf(white(samples(0.12), rng) * exp_decay(samples(0.12), 0.02), 1900, 5.0, "band"))
    return soft_clip(mix(
        (1.0, crack, 0.0),
        (0.45, crack, 0.004),
        (0.25, crack, 0.009),
        (0.6, skin, 0.0),
        (0.35, thump(0.08, 320, 180, 0.015, 0.018), 0.0),
    ), 6)


def shot(rng):
    """A gunshot: broadband crack, a boom, a darkening blast and two wall echoes."""
    n = samples(0.45)
    blast = svf(white(n, rng), glide(n, 7000, 350, 0.07), 0.8) * attack_decay(n, 0.0, 0.12)
    body = mix(
        (1.0, level(burst(rng, 0.03, 200, 16000, 0.004)), 0.0),
        (0.9, thump(0.30, 230, 145, 0.030, 0.060, 0.010), 0.0),
        (0.9, level(blast), 0.0),
    )
    echo = spectral_filter(body, band(250, 2500))
    return punch(mix((1.0, body, 0.0), (0.22, echo, 0.11), (0.10, echo, 0.23)), 16)


def sp_dageki(rng):
    """The special's heavy hit: a double boom, crushed crunch and a bright ring on top."""
    boom = thump(0.60, 220, 120, 0.060, 0.150, 0.030)
    t = seconds(samples(0.5))
    ring = sum(np.sin(2 * np.pi * f * t) * a for f, a in
               ((523.0, 1.0), (1187.0, 0.7), (1731.0, 0.5), (2690.0, 0.35)))
    ring *= exp_decay(len(t), 0.14)
    crunch = soft_clip(level(burst(rng, 0.50, 200, 3500, 0.060, 0.030)), 14)
    return punch(mix(
        (1.0, boom, 0.0),
        (0.5, boom, 0.045),
        (0.8, crunch, 0.0),
        (0.6, level(burst(rng, 0.04, 2000, 14000, 0.006)), 0.0),
        (0.18, level(ring), 0.0),
    ), 13)


def hadou(rng):
    """An energy wave landing: a resonant buzzing sweep that falls, over a thump and a rush."""
    n = samples(0.6)
    pitch = glide(n, 880, 150, 0.15)
    phase = np.cumsum(pitch) / RATE
    buzz = sum((2.0 * ((phase * d) % 1.0) - 1.0) for d in (1.0, 1.007, 0.993)) / 3.0
    swept = svf(buzz, glide(n, 5000, 400, 0.18), 4.0) * attack_decay(n, 0.001, 0.16)
    rush = svf(white(n, rng), glide(n, 6000, 500, 0.12), 1.5, "band") * attack_decay(n, 0.0, 0.15)
    return punch(mix(
        (1.0, level(swept), 0.0),
        (0.35, level(rush), 0.0),
        (0.9, thump(0.25, 240, 130, 0.030, 0.060, 0.015), 0.0),
    ), 14)


def explosion(rng):
    """A blast that darkens as it dies, a rumble under it and scattered crackle."""
    n = samples(1.4)
    blast = svf(white(n, rng), glide(n, 6000, 140, 0.30), 0.9) * attack_decay(n, 0.002, 0.40)
    rumble = spectral_filter(white(n, rng), band(0, 110, 3.0)) * attack_decay(n, 0.01, 0.55)
    sparks = np.zeros(n)
    times = np.sort(rng.uniform(0.02, 0.9, 70))
    for start in times:
        i = samples(start)
        length = samples(0.004)
        sparks[i:i + length] += rng.uniform(-1, 1) * np.exp(-np.arange(length) / 40.0)
    sparks = spectral_filter(sparks, band(1500, 9000)) * exp_decay(n, 0.35)
    return soft_clip(mix(
        (1.0, level(blast), 0.0),
        (0.9, level(rumble), 0.0),
        (0.9, thump(0.7, 90, 28, 0.10, 0.25), 0.0),
        (0.25, level(sparks), 0.0),
    ), 9)


def fire(rng):
    """A flame bursting up: a noise band that rises and settles, with crackles."""
    n = samples(0.62)
    t = seconds(n)
    centre = 450 + 2300 * np.sin(np.pi * np.clip(t / 0.5, 0, 1)) ** 1.5
    roar = svf(white(n, rng), centre, 1.3, "band")
    envelope = attack_decay(n, 0.012, 0.22)
    low = spectral_filter(white(n, rng), band(60, 380)) * envelope
    crackle = np.zeros(n)
    for start in rng.uniform(0.02, 0.45, 26):
        i = samples(start)
        crackle[i:i + 24] += rng.choice((-1.0, 1.0)) * np.exp(-np.arange(24) / 5.0)
    crackle = spectral_filter(crackle, band(2500, 12000))
    return soft_clip(mix(
        (1.0, level(roar) * envelope, 0.0),
        (0.7, level(low), 0.0),
        (0.25, level(crackle) * exp_decay(n, 0.25), 0.0),
    ), 5)


def step(rng):
    return soft_clip(mix(
        (1.0, thump(0.12, 120, 60, 0.015, 0.028), 0.0),
        (0.45, level(burst(rng, 0.06, 300, 2200, 0.012)), 0.0),
    ), 4)


def square(freq, n, top=14000.0):
    """A band-limited square wave (odd harmonics below `top`); freq is Hz, scalar or per sample."""
    freq = np.broadcast_to(np.asarray(freq, dtype=np.float64), (n,))
    phase = 2 * np.pi * phase_of(freq)
    return sum(np.sin(k * phase) / k for k in range(1, int(top / freq.max()) + 1, 2))


def cursor(rng):
    """A chip blip: two quick square notes a fifth apart."""
    first, second = samples(0.025), samples(0.045)
    freq = np.concatenate((np.full(first, 988.0), np.full(second, 1480.0)))
    envelope = np.concatenate((np.full(first, 0.8), 0.8 * exp_decay(second, 0.015)))
    return square(freq, first + second) * envelope


def decide(rng):
    """A confirm chime: a rising major arpeggio of bell tones."""
    parts = []
    for i, freq in enumerate((1046.5, 1568.0, 2093.0)):
        n = samples(0.5 - 0.06 * i)
        t = seconds(n)
        bell = (np.sin(2 * np.pi * freq * t) + 0.35 * np.sin(2 * np.pi * 2.0 * freq * t)
                + 0.15 * np.sin(2 * np.pi * 3.01 * freq * t) * exp_decay(n, 0.03))
        chip = square(freq, n, 9000.0) * exp_decay(n, 0.02) * 0.25
        parts.append((1.0, (bell + chip) * attack_decay(n, 0.0025, 0.075), 0.06 * i))
    return mix(*parts)


# How loud each kind of sound is set: hits by their level through a small speaker (dBFS, the
# loudest 100 ms above 200 Hz; see audio_loudness), every strong hit 4 dB over the weak ones so
# a kyou is heard to land harder; the flame that tells a hissatsu is ready sits under the hits.
# Steps and menu sounds are set by their peak.
SPEAKER_LEVELS = {"weak": -17.0, "strong": -13.0, "flame": -19.0}
PEAK_DBFS = -1.0

# File under sound/se/, its builder, the seed of its noise, and its kind (None: set by peak).
# Strong hits are those the kyou and hissatsu rows play.
EFFECTS = [
    ("attack/jakuPunch.wav", jaku_punch, 16, "weak"),
    ("attack/jakuKick.wav", jaku_kick, 17, "weak"),
    ("attack/kyouPunch.wav", kyou_punch, 18, "strong"),
    ("attack/kyouKick.wav", kyou_kick, 19, "strong"),
    ("attack/binta.wav", binta, 20, "weak"),
    ("attack/shot.wav", shot, 21, "strong"),
    ("attack/spDageki.wav", sp_dageki, 22, "strong"),
    ("attack/hadou.wav", hadou, 23, "strong"),
    ("attack/explosion.wav", explosion, 24, None),
    ("attack/fire.wav", fire, 25, "flame"),
    ("attack/step.wav", step, 26, None),
    ("select/cursor.wav", cursor, 27, None),
    ("select/decide.wav", decide, 28, None),
]
