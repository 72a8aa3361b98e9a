"""A listener for the announcer: the pocketsphinx speech recogniser with its US English model,
either limited to the game's calls (a grammar) or with its open vocabulary."""
import re
import subprocess
import tempfile
from pathlib import Path

from pocketsphinx import Decoder

MODEL = Path("/usr/share/pocketsphinx/model/en-us")
MODEL_RATE = 16000


def spoken_words(text):
    """The words of a call as the recogniser's dictionary spells them: "Double K. O.!" ->
    "double k o"."""
    return " ".join(re.findall(r"[a-z]+", text.lower()))


def speech_samples(path, pad_seconds=0.0):
    """The file as 16-bit mono samples at the model's rate, with silence added at both ends."""
    pad = ["pad", str(pad_seconds), str(pad_seconds)] if pad_seconds else []
    return subprocess.run(
        ["sox", "-V1", "-R", str(path), "-t", "raw", "-e", "signed", "-b", "16", "-c", "1",
         "-r", str(MODEL_RATE), "-"] + pad,
        check=True, stdout=subprocess.PIPE).stdout


class Recogniser:
    def __init__(self, calls=None):
        """calls: the texts to choose from; None for the open vocabulary."""
        config = Decoder.default_config()
        config.set_string("-hmm", str(MODEL / "en-us"))
        config.set_string("-dict", str(MODEL / "cmudict-en-us.dict"))
        config.set_string("-logfn", "/dev/null")
        with tempfile.TemporaryDirectory() as tmp:
            if calls is None:
                config.set_string("-lm", str(MODEL / "en-us.lm.bin"))
            else:
                grammar = Path(tmp) / "calls.jsgf"
                grammar.write_text("#JSGF V1.0;\ngrammar calls;\npublic <call> = "
                                   + " | ".join(spoken_words(c) for c in calls) + ";\n")
                config.set_string("-jsgf", str(grammar))
            self.decoder = Decoder(config)

    def hear(self, path, pad_seconds=0.0):
        """What the recogniser makes of the file: its words, or "" for nothing."""
        self.decoder.start_utt()
        self.decoder.process_raw(speech_samples(path, pad_seconds), False, True)
        self.decoder.end_utt()
        hypothesis = self.decoder.hyp()
        return hypothesis.hypstr if hypothesis else ""


def words_heard(said, heard):
    """How many of the said words the recogniser heard, in order ("k o" counts as one word,
    K.O., and may be heard as "k o" or "ko")."""
    def units(text):
        return re.sub(r"\bk o\b", "ko", text).split()
    heard_units = units(heard)
    found = 0
    for word in units(said):
        if word in heard_units:
            heard_units = heard_units[heard_units.index(word) + 1:]
            found += 1
    return found, len(units(said))

