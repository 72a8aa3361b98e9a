"""A song as a Standard MIDI File, and its loop rendered by fluidsynth with the FluidR3 General
MIDI sound font."""
import subprocess
import tempfile
from pathlib import Path

import mido
import numpy as np

from audio_io import RATE
from audio_score import song_notes, song_steps

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
TICKS_PER_STEP = 120                  # a sixteenth note
TICKS_PER_BEAT = 4 * TICKS_PER_STEP
DRUM_CHANNEL = 9
TOP_VELOCITY = 120                     # velocity 1.0; accents stay below 127
CC_VOLUME, CC_PAN, CC_REVERB, CC_CHORUS = 7, 10, 91, 93
PAN_CENTRE, PAN_SPAN = 64, 63

# The General MIDI programs (0-based) and drum kits the songs name.
PROGRAMS = {
    "electric piano": 4, "celesta": 8, "vibraphone": 11, "rock organ": 18,
    "muted guitar": 28, "overdriven guitar": 29, "distortion guitar": 30,
    "fingered bass": 33, "picked bass": 34, "synth bass": 39, "contrabass": 43,
    "pizzicato strings": 45, "string ensemble": 48, "synth strings": 50, "choir": 52,
    "brass section": 61, "shakuhachi": 77, "square lead": 80, "saw lead": 81,
    "new age pad": 88, "warm pad": 89, "polysynth": 90, "shamisen": 106, "koto": 107,
    "taiko drum": 116,
}
KITS = {"room kit": 8, "power kit": 16, "electronic kit": 24, "brush kit": 40, "orchestra kit": 48}
# Silence after the loop, so the last notes ring out into the render (then wrapped round).
TAIL_SECONDS = 4
# Linear, loop-safe settings: no chorus (its sweep would not repeat with the loop) and float
# samples, so nothing is dithered and the render is the same every time.
FLUIDSYNTH = ["fluidsynth", "-n", "-i", "-q", "-C", "0", "-R", "1", "-g", "0.2",
              "-r", str(RATE), "-T", "raw", "-O", "float", "-E", "little",
              "-o", "synth.cpu-cores=1", "-o", "synth.polyphony=256"]


def channels(song):
    """Part name -> MIDI channel: the drums on the kit's channel, the rest in order around it."""
    free = (c for c in range(16) if c != DRUM_CHANNEL)
    return {name: DRUM_CHANNEL if name == "drums" else next(free) for name in song.parts}


def controller(channel, number, value):
    return mido.Message("control_change", channel=channel, control=number, value=value)


def midi_amount(amount):
    """0..1 as a controller value."""
    return int(round(127 * amount))


def part_track(part, channel, notes):
    """One part's set-up and notes as a MIDI track with delta times."""
    events = []  # (tick, order, message): note offs before note ons on the same tick
    for first, held, key, velocity in notes:
        on = mido.Message("note_on", channel=channel, note=key,
                          velocity=max(1, int(round(TOP_VELOCITY * velocity))))
        events.append((first * TICKS_PER_STEP, 1, on))
        events.append(((first + held) * TICKS_PER_STEP, 0,
                       mido.Message("note_off", channel=channel, note=key)))
    events.sort(key=lambda e: (e[0], e[1], e[2].note))
    program = KITS[part.instrument] if channel == DRUM_CHANNEL else PROGRAMS[part.instrument]
    track = mido.MidiTrack([
        mido.Message("program_change", channel=channel, program=program),
        controller(channel, CC_VOLUME, midi_amount(part.gain)),
        controller(channel, CC_PAN, PAN_CENTRE + int(round(PAN_SPAN * part.pan))),
        controller(channel, CC_REVERB, midi_amount(part.reverb)),
        controller(channel, CC_CHORUS, 0),
    ])
    now = 0
    for tick, _, message in events:
        track.append(message.copy(time=tick - now))
        now = tick
    return track


def midi_file(song):
    """The song's loop followed by TAIL_SECONDS of silence (its end marker sits there)."""
    midi = mido.MidiFile(type=1, ticks_per_beat=TICKS_PER_BEAT)
    loop_ticks = song_steps(song) * TICKS_PER_STEP
    tail_ticks = TAIL_SECONDS * song.bpm * TICKS_PER_BEAT // 60
    midi.tracks.append(mido.MidiTrack([
        mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(song.bpm)),
        mido.MetaMessage("end_of_track", time=loop_ticks + tail_ticks),
    ]))
    notes = song_notes(song)
    for name, channel in channels(song).items():
        midi.tracks.append(part_track(song.parts[name], channel, notes[name]))
    return midi


def render_loop(song):
    """The song's stereo loop (N x 2), exactly one pass long: whatever rings past the end is
    added at the start, as it would sound the second time round."""
    with tempfile.TemporaryDirectory() as tmp:
        mid, raw = Path(tmp) / "song.mid", Path(tmp) / "song.raw"
        midi_file(song).save(mid)
        subprocess.run(FLUIDSYNTH + ["-F", str(raw), str(SOUND_FONT), str(mid)], check=True)
        rendered = np.fromfile(raw, dtype="<f4").astype(np.float64).reshape(-1, 2)
    length = song_steps(song) * song.step_samples
    loop = np.zeros((length, 2))
    for start in range(0, len(rendered), length):
        piece = rendered[start:start + length]
        loop[:len(piece)] += piece
    return loop
