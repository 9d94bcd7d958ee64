"""The world holidays of the day in the real program, over the shipped
holiday files: the window opens by itself at the first tick of a new day,
browses with Next, Ok writes the settings, a second start that day leaves it
closed, and an empty day is reported by the hot key."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import Session, wait_until  # noqa: E402
from settings_record import decode, encode, entry  # noqa: E402

STRINGS = b"English\r\nArial\r\n\r\n"
HISTORY = Path(__file__).resolve().parents[2] / "data" / "history"


def day_entries(month, day, code):
    """The lines of a shipped file that count on the weekday code."""
    lines = (HISTORY / f"{month:02}" / f"{day:02}.cw").read_text("utf-8").splitlines()
    return [line for line in lines if line and (not line.startswith("<") or line[1:3] == code)]


def caption(day, month_entry, current, count):
    return (f"{day} {entry('English', month_entry)}. {entry('English', 213)} "
            f"({current} {entry('English', 218)} {count})")


def prepare(s, check_month, check_day, hot_keys=0):
    # The day before was the last one checked; quiet, without slides.
    s.write_data("Settings.cw", encode({"LastCheckHour": 9, "LastCheckMinute": 4,
                                        "BirthdayCheckMonth": check_month,
                                        "BirthdayCheckDay": check_day, "Talk": 0,
                                        "UseAnimation": 0, "ShowHistory": 1,
                                        "UseHotKeys": hot_keys}))
    s.write_data("Str.cw", STRINGS)


class WorldHolidaysTest(unittest.TestCase):

    def test_opens_once_a_day_and_browses(self):
        # Saturday 14 March 2026.
        count = len(day_entries(3, 14, "Sa"))
        self.assertGreaterEqual(count, 2, "the shipped file for 14 March")
        first, second = caption(14, 30, 1, count), caption(14, 30, 2, count)
        with Session(self.id()) as s:
            prepare(s, 3, 13)
            s.start(faketime="2026-03-14 09:04:55")
            window = s.wait_window(first, timeout=10)[0]
            s.screenshot("first-entry")
            # The focus is on Ok; Next stands just before it.
            s.key("shift+Tab space", window=window)
            s.wait_window(second)
            s.screenshot("second-entry")
            s.key("Tab space", window=window)
            s.wait_no_window(second)
            wait_until(lambda: decode(s.read_data("Settings.cw")[:106])["BirthdayCheckDay"] == 14,
                       5, "the settings written by Ok")
            record = decode(s.read_data("Settings.cw")[:106])
            self.assertEqual((record["BirthdayCheckMonth"], record["ShowHistory"]), (3, 1))
            self.assertEqual(s.stop(), 0)

            # The same day again: several ticks, and nothing opens.
            s.start(faketime="2026-03-14 11:00:00")
            s.wait_tray_icon()
            with self.assertRaises(AssertionError):
                s.wait_window(first, timeout=5)
            self.assertEqual(s.stop(), 0)

    def test_hot_key_on_a_day_with_nothing_for_its_weekday(self):
        # Tuesday 10 March 2026: its file holds only lines for other weekdays.
        self.assertEqual(day_entries(3, 10, "Tu"), [])
        self.assertTrue((HISTORY / "03" / "10.cw").read_bytes())
        with Session(self.id()) as s:
            prepare(s, 3, 9, hot_keys=1)
            s.start(faketime="2026-03-10 09:04:55")
            s.wait_tray_icon()
            s.focus_desktop()
            s.key("shift+F6")
            box = s.wait_window(entry("English", 128))[0]
            s.screenshot("nothing-today")
            self.assertFalse(s.find_windows_fast(pid=s.program.pid, name=caption(10, 30, 1, 1)))
            s.key("Escape", window=box)
            s.wait_no_window(entry("English", 128))
            self.assertEqual(s.stop(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
