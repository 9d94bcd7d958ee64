#!/usr/bin/env python3
"""Writes the committed seed corpora under corpus/<target>/. Run again after
changing a seed here; the fuzzers find everything else themselves."""

import struct
from datetime import datetime
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
INT_MIN, INT_MAX = -2**31, 2**31 - 1


def record(ints, flags):
    return struct.pack("<23i", *ints) + bytes(flags)


def usual_settings():
    ints = [0, 100, 100, 100, 100, 9, 4, 2, 3, 4, 5, 10, 1, 7, 15, 0, 8, 22, 0, 1, 0, -1, 0]
    return record(ints, [1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0])


def provider_string(text):
    """As FuzzedDataProvider's ConsumeRandomLengthString reads it: a backslash
    doubled, the end marked by a backslash and another byte."""
    return text.replace(b"\\", b"\\\\") + b"\\n"


def provider_tail(value, byte_count):
    """An integer as ConsumeIntegral takes it from the end of the data."""
    return bytes((value >> (8 * k)) & 0xFF for k in range(byte_count))


SEEDS = {
    "remind_file_fuzz": {
        "usual": b"2026\t12\t24\t18\t30\t\tPresents\tWrap them\r\n2026\t4\t1\t8\t0\t/s/b.wav\tCaf\xc3\xa9\t\r\n",
        "malformed": b"2026\t4\t1\t8\tx\t\tbad\t\r\n\r\n2026\t4\t1\t8\t0\t\tgood\t\n",
        "extremes": b"-2147483648\t2147483647\t-1\t99\t-0\t\t\t\r2147483647\t0\t0\t0\t0\t\tt\td",
        "end_of_text": b"2026\t1\t2\t3\t4\t\tA\t\r\n\x1a2026\t1\t2\t3\t4\t\tB\t\r\n",
    },
    "everyday_file_fuzz": {
        "usual": b"1\t1\t1\t1\t1\t1\t1\t7\t15\t\tEvery day\r\n0\t1\t0\t2\t0\t1\t0\t23\t59\t/s/x.mp3\tGym\r\n",
        "extremes": b"2\t-1\t2147483647\t0\t0\t0\t-2147483648\t-2147483648\t2147483647\t\t\r\n",
    },
    "birthday_file_fuzz": {
        "usual": b"1990\t7\t4\t/p/ada.jpg\tAda\r\n9999\t12\t25\t\tChristmas\r\n",
        "extremes": b"-2147483648\t3\t-2147483648\t\tlow\r\n2147483647\t-2147483648\t2147483647\t\thigh\r\n",
    },
    "settings_record_fuzz": {
        "usual": usual_settings(),
        "flag_bytes": record([INT_MIN, INT_MAX] + [0] * 21, [2, 255, 1, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 128]),
        "short": usual_settings()[:50],
    },
    "settings_strings_fuzz": {
        "usual": b"English\r\nArial\r\n/home/u/sound/Applause.wav\r\n",
        "mixed_ends": b"Fran\xe7ais\rLiberation Sans\n\r\nextra\r\n",
    },
    "language_file_fuzz": {
        "english": (ROOT / "data/language/English.cw").read_bytes(),
        "latin1_and_bom": b"\xef\xbb\xbfOk\r\nCaf\xe9\r\n\xc3\xa9t\xc3\xa9\r\r\n\x81\x8d\n",
    },
    "wallpaper_list_fuzz": {
        "usual": b"/home/u/pic/a.jpg\r\n/home/u/pic/b c.jpg\r\n\r\n",
        "controls": b"  /p/x.jpg\t\r\n\x01\x02/p/y.jpg\x7f\n\x1a/p/z.jpg\r\n",
    },
}

# The check timer: a settings record, the three item files, then the start
# moment as seconds since 1971 (taken from the end of the data, four bytes).
def tick_seed(reminds, everydays, birthdays, start):
    seconds = int((start - datetime(1971, 1, 1)).total_seconds())
    return (usual_settings() + provider_string(reminds) + provider_string(everydays)
            + provider_string(birthdays) + provider_tail(seconds, 4))


SEEDS["tick_fuzz"] = {
    "usual": tick_seed(b"2006\t3\t14\t12\t1\t\tCall\t\r\n", b"1\t1\t1\t1\t1\t1\t1\t12\t2\t\tDaily\r\n",
                       b"1970\t3\t15\t\tAnna\r\n", datetime(2006, 3, 14, 12, 0, 0)),
    # A hand-edited birthday of day -2147483648 in the current month: the due
    # check once computed INT_MIN - 1.
    "birthday_lowest_day": tick_seed(b"", b"", b"1970\t3\t-2147483648\t\tlow\r\n",
                                     datetime(2006, 3, 14, 12, 0, 0)),
}

for target, seeds in SEEDS.items():
    folder = HERE / "corpus" / target
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in seeds.items():
        (folder / name).write_bytes(data)
