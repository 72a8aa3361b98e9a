"""Songs as data, and the sequencer that turns them into timed notes for General MIDI.

A song is a list of sections; a section holds one chord entry per bar and names the patterns
its parts play. Written notation, one sixteenth note per step, 16 steps per bar:
- chords: "Am", "Fmaj7", "Bb", "C7"; "F G" splits a bar into two halves;
- melody: "E5:4 r:2 ~:2 ..." (note:steps, r = rest, ~ = hold the previous note), bars split by "|";
- bass pattern, one letter a step: R root, O root an octave up, F fifth, - hold, . rest;
- arpeggio pattern, one digit a step: index into the chord's tones going up, - hold, . rest;
- drum pattern, per drum letter (k kick, s snare, h hat, o open hat, c crash, t tom):
  X loud, x normal, g ghost, anything else silent.

Each part plays a General MIDI instrument; the drums play a General MIDI kit."""
from dataclasses import dataclass, field

from audio_io import RATE

STEPS_PER_BAR = 16
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

CHORD_QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11),
    "m7": (0, 3, 7, 10), "sus4": (0, 5, 7), "sus2": (0, 2, 7), "add9": (0, 4, 7, 14),
}

DRUM_LEVELS = {"X": 1.0, "x": 0.75, "g": 0.35}

# The General MIDI drum keys the pattern letters play, unless a song names others.
DRUM_KEYS = {"k": 36, "s": 38, "h": 42, "o": 46, "c": 49, "t": 45}


def midi_of(name):
    """'A4' -> 69, 'C#5' -> 73, 'Bb3' -> 58."""
    pitch = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pitch += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pitch


@dataclass(frozen=True)
class Part:
    """How a part sits in the mix: its General MIDI instrument (a kit for the drums), level
    (0..1), stereo place (-1 left .. 1 right) and how much of it goes to the hall's reverb
    (0..1)."""
    instrument: str
    gain: float = 1.0
    pan: float = 0.0
    reverb: float = 0.2


@dataclass(frozen=True)
class Section:
    chords: tuple
    lead: str = ""
    lead_shift: int = 0          # semitones, e.g. 12 to play the melody an octave up
    double: bool = False         # second voice plays the melody an octave below
    bass: str = ""
    arp: str = ""
    pad: bool = False
    drums: str = ""
    fill: str = ""               # drum pattern of the last bar instead of `drums`
    crash: bool = False


@dataclass
class Song:
    name: str
    bpm: int
    bass_root: str               # the octave the bass sits in, e.g. "A1"
    arp_root: str
    pad_root: str
    parts: dict                  # "lead", "double", "bass", "arp", "pad", "drums" -> Part
    drum_patterns: dict          # name -> {drum letter: steps}
    sections: dict               # name -> Section
    order: list
    drum_gain: dict = field(default_factory=dict)
    drum_keys: dict = field(default_factory=dict)   # letter -> key, over DRUM_KEYS

    @property
    def step_samples(self):
        step = RATE * 60 * 4 // (self.bpm * STEPS_PER_BAR)
        assert step * self.bpm * STEPS_PER_BAR == RATE * 60 * 4, "tempo must give whole samples"
        return step


def pitch_class(root):
    pitch = NOTE_NAMES[root[0]]
    for sign in root[1:]:
        pitch += 1 if sign == "#" else -1
    return pitch % 12


def parse_chord(name):
    """'Bbmaj7' -> (pitch class 10, intervals (0, 4, 7, 11))."""
    cut = 2 if len(name) > 1 and name[1] in "#b" else 1
    return pitch_class(name[:cut]), CHORD_QUALITIES[name[cut:]]


def chord_at(section, step):
    """The chord sounding at a step of the section."""
    names = section.chords[step // STEPS_PER_BAR].split()
    return parse_chord(names[(step % STEPS_PER_BAR) * len(names) // STEPS_PER_BAR])


def chord_spans(section):
    """(first step, steps, chord) for every chord of the section."""
    spans = []
    for bar, entry in enumerate(section.chords):
        names = entry.split()
        length = STEPS_PER_BAR // len(names)
        spans += [(bar * STEPS_PER_BAR + i * length, length, parse_chord(n)) for i, n in enumerate(names)]
    return spans


def lowest_at_or_above(pitch, floor_midi):
    return floor_midi + (pitch - floor_midi) % 12


def parse_melody(text, bars):
    """(first step, steps, midi) for each note; checks that every bar has 16 steps."""
    notes, step = [], 0
    bar_texts = [b.split() for b in text.split("|")]
    assert len(bar_texts) == bars, f"melody has {len(bar_texts)} bars, section {bars}"
    for number, tokens in enumerate(bar_texts):
        bar_steps = 0
        for token in tokens:
            name, length = token.split(":")
            length = int(length)
            if name == "~":
                first, held, midi = notes[-1]
                notes[-1] = (first, held + length, midi)
            elif name != "r":
                notes.append((step, length, midi_of(name)))
            step += length
            bar_steps += length
        assert bar_steps == STEPS_PER_BAR, f"melody bar {number + 1} has {bar_steps} steps"
    return notes


def pattern_events(pattern, total_steps):
    """(first step, steps, symbol) for each symbol of a repeating step pattern; '-' holds."""
    events = []
    for step in range(total_steps):
        symbol = pattern[step % len(pattern)]
        if symbol == "-" and events:
            first, held, prev = events[-1]
            events[-1] = (first, held + 1, prev)
        elif symbol not in "-.":
            events.append((step, 1, symbol))
    return events


def bass_notes(section, song):
    floor_midi = midi_of(song.bass_root)
    notes = []
    for first, held, symbol in pattern_events(section.bass, len(section.chords) * STEPS_PER_BAR):
        root, intervals = chord_at(section, first)
        midi = lowest_at_or_above(root, floor_midi)
        midi += {"R": 0, "O": 12, "F": 7}[symbol]
        notes.append((first, held, midi, 1.0 if first % 4 == 0 else 0.85))
    return notes


def arp_notes(section, song):
    floor_midi = midi_of(song.arp_root)
    notes = []
    for first, held, symbol in pattern_events(section.arp, len(section.chords) * STEPS_PER_BAR):
        root, intervals = chord_at(section, first)
        index = int(symbol)
        base = lowest_at_or_above(root, floor_midi)
        midi = base + intervals[index % len(intervals)] + 12 * (index // len(intervals))
        notes.append((first, held, midi, 1.0 if first % 2 == 0 else 0.7))
    return notes


def pad_notes(section, song):
    floor_midi = midi_of(song.pad_root)
    notes = []
    for first, length, (root, intervals) in chord_spans(section):
        base = lowest_at_or_above(root, floor_midi)
        notes += [(first, length, base + i, 0.6) for i in intervals[:4]]
    return notes


def lead_notes(section, shift):
    return [(first, held, midi + shift, 1.0)
            for first, held, midi in parse_melody(section.lead, len(section.chords))]


def drum_hits(section, song):
    """(step, drum letter, level) for the section's drums."""
    hits = []
    bars = len(section.chords)
    for bar in range(bars):
        name = section.fill if section.fill and bar == bars - 1 else section.drums
        for drum, steps in song.drum_patterns[name].items():
            for i, symbol in enumerate(steps):
                if symbol in DRUM_LEVELS:
                    hits.append((bar * STEPS_PER_BAR + i, drum, DRUM_LEVELS[symbol]))
    if section.crash:
        hits.append((0, "c", 1.0))
    return hits


def section_notes(section, song):
    """Pitched notes of a section by part name."""
    notes = {}
    if section.lead:
        notes["lead"] = lead_notes(section, section.lead_shift)
        if section.double:
            notes["double"] = lead_notes(section, section.lead_shift - 12)
    if section.bass:
        notes["bass"] = bass_notes(section, song)
    if section.arp:
        notes["arp"] = arp_notes(section, song)
    if section.pad:
        notes["pad"] = pad_notes(section, song)
    return notes


def song_steps(song):
    return sum(len(song.sections[name].chords) for name in song.order) * STEPS_PER_BAR


def song_notes(song):
    """Every note of one pass through the song by part name, as (first step, steps, key,
    velocity 0..1); the drums' notes are their kit's keys, one step long."""
    keys = {**DRUM_KEYS, **song.drum_keys}
    notes = {name: [] for name in song.parts}
    at = 0
    for name in song.order:
        section = song.sections[name]
        for part, part_notes in section_notes(section, song).items():
            notes[part] += [(at + first, held, key, velocity)
                            for first, held, key, velocity in part_notes]
        if section.drums:
            notes["drums"] += [(at + first, 1, keys[drum], level * song.drum_gain.get(drum, 1.0))
                               for first, drum, level in drum_hits(section, song)]
        at += len(section.chords) * STEPS_PER_BAR
    return notes
