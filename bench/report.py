"""Prints the table of bench/run's figures against their budgets (Markdown).

    /usr/bin/python3 bench/report.py RESULTS REPLAY_FRAMES SHOT_EVERY
"""
import datetime
import json
import os
import statistics
import sys

results, replay_frames, shot_every = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])


def path(name):
    return os.path.join(results, name)


def read_json(name):
    with open(path(name)) as f:
        return json.load(f)


def medians(name):
    """Google Benchmark medians by benchmark name, times in milliseconds."""
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    out = {}
    for b in read_json(name)["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        unit = scale[b["time_unit"]]
        out[b["run_name"]] = dict(b, real_ms=b["real_time"] * unit, cpu_ms=b["cpu_time"] * unit)
    return out


def timed_runs(name):
    """Median wall and processor seconds of the /usr/bin/time lines."""
    runs = [line.split() for line in open(path(name)) if line.strip() and line[0].isdigit()]
    wall = statistics.median(float(r[0]) for r in runs)
    cpu = statistics.median(float(r[1]) + float(r[2]) for r in runs)
    return wall, cpu


def rss_mib(name):
    lines = [line for line in open(path(name)) if line.strip()]
    return int(lines[-1]) / 1024


rows = []


def row(measure, figure, budget="", verdict=""):
    rows.append((measure, figure, budget, verdict))


def check(ok):
    return "met" if ok else "**missed**"


frame = medians("frame.json")
memcpy = frame["BM_FrameMemcpy"]
row("Baseline: memcpy of one 800x600x4 frame", f"{memcpy['cpu_ms'] * 1e3:.1f} µs cpu, {memcpy['real_ms'] * 1e3:.1f} µs wall")
for name, what in (("BM_BattleFrame", "Battle frame (update, ground, draw)"),
                   ("BM_TitleFrame", "Title frame"), ("BM_SelectFrame", "Select frame")):
    b = frame[name]
    ratio = b["cpu_ms"] / memcpy["cpu_ms"]
    figure = f"{b['cpu_ms'] * 1e3:.1f} µs cpu = {ratio:.1f}x memcpy ({b['real_ms'] * 1e3:.1f} µs wall)"
    if name == "BM_BattleFrame":
        row(what, figure, "≤ 5x memcpy", check(ratio <= 5))
    else:
        row(what, figure)

present = medians("present.json")["BM_PresentFrame"]
row("Present (KitFlip: upload + present), SDL software renderer, Xvfb",
    f"{present['cpu_ms']:.2f} ms cpu, {present['real_ms']:.2f} ms wall")

match = frame["BM_MatchLogic"]
row("Match logic only (keyboard, fighters, battle), frames/s",
    f"{match['fps'] / 1e6:.2f} M/s cpu ({match['frames']:.0f} frames, {match['rounds']:.1f} rounds a match)",
    "≥ 1,000,000/s", check(match["fps"] >= 1e6))
wall, cpu = timed_runs("replay_plain.txt")
row("drumash-replay, 9-round script, trace, drawing every pass",
    f"{replay_frames / wall:,.0f} frames/s wall, {replay_frames / cpu:,.0f} per cpu s")
wall, cpu = timed_runs("replay_shots.txt")
row(f"drumash-replay, same, plus --shot every {shot_every}th pass",
    f"{replay_frames / wall:,.0f} frames/s wall, {replay_frames / cpu:,.0f} per cpu s")

start = read_json("startup.json")
ratio, cpu_ratio = start["flip"] / start["decode"], start["flip_cpu"] / start["decode_cpu"]
row("Start-up to first presented frame, headless (median)",
    f"{start['flip']:.0f} ms wall, {start['flip_cpu']:.0f} ms cpu", "≤ 1.5x decoding", check(ratio <= 1.5))
row("Baseline: decoding the same PNG and WAV files (libpng, PCM)",
    f"{start['decode']:.0f} ms wall, {start['decode_cpu']:.0f} ms cpu → ratio {ratio:.2f} wall, {cpu_ratio:.2f} cpu")
row("  of which: process start and dynamic linking (before main)",
    f"{start['main']:.0f} ms wall, {start['main_cpu']:.0f} ms cpu")
row("  of which: main() to every asset loaded / to the first flip",
    f"{start['ready'] - start['main']:.0f} ms / {start['flip'] - start['main']:.0f} ms wall")
row("  of which: KitInit / pictures / fonts / music list / sounds",
    " / ".join(f"{start['phase_' + p]:.1f}" for p in ("kit_init", "pictures", "fonts", "music", "sounds")) + " ms wall")
row("  the kit's own loaders on the same files",
    f"{start['kit_decode']:.0f} ms wall ({start['kit_decode_png']:.0f} pictures, {start['kit_decode_wav']:.0f} sounds)")

headless = rss_mib("headless_rss.txt")
row("Peak resident memory, 9 rounds headless (drumash-replay)", f"{headless:.1f} MiB", "< 64 MiB", check(headless < 64))
status = open(path("sdl_match_status.txt")).read().strip()
sdl = rss_mib("sdl_rss.txt")
row(f"Peak resident memory, whole match, SDL backend under Xvfb ({status})", f"{sdl:.1f} MiB", "< 64 MiB",
    check(sdl < 64))

pacing = read_json("pacing.json")
row(f"Pacing, SDL backend, {pacing['passes']} passes: gap between pass starts",
    f"min {pacing['min']:.3f}, median {pacing['median']:.3f}, p99 {pacing['p99']:.3f}, max {pacing['max']:.3f} ms",
    "never < 17 ms", check(pacing["kit_clock_min"] >= 17 and pacing["short_unexplained"] == 0))
row("  shortest gap on the kit's own 1 ms clock", f"{pacing['kit_clock_min']} ms")
row("  late starts / short gaps after them / short gaps with no late start before",
    f"{pacing['late']} / {pacing['short']} / {pacing['short_unexplained']} (±0.05 ms is on time)")
row("  processor time per pass (the pacing busy-waits by design)", f"{pacing['cpu_per_pass']:.2f} ms")

cpu_model = next((l.split(":", 1)[1].strip() for l in open("/proc/cpuinfo") if l.startswith("model name")), "?")
print(f"Machine: {os.cpu_count()} cores, {cpu_model}; load average at the end "
      f"{open('/proc/loadavg').read().split()[0]}; {datetime.datetime.now():%Y-%m-%d %H:%M}")
print("Command: bash bench/run (Release, -O2; benchmarks niced except the pacing)\n")
print("| Measure | Figure | Budget | Verdict |")
print("|---|---|---|---|")
for r in rows:
    print("| " + " | ".join(r) + " |")
