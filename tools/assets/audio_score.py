"""Songs as data and the sequencer that renders them.

A song is a list of sections; a section holds one chord entry per bar and names the patterns
its parts play. Written notation, one sixteenth note per step, 16 steps per bar:
- chords: "Am", "Fmaj7", "Bb", "C7"; "F G" splits a bar into two halves;
- melody: "E5:4 r:2 ~:2 ..." (note:steps, r = rest, ~ = hold the previous note), bars split by "|";
- bass pattern, one letter a step: R root, O root an octave up, F fifth, - hold, . rest;
- arpeggio pattern, one digit a step: index into the chord's tones going up, - hold, . rest;
- drum pattern, per drum letter (k kick, s snare, h hat, o open hat, c crash, t tom):
  X loud, x normal, g ghost, anything else silent.

The render is circular: tails running past the end are added at the start, so the track
loops without a seam."""
from dataclasses import dataclass, field

import numpy as np

from audio_io import RATE
from audio_synth import NOTE_NAMES, Voice, drum_kit, midi_of, render_note

STEPS_PER_BAR = 16

CHORD_QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11),
    "m7": (0, 3, 7, 10), "sus4": (0, 5, 7), "sus2": (0, 2, 7), "add9": (0, 4, 7, 14),
}

DRUM_LEVELS = {"X": 1.0, "x": 0.75, "g": 0.35}


@dataclass(frozen=True)
class Part:
    """How a part sits in the mix: voice (none for the drums), level, stereo place and echo
    (steps, feedback, wet)."""
    voice: Voice = None
    gain: float = 1.0
    pan: float = 0.0
    echo_steps: int = 0
    echo_feedback: float = 0.0
    echo_wet: float = 0.0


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
    seed: int
    bass_root: str               # the octave the bass sits in, e.g. "A1"
    arp_root: str
    pad_root: str
    parts: dict                  # "lead", "double", "bass", "arp", "pad", "drums" -> Part
    drum_patterns: dict          # name -> {drum letter: steps}
    sections: dict               # name -> Section
    order: list
    drum_gain: dict = field(default_factory=dict)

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


def add_circular(track, x, start):
    """Adds x into track at start, wrapping anything past the end round to the beginning."""
    n = len(track)
    start %= n
    head = min(len(x), n - start)
    track[start:start + head] += x[:head]
    if head < len(x):
        track[:len(x) - head] += x[head:]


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


def render_tracks(song):
    """Renders every part of the song into its own mono track, all exactly the song's length."""
    step = song.step_samples
    total_steps = sum(len(song.sections[name].chords) for name in song.order) * STEPS_PER_BAR
    length = total_steps * step
    tracks = {name: np.zeros(length) for name in song.parts}
    kit = drum_kit(song.seed)
    at = 0
    for name in song.order:
        section = song.sections[name]
        for part, notes in section_notes(section, song).items():
            voice = song.parts[part].voice
            for first, held, midi, velocity in notes:
                add_circular(tracks[part], render_note(voice, midi, held * step, velocity),
                             (at + first) * step)
        if section.drums:
            for first, drum, level in drum_hits(section, song):
                gain = level * song.drum_gain.get(drum, 1.0)
                add_circular(tracks["drums"], kit[drum] * gain, (at + first) * step)
        at += len(section.chords) * STEPS_PER_BAR
    return tracks


def place(track, part, step):
    """Pans a mono track (constant power) and adds its ping-pong echo, wrapped round the loop."""
    angle = (part.pan + 1.0) * np.pi / 4.0
    stereo = np.stack((track * np.cos(angle), track * np.sin(angle)), axis=1) * part.gain
    if part.echo_steps:
        delay = part.echo_steps * step
        level = part.echo_wet
        for repeat in range(1, 7):
            side = repeat % 2
            stereo[:, side] += np.roll(track, repeat * delay) * level * part.gain
            level *= part.echo_feedback
    return stereo


def render_song(song):
    """The song's stereo mix, before mastering."""
    tracks = render_tracks(song)
    return sum(place(tracks[name], song.parts[name], song.step_samples) for name in song.parts)
