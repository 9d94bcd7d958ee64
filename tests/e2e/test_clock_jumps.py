"""The clock moved while the program runs: a year forward and back, then a
day back. No reminder is lost, and what falls due is shown.

The program checks at the start of every minute, and at once when the system
clock is set; a faked clock moves without the kernel's notice, so each move
here shows at the next minute's check, up to a minute later."""

import datetime
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import FAKETIME_LIB, Session, wait_until  # noqa: E402
from settings_record import encode, entry  # noqa: E402

START = datetime.datetime(2026, 3, 14, 9, 4, 55)
ALERT = entry("English", 73)
BIRTHDAY = entry("English", 74)
QUESTION = entry("English", 128)  # the Information box asking about passed items
SETTINGS = encode({"LastCheckHour": 9, "LastCheckMinute": 4, "BirthdayCheckMonth": 3,
                   "BirthdayCheckDay": 14, "Talk": 0, "UseAnimation": 0, "ShowHistory": 0,
                   "UseHotKeys": 0})
STRINGS = b"English\r\nArial\r\n\r\n"
# The longest a move of the faked clock waits for the next check.
LATER = 70
SOON = b"2026\t3\t14\t9\t5\t\tSoon\t\r\n"
FUTURE = b"2026\t4\t1\t8\t0\t\tApril\t\r\n" b"2026\t12\t24\t18\t0\t\tChristmas\t\r\n"
DAILY = b"1\t1\t1\t1\t1\t1\t1\t9\t7\t\tStretch\r\n"
BIRTHDAYS = b"1990\t3\t13\t\tAda\r\n"


class MovableClock:
    """libfaketime reading its time from a file at every call: "@T" makes the
    clock run on from T, counted from the program's start, so each setting
    takes off the time that has run since."""

    def __init__(self, path):
        self.path = path
        self.started = None

    def env(self):
        return {"LD_PRELOAD": FAKETIME_LIB, "FAKETIME_TIMESTAMP_FILE": self.path,
                "FAKETIME_NO_CACHE": "1",
                # Qt's timers run on the monotonic clock, which must not jump.
                "FAKETIME_DONT_FAKE_MONOTONIC": "1"}

    def start(self, moment):
        self._write(moment)
        self.started = time.monotonic()

    def set(self, moment):
        ran = datetime.timedelta(seconds=time.monotonic() - self.started)
        self._write(moment - ran)

    def _write(self, moment):
        tmp = self.path.with_suffix(".tmp")
        tmp.write_text(moment.strftime("@%Y-%m-%d %H:%M:%S") + "\n")
        tmp.replace(self.path)


class ClockJumpTest(unittest.TestCase):

    def test_a_year_forward_and_back_then_a_day_back(self):
        with Session(self.id()) as s:
            s.write_data("Settings.cw", SETTINGS)
            s.write_data("Str.cw", STRINGS)
            s.write_data("dat/Remind.cw", SOON + FUTURE)
            s.write_data("dat/Everyday.cw", DAILY)
            s.write_data("dat/Birthday.cw", BIRTHDAYS)
            clock = MovableClock(s.root / "faketime")
            clock.start(START)
            s.start(env=clock.env())
            s.wait_window("Chimewell")

            # The reminder of 09:05 fires and leaves its file.
            soon = s.wait_window(f"14 March 09:05 {ALERT}", timeout=15)[0]
            wait_until(lambda: s.read_data("dat/Remind.cw") == FUTURE, 5, "the fired reminder gone")
            s.key("Return", window=soon)

            # A year on, April and Christmas lie in the past: offered, and
            # kept while the question is open.
            clock.set(datetime.datetime(2027, 3, 14, 9, 6, 0))
            question = s.wait_window(QUESTION, timeout=LATER)[0]
            s.screenshot("a-year-on")
            self.assertEqual(s.read_data("dat/Remind.cw"), FUTURE)

            # The clock is corrected before the answer: both lie ahead again
            # and stay.
            clock.set(datetime.datetime(2026, 3, 14, 9, 6, 10))
            s.key("Escape", window=question)
            s.wait_no_window(QUESTION)
            self.assertEqual(s.read_data("dat/Remind.cw"), FUTURE)

            # A day back: the day's Daily item and birthday are shown again,
            # as that day's own occurrences.
            clock.set(datetime.datetime(2026, 3, 13, 9, 6, 40))
            s.wait_window(BIRTHDAY, timeout=LATER)
            s.wait_window(f"09:07 {ALERT}", timeout=2 * LATER)
            s.screenshot("a-day-back")
            self.assertEqual(s.read_data("dat/Remind.cw"), FUTURE)
            self.assertEqual(s.read_data("dat/Everyday.cw"), DAILY)
            self.assertEqual(s.read_data("dat/Birthday.cw"), BIRTHDAYS)
            self.assertEqual(s.stop(), 0)
            self.assertEqual(s.read_data("dat/Remind.cw"), FUTURE)


if __name__ == "__main__":
    unittest.main(verbosity=2)
