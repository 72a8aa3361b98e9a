"""Reading and writing the game's audio: 44.1 kHz 16-bit PCM WAV, raw floats from sox, decoded
music tracks."""
import subprocess
import wave
from pathlib import Path

import numpy as np

RATE = 44100


def db_to_gain(db):
    return 10.0 ** (db / 20.0)


def peak_db(x):
    peak = float(np.max(np.abs(x)))
    return -np.inf if peak == 0.0 else 20.0 * np.log10(peak)


def normalise(x, peak_dbfs):
    """Scales so the loudest sample sits at peak_dbfs."""
    peak = float(np.max(np.abs(x)))
    return x if peak == 0.0 else x * (db_to_gain(peak_dbfs) / peak)


def to_pcm16(x):
    """Float samples in [-1, 1] to little-endian 16-bit bytes, rounded, never wrapped."""
    return np.clip(np.round(x * 32767.0), -32767, 32767).astype("<i2").tobytes()


def write_wav(path, x):
    """Writes mono (1-D) or interleaved stereo (N x 2) samples; the header carries no tags."""
    channels = 1 if x.ndim == 1 else x.shape[1]
    with wave.open(str(path), "wb") as out:
        out.setnchannels(channels)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(to_pcm16(x))


def read_wav(path):
    """A 16-bit WAV as floats in [-1, 1]: mono (1-D) or stereo (N x 2)."""
    with wave.open(str(path)) as w:
        x = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2") / 32767.0
        return x if w.getnchannels() == 1 else x.reshape(-1, w.getnchannels())


def sox_to_float(in_args, effects):
    """Runs sox on in_args (input file and its options) and returns mono float samples at RATE."""
    cmd = (["sox", "-V1", "-R"] + list(in_args)
           + ["-t", "raw", "-e", "floating-point", "-b", "32", "-c", "1", "-r", str(RATE), "-"]
           + list(effects))
    raw = subprocess.run(cmd, check=True, stdout=subprocess.PIPE).stdout
    return np.frombuffer(raw, dtype="<f4").astype(np.float64)


def read_track(path):
    """A music track decoded to stereo floats (N x 2), exactly the loop that was encoded. MP3s
    go through mpg123, the decoder the game's mixer uses, which drops the encoder's delay and
    padding as lame's tag gives them; sox decodes the Ogg files."""
    if Path(path).suffix == ".mp3":
        cmd = ["mpg123", "-q", "-s", "-e", "f32", "--stereo", "-r", str(RATE), str(path)]
    else:
        cmd = ["sox", "-V1", "-R", str(path), "-t", "raw", "-e", "floating-point", "-b", "32",
               "-c", "2", "-r", str(RATE), "-"]
    raw = subprocess.run(cmd, check=True, stdout=subprocess.PIPE).stdout
    return np.frombuffer(raw, dtype="<f4").astype(np.float64).reshape(-1, 2)
