#!/usr/bin/python3
"""Writes a long random key script for drumash-replay.

The keys are pressed open-loop, in stretches of busy play and stretches of
nothing: busy play walks through the title, both select phases and the
fights; quiet stretches let rounds run out of time, and a whole quiet match
ends in a draw. R comes now and then, so matches are also left half-way.

    random_script.py SEED [PASSES]
"""
import random
import sys

MOVE_KEYS = ["W", "A", "S", "D", "UP", "LEFT", "RIGHT", "DOWN"]
PAIRS = [("W", "S"), ("UP", "DOWN")]  # both attack keys at once: the hissatsu
QUIET_RANGE = (100, 12000)            # up to a whole match of time-ups
BUSY_RANGE = (200, 4000)
GAP_RANGE = (1, 30)                   # passes between two presses while busy
HOLD_RANGE = (1, 6)                   # passes a press is held
R_CHANCE = 0.002
PAIR_CHANCE = 0.08
BOTH_CHANCE = 0.3                     # both players press in the same pass


def press(rng):
    if rng.random() < R_CHANCE:
        return ["R"]
    if rng.random() < PAIR_CHANCE:
        return list(rng.choice(PAIRS))
    keys = [rng.choice(MOVE_KEYS)]
    if rng.random() < BOTH_CHANCE:
        keys.append(rng.choice(MOVE_KEYS))
    return sorted(set(keys))


def script(seed, passes):
    rng = random.Random(seed)
    lines = [f"# random script {seed}", f"seed {rng.getrandbits(32)}"]
    frame = 1
    while frame < passes:
        busy_until = frame + rng.randint(*BUSY_RANGE)
        while frame < min(busy_until, passes):
            hold = rng.randint(*HOLD_RANGE)
            lines.append(f"{frame} {' '.join(press(rng))}")
            lines.append(f"{frame + hold} -")
            frame += hold + rng.randint(*GAP_RANGE)
        frame += rng.randint(*QUIET_RANGE)
    lines.append(f"end {max(frame, passes)}")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    seed = int(sys.argv[1])
    passes = int(sys.argv[2]) if len(sys.argv) > 2 else 60000
    sys.stdout.write(script(seed, passes))
