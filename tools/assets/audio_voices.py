"""The announcer: espeak-ng speaks each call, sox turns it into an arena voice."""
import subprocess
import tempfile
from pathlib import Path

from audio_dsp import trim
from audio_io import normalise, sox_to_float

# A low male voice, slower than speech, so each call carries across a noisy fight.
ESPEAK_VOICE = "en-us+m3"
ESPEAK_SPEED = "118"
ESPEAK_PITCH = "28"


def slow(words, rate):
    return f'<prosody rate="{rate}">{words}</prosody>'


def called(words, rate, pitch="+12%"):
    """The stressed last word of a call: slower, higher and louder, with its exclamation."""
    return f'<prosody rate="{rate}" pitch="{pitch}" volume="+20%">{words}!</prosody>'


def pause(ms):
    return f'<break time="{ms}ms"/>'


ROUND_NUMBERS = ["one", "two", "three", "four", "five", "six", "seven", "eight"]

# File under sound/se/voice/ and what the announcer says, as SSML.
VOICE_LINES = (
    [("finalround.wav", slow("Final", "70%") + " " + called("round", "80%"))]
    + [(f"round{i + 1}.wav", slow("Round", "72%") + pause(110) + called(number, "100%"))
       for i, number in enumerate(ROUND_NUMBERS)]
    + [
        ("bluewin.wav", slow("Blue", "70%") + " " + called("wins", "85%")),
        ("doubleKO.wav", slow("Double", "80%") + pause(60) + called("K.O.", "75%")),
        ("fight.wav", called("Fight", "85%", "+18%")),
        ("KO.wav", called("K.O.", "65%")),
        ("perfect.wav", called("Perfect", "70%")),
        ("redwin.wav", slow("Red", "70%") + " " + called("wins", "85%")),
        ("timeup.wav", slow("Time", "70%") + " " + called("up", "85%")),
    ]
)

# Deeper, denser and in a hall: a little lower, bass lift, strong compression, a touch of
# symmetric grit (an asymmetric one leaves a DC step before the first word), a slap-back off
# the far wall and a short room reverb. Worked at the output rate so the grit's overtones
# reach above espeak's 11 kHz band.
ARENA_EFFECTS = [
    "rate", "44100",
    "highpass", "75",
    "pitch", "-160",
    "bass", "+5", "130",
    "equalizer", "2800", "1.2q", "+3",
    "compand", "0.004,0.12", "6:-70,-70,-36,-18,-10,-6,0,-3", "-4", "0", "0.01",
    "overdrive", "3", "0",
    "echo", "0.9", "0.85", "95", "0.20", "180", "0.10",
    "reverb", "22", "40", "60", "100", "12", "0",
]

PEAK_DBFS = -1.0


def speak(ssml, wav_path):
    subprocess.run(
        ["espeak-ng", "-m", "-v", ESPEAK_VOICE, "-s", ESPEAK_SPEED, "-p", ESPEAK_PITCH,
         "-a", "100", "-w", str(wav_path), f"<speak>{ssml}</speak>"],
        check=True)


def announcer_line(ssml):
    with tempfile.TemporaryDirectory() as tmp:
        raw = Path(tmp) / "speech.wav"
        speak(ssml, raw)
        x = sox_to_float([str(raw)], ARENA_EFFECTS)
    return normalise(trim(x, floor_db=-55.0, keep_lead=0.004), PEAK_DBFS)


def build_voices():
    """Yields (file name, samples) for every announcer call."""
    for name, ssml in VOICE_LINES:
        yield name, announcer_line(ssml)
