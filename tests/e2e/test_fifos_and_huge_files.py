"""Files no data file should be: a named pipe where an item file or a
birthday's picture is, an item file far larger than memory. The program
starts, reports what it cannot read, fires the reminder that falls due and
ends with status 0 on SIGTERM."""

import os
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import Session, wait_until  # noqa: E402
from settings_record import encode, entry  # noqa: E402

START = "2026-03-14 09:04:55"
REMINDER = b"2026\t3\t14\t9\t5\t\tDentist\t\r\n"
REMIND_ALERT = f"14 March 09:05 {entry('English', 73)}"
PROBLEMS = "Chimewell - Problems"
# A normal start, quiet and without slides; the birthday check has not run today.
SETTINGS = encode({"LastCheckHour": 9, "LastCheckMinute": 4, "BirthdayCheckMonth": 100,
                   "BirthdayCheckDay": 100, "Talk": 0, "UseAnimation": 0, "ShowHistory": 0,
                   "UseHotKeys": 0})


def prepare(s):
    s.write_data("Settings.cw", SETTINGS)
    s.write_data("Str.cw", b"English\r\nArial\r\n\r\n")
    s.write_data("dat/Remind.cw", REMINDER)


class SpecialFilesTest(unittest.TestCase):

    def assert_reminder_fires_and_signal_ends(self, s, program):
        # 09:05:00 comes five seconds after the start; a tick every two seconds.
        s.wait_window(REMIND_ALERT, timeout=20)
        wait_until(lambda: s.read_data("dat/Remind.cw") == b"", 5, "the fired reminder leaves its file")
        self.assertEqual(program.stop(), 0, program.output())

    def test_named_pipe_as_item_file(self):
        with Session(self.id()) as s:
            prepare(s)
            os.mkfifo(s.data_folder() / "dat" / "Birthday.cw")
            program = s.start(faketime=START)
            s.wait_window(PROBLEMS, timeout=15)
            s.screenshot("pipe-reported")
            self.assert_reminder_fires_and_signal_ends(s, program)
            # Never replaced by a regular file.
            self.assertTrue((s.data_folder() / "dat" / "Birthday.cw").is_fifo())

    def test_named_pipe_as_birthday_picture(self):
        with Session(self.id()) as s:
            prepare(s)
            pipe = s.root / "face.jpg"
            os.mkfifo(pipe)
            s.write_data("dat/Birthday.cw", f"1990\t3\t14\t{pipe}\tAda\r\n".encode())
            program = s.start(faketime=START)
            s.wait_window(entry("English", 74), timeout=15)
            self.assert_reminder_fires_and_signal_ends(s, program)

    def test_item_file_larger_than_memory(self):
        with Session(self.id()) as s:
            prepare(s)
            huge = s.data_folder() / "dat" / "Everyday.cw"
            with open(huge, "wb") as f:
                f.truncate(64 << 30)  # sparse: takes no space on the disk
            program = s.start(faketime=START)
            s.wait_window(PROBLEMS, timeout=15)
            # The report names the file and its size (see the screenshot).
            s.screenshot("huge-file-reported")
            self.assert_reminder_fires_and_signal_ends(s, program)
            self.assertEqual(huge.stat().st_size, 64 << 30, "left untouched")


if __name__ == "__main__":
    unittest.main(verbosity=2)
