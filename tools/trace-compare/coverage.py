#!/usr/bin/python3
"""Tells what a set of drumash-replay traces went through, so that a clean
comparison is known to have covered the game: characters on each side,
stages, time-ups, knock-outs, draws, and matches left with R.

    coverage.py TRACE...
"""
import json
import sys

PHASE_KO, PHASE_DOUBLE_KO, PHASE_TIME_UP, PHASE_MATCH_END = 2, 3, 4, 5
SCENE_TITLE, SCENE_BATTLE = 0, 2


def main(paths):
    names1, names2, stages = set(), set(), set()
    counts = {"time-ups": 0, "knock-outs": 0, "double knock-outs": 0, "draws": 0, "wins": 0, "left with R": 0}
    for path in paths:
        previous = None
        with open(path, encoding="utf-8") as trace:
            for line in trace:
                now = json.loads(line)
                battle = now["battle"]
                if now["scene"] == SCENE_BATTLE and battle:
                    names1.add(battle["p1"]["name"])
                    names2.add(battle["p2"]["name"])
                    stages.add(battle["stage"])
                    if battle["phaseTime"] == 0:
                        if battle["phase"] == PHASE_TIME_UP:
                            counts["time-ups"] += 1
                        elif battle["phase"] == PHASE_KO:
                            counts["knock-outs"] += 1
                        elif battle["phase"] == PHASE_DOUBLE_KO:
                            counts["double knock-outs"] += 1
                        elif battle["phase"] == PHASE_MATCH_END:
                            both = battle["wins1"] >= 5 and battle["wins2"] >= 5
                            counts["draws" if both else "wins"] += 1
                if previous and previous["scene"] == SCENE_BATTLE and now["scene"] == SCENE_TITLE:
                    if previous["battle"]["phase"] != PHASE_MATCH_END:
                        counts["left with R"] += 1
                previous = now
    print(f"player 1 played {len(names1)} characters, player 2 {len(names2)}; stages {sorted(stages)}")
    print(", ".join(f"{name}: {count}" for name, count in counts.items()))


if __name__ == "__main__":
    main(sys.argv[1:])
