"""What the program costs while it waits, and how soon an alert shows.
Each probe runs the real program under Xvfb and jwm with a fresh HOME, as
the end-to-end tests do.

  idle   wake-ups of an everyday start over --idle seconds (the count of
         times its threads were put on a CPU, /proc/<pid>/task/*/schedstat),
         against the bare Qt tray program (tray_floor)
  alert  the time from a reminder's due minute to its alert window being
         on screen, with the clock faked so that the minute comes 3 s after
         start-up
  sound  the program's resident memory after a silent alert was shown and
         closed, while a second alert's sound plays, and --after seconds
         after that alert was closed (the sound plays in a player process of
         its own, whose memory is shown too)

    /usr/bin/python3 bench/idle_alert_bench.py [--runs 5] [--idle 60] [--after 30]
"""

import argparse
import statistics
import sys
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "tests" / "e2e"))
from harness import Session  # noqa: E402
from settings_record import encode  # noqa: E402

CAPTION = "14 March 09:05 It's time to remind you..."


def switches(pid):
    """Times the process's threads were scheduled onto a CPU so far."""
    total = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            total += int((task / "schedstat").read_text().split()[2])
        except (FileNotFoundError, ProcessLookupError, IndexError):
            pass
    return total


def rss_kib(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1])
    return 0


def children(pid):
    try:
        return [int(p) for p in Path(f"/proc/{pid}/task/{pid}/children").read_text().split()]
    except FileNotFoundError:
        return []


def everyday(s, reminds=b""):
    # A normal start, quiet: the last minute checked is just before the start.
    s.write_data("Settings.cw", encode({"LastCheckHour": 9, "LastCheckMinute": 4, "BirthdayCheckMonth": 3,
                                        "BirthdayCheckDay": 14, "Talk": 0, "UseAnimation": 0,
                                        "ShowHistory": 0, "UseHotKeys": 0}))
    s.write_data("Str.cw", b"English\r\nArial\r\n\r\n")
    s.write_data("dat/Remind.cw", reminds)


def idle_probe(binary, title, seconds, label):
    with Session(label, binary=binary) as s:
        if title == "Chimewell":
            everyday(s)
        program = s.start()
        s.wait_window(title, timeout=30)
        time.sleep(3)  # start-up's own work is done
        before = switches(program.pid)
        time.sleep(seconds)
        after = switches(program.pid)
        program.stop()
        return (after - before) * 60.0 / seconds


def alert_probe(binary, label):
    with Session(label, binary=binary) as s:
        everyday(s, b"2026\t3\t14\t9\t5\t\tProbe\t\r\n")
        started = time.monotonic()
        program = s.start(faketime="2026-03-14 09:04:57")
        due = started + 3.0  # the faked clock reaches 09:05:00 here
        while not s.find_windows_fast(CAPTION):
            if time.monotonic() - due > 10:
                raise RuntimeError("no alert within 10 s of its minute")
            time.sleep(0.002)
        latency = (time.monotonic() - due) * 1000
        program.stop()
        return latency


def sound_probe(binary, after, label):
    """A silent reminder first, so that what an alert window costs is in the
    figure before; then the same with a sound."""
    with Session(label, binary=binary) as s:
        bell = str(Path(binary).resolve().parent / "sound" / "Bell.wav")
        everyday(s, b"2026\t3\t14\t9\t5\t\tSilent\t\r\n"
                    + f"2026\t3\t14\t9\t6\t{bell}\tProbe\t\r\n".encode())
        program = s.start(faketime="2026-03-14 09:04:58")
        silent = s.wait_window(CAPTION, timeout=20)[0]
        s.key("Return", window=silent)
        s.wait_no_window(CAPTION)
        time.sleep(2)
        before = rss_kib(program.pid)
        loud = s.wait_window(CAPTION.replace("09:05", "09:06"), timeout=80)[0]
        player_rss, during = 0, 0
        end = time.monotonic() + 10
        while time.monotonic() < end:
            kids = children(program.pid)
            if kids:
                during = max(during, rss_kib(program.pid))
                player_rss = max(player_rss, max(rss_kib(k) for k in kids))
            elif during:
                break  # the sound has ended
            time.sleep(0.05)
        s.key("Return", window=loud)
        time.sleep(after)
        later = rss_kib(program.pid)
        program.stop()
        return before, during, player_rss, later


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--chimewell", type=Path, default=HERE.parent / "build" / "chimewell")
    parser.add_argument("--floor", type=Path, default=HERE.parent / "build" / "bench" / "tray_floor")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle", type=float, default=60.0)
    parser.add_argument("--after", type=float, default=30.0)
    parser.add_argument("--only", choices=["idle", "alert", "sound"])
    args = parser.parse_args()

    if args.only in (None, "idle"):
        for name, binary, title in (("chimewell", args.chimewell, "Chimewell"),
                                    ("tray_floor", args.floor, "TrayFloor")):
            rates = [idle_probe(binary, title, args.idle, f"idle-{name}-{i}") for i in range(args.runs)]
            print(f"idle  {name:<10} wake-ups per minute: median {statistics.median(rates):6.1f}  "
                  f"runs {', '.join(f'{r:.1f}' for r in rates)}", flush=True)
    if args.only in (None, "alert"):
        lat = [alert_probe(args.chimewell, f"alert-{i}") for i in range(args.runs)]
        print(f"alert shown after its minute began: median {statistics.median(lat):6.1f} ms  "
              f"runs {', '.join(f'{x:.0f}' for x in lat)} ms", flush=True)
    if args.only in (None, "sound"):
        before, during, player, later = sound_probe(args.chimewell, args.after, "sound")
        print(f"sound RSS before {before} KiB, while playing {during} KiB (player process "
              f"{player} KiB), {args.after:.0f} s after {later} KiB: {later - before:+d} KiB", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
