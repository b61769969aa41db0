#!/usr/bin/env python3
"""Plays the scenes where the mix is at its loudest or its quietest in a real window, captures
what the sound device hears through SDL's disk driver, and prints peaks, clipped samples and
loudness for each capture and volume setting.

    tools/mix-check/measure_mix.py [--game build/app/vornik] [--out DIR] [--pips 4,7]
                                   [--only opening,lunge,...] [--jobs N]

Each capture runs in real time (the device's pace), so a full pass takes a few minutes. Without a
DISPLAY it runs each game under xvfb-run. The raw captures (48 kHz, 16-bit, stereo) stay in DIR
for listening (`play -t raw -r 48000 -e signed -b 16 -c 2 FILE`) and spectrograms.
"""
import argparse
import array
import concurrent.futures
import math
import os
import subprocess
import sys
import tempfile

RATE = 48000
FULL_SCALE = 32768

# Each capture: the game's arguments, its script (the volume line is added in front), and the
# stretches of it whose loudness is printed, by name: (from seconds, to seconds).
CAPTURES = {
    "opening": {
        "args": ["--scene", "OP"],
        "script": ["34 click Canvas/PlayButton", "36 quit"],
        "windows": {"typing": (1, 8), "office": (9.5, 17), "dark": (26, 34.5), "click": (34.3, 35.3)},
    },
    "lunge": {  # the gnathosaur of deviant 19 wakes, lunges and bites
        "args": ["--scene", "Scene0", "--floor", "5", "--deviant", "19"],
        "script": ["0.5 press <Keyboard>/rightArrow", "17 quit"],
        "windows": {"lunge": (11, 14.5)},
    },
    "scream": {  # the crying girl of deviant 20 appears over her piano cue, and screams
        "args": ["--scene", "Scene0", "--floor", "5", "--deviant", "20"],
        "script": ["0.5 press <Keyboard>/rightArrow", "12.3 release <Keyboard>/rightArrow",
                   "12.4 goto Deviants/a20/Deviant20/Girl", "12.6 tap <Keyboard>/e", "18 quit"],
        "windows": {"scream": (11.5, 15)},
    },
    "corridor": {  # an ordinary floor: standing at the stairs, then walking right past the lamps
        "args": ["--scene", "Scene0", "--floor", "13", "--deviant", "0"],
        "script": ["5 press <Keyboard>/rightArrow", "19 release <Keyboard>/rightArrow", "20 quit"],
        "windows": {"standing": (1, 5), "walking": (6, 10)},  # past three lamps, short of the booth
        "steps": "walking",
    },
    "ending": {
        "args": ["--scene", "ED"],
        "script": ["31 quit"],
        "windows": {"cards": (1, 25), "blackout": (26, 28.5)},
    },
    "ghostroom": {  # the ghost room's start: its stings, then all twelve lamps humming at once
        "args": ["--scene", "Scene4"],
        "script": ["12 quit"],
        "windows": {"stings": (1.5, 6), "lamps": (8, 11.5)},
    },
    "consent": {  # the first screen, the consent form, read at the first start
        "args": [],
        "script": ["6 quit"],
        "windows": {"form": (1, 5)},
    },
    "menu": {  # the main menu at rest: the lit title's hum over the building's pipes
        "args": ["--scene", "MainMenu"],
        "script": ["9 quit"],
        "windows": {"title": (1, 8)},
    },
    "skip": {  # the ending's skip button, whose click must outlive the load of the main menu
        "args": ["--scene", "ED"],
        "script": ["5 click Canvas/Skip", "7 quit"],
        "windows": {"click": (5, 6)},
    },
}


def read_capture(path):
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder == "big":
        samples.byteswap()
    return samples


def decibels(level):
    return 20 * math.log10(level) if level > 0 else float("-inf")


def clipping(samples):
    """Samples at full scale, and the longest run of them in one channel."""
    clipped, longest = 0, 0
    run = [0, 0]
    for i, v in enumerate(samples):
        ch = i & 1
        if v >= FULL_SCALE - 1 or v <= -FULL_SCALE:
            clipped += 1
            run[ch] += 1
            longest = max(longest, run[ch])
        else:
            run[ch] = 0
    return clipped, longest


def rms(samples):
    if not samples:
        return 0.0
    return math.sqrt(sum(float(v) * v for v in samples) / len(samples)) / FULL_SCALE


def stretch(samples, start, end):
    return samples[int(start * RATE) * 2:int(end * RATE) * 2]


def sox_stats(path):
    """sox's own peak and RMS of the whole capture, in dBFS."""
    out = subprocess.run(["sox", "-t", "raw", "-r", str(RATE), "-e", "signed", "-b", "16", "-c", "2", path,
                          "-n", "stats"], capture_output=True, text=True).stderr
    found = {}
    for line in out.splitlines():
        for key in ("Pk lev dB", "RMS lev dB"):
            if line.startswith(key):
                found[key] = line.split()[-1]
    return found


def steps_and_floor(samples):
    """The level of the footsteps and of the floor between them, in dBFS: the loud 50 ms windows
    (95th percentile) and the median window."""
    size = RATE // 20 * 2
    levels = sorted(rms(samples[i:i + size]) for i in range(0, len(samples) - size, size))
    if not levels:
        return float("nan"), float("nan")
    return decibels(levels[int(len(levels) * 0.95)]), decibels(levels[len(levels) // 2])


def capture(game, name, pip, out_dir):
    recipe = CAPTURES[name]
    raw = os.path.join(out_dir, f"{name}-pip{pip}.raw")
    script = os.path.join(out_dir, f"{name}-pip{pip}.script")
    with open(script, "w") as f:
        f.write("\n".join([f"0 volume {pip}"] + recipe["script"]) + "\n")
    env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=raw)
    command = [game, "--no-save", "--script", script] + recipe["args"]
    if not env.get("DISPLAY"):
        command = ["xvfb-run", "-a"] + command
    result = subprocess.run(command, env=env, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{name} at pip {pip}: the game ended with {result.returncode}: {result.stderr.strip()}")
    return raw


def report(name, pip, raw):
    samples = read_capture(raw)
    recipe = CAPTURES[name]
    peak = max((abs(v) for v in samples), default=0) / FULL_SCALE
    clipped, longest = clipping(samples)
    sox = sox_stats(raw)
    lines = [f"{name:9} pip {pip}  {len(samples) / 2 / RATE:5.1f} s  peak {decibels(peak):+6.2f} dBFS "
             f"(sox {sox.get('Pk lev dB', '?')})  clipped {clipped} ({100.0 * clipped / max(1, len(samples)):.3f} %), "
             f"longest run {longest}  rms {sox.get('RMS lev dB', '?')} dBFS"]
    for window, (start, end) in recipe["windows"].items():
        part = stretch(samples, start, end)
        part_peak = max((abs(v) for v in part), default=0) / FULL_SCALE
        part_clipped, _ = clipping(part)
        line = (f"    {window:9} {start:5.1f}-{end:5.1f} s  rms {decibels(rms(part)):+7.2f} dBFS  "
                f"peak {decibels(part_peak):+6.2f} dBFS  clipped {part_clipped}")
        if recipe.get("steps") == window:
            steps, floor = steps_and_floor(part)
            line += f"\n    {'':9} footsteps {steps:+6.1f} dBFS over the hum between them {floor:+6.1f} dBFS ({steps - floor:+.1f} dB)"
        lines.append(line)
    return "\n".join(lines)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=os.path.join(here, "..", "..", "build", "app", "vornik"))
    parser.add_argument("--out", default=None, help="where the captures go (default: a new temporary folder)")
    parser.add_argument("--pips", default="4,7", help="volume settings, lit pips 0 to 7")
    parser.add_argument("--only", default=",".join(CAPTURES), help="captures to make: " + ", ".join(CAPTURES))
    parser.add_argument("--jobs", type=int, default=2, help="captures made at once")
    args = parser.parse_args()

    names = [n for n in args.only.split(",") if n]
    unknown = [n for n in names if n not in CAPTURES]
    if unknown:
        parser.error(f"no capture named {', '.join(unknown)} (expected some of {', '.join(CAPTURES)})")
    pips = [int(p) for p in args.pips.split(",")]
    if any(p < 0 or p > 7 for p in pips):
        parser.error("--pips: each setting is 0 to 7")
    out_dir = args.out or tempfile.mkdtemp(prefix="vornik-mix-")
    os.makedirs(out_dir, exist_ok=True)

    jobs = [(n, p) for n in names for p in pips]
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        raws = dict(zip(jobs, pool.map(lambda job: capture(args.game, job[0], job[1], out_dir), jobs)))
    print(f"captures in {out_dir}")
    for job in jobs:
        print(report(job[0], job[1], raws[job]))


if __name__ == "__main__":
    main()
