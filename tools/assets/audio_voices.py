"""The announcer: festival speaks each call with its HTS voice, sox gives it a short room."""
import subprocess
import tempfile
from pathlib import Path

from audio_dsp import trim
from audio_io import normalise, sox_to_float

FESTIVAL_VOICE = "voice_cmu_us_slt_arctic_hts"
FRAMES_PER_SECOND = 60
ROUND_NUMBERS = ["one", "two", "three", "four", "five", "six", "seven", "eight"]

# File under sound/se/voice/, the words, and how many frames the call's text is on screen
# (the call starts with its text, so it must end by then). "ROUND n" shows 60 frames, "FIGHT!"
# 40, the knock-out texts 120 and the rest 240.
VOICE_LINES = (
    [("finalround.wav", "Final round!", 60)]
    + [(f"round{n}.wav", f"Round {word}!", 60) for n, word in enumerate(ROUND_NUMBERS, 1)]
    + [
        ("bluewin.wav", "Blue wins!", 240),
        ("doubleKO.wav", "Double K. O.!", 240),
        ("fight.wav", "Fight!", 40),
        ("KO.wav", "K. O.!", 120),
        ("perfect.wav", "Perfect!", 120),
        ("redwin.wav", "Red wins!", 240),
        ("timeup.wav", "Time up!", 240),
    ]
)

# Faster than her reading pace, so a round call ends while its text shows and every call
# sounds urgent.
SPEECH_RATE = 1.15

# Light effects only, each kept mild so the words stay as clear as the synthesiser made them:
# rumble cut, a little presence, gentle compression for punch, and a small room.
ROOM_EFFECTS = [
    "rate", "44100",
    "highpass", "90",
    "equalizer", "3000", "1.0q", "+3",
    "compand", "0.003,0.08", "6:-60,-60,-30,-20,-10,-8,0,-6", "-2", "0", "0.005",
    "reverb", "18", "60", "12", "0", "0", "-10",
]

PEAK_DBFS = -1.0

# Sets the HTS engine's speed: festival passes these flags to its HTS engine.
FESTIVAL_SETUP = """
({voice})
(set! hts_engine_params
  (append (list (list "-r" {rate}))
          (let ((kept nil))
            (mapcar (lambda (p) (if (not (string-equal (car p) "-r")) (set! kept (cons p kept))))
                    hts_engine_params)
            (reverse kept))))
"""


def speak(words, wav_path, workdir):
    text = Path(workdir) / "call.txt"
    text.write_text(words + "\n")
    setup = Path(workdir) / "setup.scm"
    setup.write_text(FESTIVAL_SETUP.format(voice=FESTIVAL_VOICE, rate=SPEECH_RATE))
    subprocess.run(["text2wave", "-eval", str(setup), "-o", str(wav_path), str(text)],
                   check=True, stdout=subprocess.DEVNULL)


def announcer_line(words):
    with tempfile.TemporaryDirectory() as tmp:
        raw = Path(tmp) / "speech.wav"
        speak(words, raw, tmp)
        x = sox_to_float([str(raw)], ROOM_EFFECTS)
    return normalise(trim(x, floor_db=-50.0, keep_lead=0.03), PEAK_DBFS)


def build_voices():
    """Yields (file name, samples) for every announcer call."""
    for name, words, _ in VOICE_LINES:
        yield name, announcer_line(words)
