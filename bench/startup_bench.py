"""Start-up time and memory of the program next to the least a Qt tray program
costs (tray_floor), each run in a throwaway desktop with a fresh HOME. The
program makes an everyday start (its settings exist) unless --first-start.

Start-up time: from just before the exec to the moment the program's window is
on screen. Memory: the peak resident set (VmHWM) once the window has been up
for --settle seconds, read just before the program is stopped with SIGTERM.
"""

import argparse
import signal
import statistics
import sys
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "tests" / "e2e"))
from harness import Session  # noqa: E402
from settings_record import encode  # noqa: E402


def cpu_ms(pid):
    """CPU time used so far by all threads, from the scheduler's nanosecond
    counters (the tick counts of /proc/<pid>/stat are too coarse here)."""
    total = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            total += int((task / "schedstat").read_text().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that just ended
    return total / 1e6


def measure(binary, title, settle, timeout, label, first_start):
    with Session(label, binary=binary) as s:
        if not first_start:
            # The everyday start: the settings exist, so no welcome sound and no question.
            s.write_data("Settings.cw", encode({}))
            s.write_data("Str.cw", b"English\r\nArial\r\n\r\n")
        start = time.monotonic()
        program = s.start()
        while not s.find_windows_fast(title):
            if not program.running():
                raise RuntimeError(f"{binary} ended with code {program.returncode} "
                                   f"before its window showed\n{program.output()}")
            if time.monotonic() - start > timeout:
                raise RuntimeError(f"no window {title!r} of {binary} within {timeout} s")
            time.sleep(0.001)
        startup_ms = (time.monotonic() - start) * 1000
        cpu = cpu_ms(program.pid)
        rss_at_window = program.peak_rss_kib()
        end = time.monotonic() + settle
        while time.monotonic() < end and program.running():
            time.sleep(0.02)
        if not program.running():
            raise RuntimeError(f"{binary} ended on its own with code {program.returncode}")
        rss = program.peak_rss_kib()
        code = program.stop(signal.SIGTERM, timeout=timeout)
        return {"startup_ms": startup_ms, "cpu_ms": cpu, "rss_window_kib": rss_at_window,
                "rss_kib": rss, "exit": code}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--chimewell", type=Path, default=HERE.parent / "build" / "chimewell")
    parser.add_argument("--floor", type=Path,
                        default=HERE.parent / "build" / "bench" / "tray_floor")
    parser.add_argument("-n", "--runs", type=int, default=5)
    parser.add_argument("--warmup", type=int, default=1,
                        help="runs of each before measuring, not counted (default 1)")
    parser.add_argument("--settle", type=float, default=1.0,
                        help="seconds the window stays up before memory is read (default 1)")
    parser.add_argument("--timeout", type=float, default=30.0)
    parser.add_argument("--first-start", action="store_true",
                        help="start on an empty data folder (plays the welcome sound, asks)")
    args = parser.parse_args()

    subjects = [("chimewell", args.chimewell, "Chimewell"), ("tray_floor", args.floor, "TrayFloor")]
    for name, binary, _ in subjects:
        if not binary.is_file():
            parser.error(f"{name} not found at {binary}: build it first")
    results = {name: [] for name, _, _ in subjects}
    total = args.warmup + args.runs
    for i in range(total):
        # Alternate the order so that drift in the machine's load hits both.
        for name, binary, title in (subjects if i % 2 == 0 else subjects[::-1]):
            r = measure(binary, title, args.settle, args.timeout, f"bench-{name}-{i}",
                        args.first_start)
            if i >= args.warmup:
                results[name].append(r)
                label = f"run {i - args.warmup + 1:>2}"
            else:
                label = f"warm-up {i + 1}"
            print(f"{label:<10} {name:<10} start-up {r['startup_ms']:7.1f} ms  "
                  f"cpu {r['cpu_ms']:6.0f} ms  peak RSS {r['rss_kib']:7d} KiB "
                  f"(at window {r['rss_window_kib']} KiB)  exit {r['exit']}", flush=True)

    med = {name: {key: statistics.median(r[key] for r in runs)
                  for key in ("startup_ms", "cpu_ms", "rss_kib")}
           for name, runs in results.items()}
    print()
    print(f"median of {args.runs} runs      start-up ms   cpu ms   peak RSS KiB")
    for name in results:
        m = med[name]
        print(f"  {name:<24}{m['startup_ms']:10.1f}{m['cpu_ms']:9.0f}{m['rss_kib']:15.0f}")
    cw, floor = med["chimewell"], med["tray_floor"]
    print(f"  {'ratio chimewell/floor':<24}{cw['startup_ms'] / floor['startup_ms']:10.2f}"
          f"{cw['cpu_ms'] / max(floor['cpu_ms'], 1):9.2f}{cw['rss_kib'] / floor['rss_kib']:15.2f}")
    bad = [r["exit"] for r in results["chimewell"] if r["exit"] != 0]
    if bad:
        print(f"chimewell did not exit with 0 on SIGTERM: {bad}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
