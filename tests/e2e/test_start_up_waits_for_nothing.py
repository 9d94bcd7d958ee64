"""Nothing shown at start-up holds the program up or outlives a session end:
a first start whose settings cannot be saved (a full disk) reports that
without a box that waits, and a reminder due 20 s later fires on time; a
termination signal while the first start's talking-clock question is open
ends the program with status 0 and leaves the question for the next start."""

import errno
import os
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import Session, wait_until  # noqa: E402
from settings_record import decode, entry  # noqa: E402

START = "2026-03-14 09:04:40"
REMIND_ALERT = f"14 March 09:05 {entry('English', 73)}"
QUESTION = entry("English", 128)
PROBLEMS = "Chimewell - Problems"
TALK_QUESTION_MARKER = "TalkQuestion.pending"


def fill_up(folder):
    """Writes into folder until its file system is full."""
    with open(folder / "filler", "wb", buffering=0) as f:
        try:
            while True:
                f.write(b"\0" * 4096)
        except OSError as error:
            if error.errno != errno.ENOSPC:
                raise


class StartUpTest(unittest.TestCase):

    def test_full_disk_on_first_start_holds_no_reminder_up(self):
        with Session(self.id()) as s:
            folder = s.data_folder()
            folder.mkdir(parents=True)
            # A small file system of its own, filled once the reminder is in
            # place. Mounting needs root; elsewhere the settings file is a link
            # into a folder that is not there, which fails the save as well.
            mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k,mode=0700", "tmpfs",
                                      str(folder)], capture_output=True).returncode == 0
            try:
                s.write_data("dat/Remind.cw", b"2026\t3\t14\t9\t5\t\tDentist\t\r\n")
                if mounted:
                    fill_up(folder)
                else:
                    os.symlink(s.root / "gone" / "Settings.cw", folder / "Settings.cw")
                program = s.start(faketime=START)
                # 09:05:00 comes twenty seconds after the start.
                s.wait_window(REMIND_ALERT, timeout=30)
                # Reported in a window that waits for nobody.
                self.assertTrue(s.window_exists(PROBLEMS))
                s.screenshot("full-disk-alert")
                self.assertEqual(program.stop(), 0, program.output())
            finally:
                for prog in s.programs:
                    prog.kill_group()
                if mounted:
                    subprocess.run(["umount", "-l", str(folder)], check=True)

    def test_signal_during_the_first_start_question_leaves_it_open(self):
        with Session(self.id()) as s:
            program = s.start()
            s.wait_window(QUESTION, timeout=15)
            self.assertEqual(program.stop(), 0, program.output())
            # No answer: Talk as a first start sets it, and the question stays.
            self.assertEqual(decode(s.read_data("Settings.cw"))["Talk"], 1)
            self.assertTrue((s.data_folder() / TALK_QUESTION_MARKER).exists())

            program = s.start()
            question = s.wait_window(QUESTION, timeout=15)[0]
            s.key("Escape", window=question)  # Cancel: no talking clock
            s.wait_no_window(QUESTION)
            wait_until(lambda: not (s.data_folder() / TALK_QUESTION_MARKER).exists(), 5,
                       "the answered question forgotten")
            self.assertEqual(program.stop(), 0, program.output())
            self.assertEqual(decode(s.read_data("Settings.cw"))["Talk"], 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
