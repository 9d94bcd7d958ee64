"""How soon a sound starts: from starting the player process to the moment
its sound begins to flow ("playing" on its standard output), for each shipped
sound, median of --runs. The reminder program starts one such process for
every sound it plays.
    /usr/bin/python3 bench/sound_start.py [--runs 5] [--player build/chimewell-player]
"""

import argparse
import statistics
import subprocess
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent


def start_ms(player, sound):
    begin = time.monotonic()
    process = subprocess.Popen([str(player), str(sound)], stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    line = process.stdout.readline()
    elapsed = (time.monotonic() - begin) * 1000
    process.terminate()
    process.wait()
    if line.strip() != "playing":
        raise RuntimeError(f"{sound}: the player never started ({line!r})")
    return elapsed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--player", default=str(HERE.parent / "build" / "chimewell-player"))
    args = parser.parse_args()
    sounds = sorted((HERE.parent / "data" / "sound").glob("*.wav"))
    worst = 0.0
    for sound in sounds:
        times = [start_ms(args.player, sound) for _ in range(args.runs)]
        median = statistics.median(times)
        worst = max(worst, median)
        print(f"{sound.name:14} median {median:6.1f} ms   (min {min(times):6.1f}, max {max(times):6.1f})")
    print(f"{'slowest':14} median {worst:6.1f} ms")


if __name__ == "__main__":
    main()
