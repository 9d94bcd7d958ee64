"""Starting the program again while it runs: the second start ends at once
and the running copy opens its command menu at the mouse pointer, so the
desktop's menu entry always does something, with or without a tray. The
arguments that only print never reach the running copy."""

import signal
import subprocess
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import HarnessError, Session, wait_until  # noqa: E402
from settings_record import encode  # noqa: E402

START = "2026-03-14 09:04:55"
SETTINGS = encode({"LastCheckHour": 9, "LastCheckMinute": 4, "BirthdayCheckMonth": 3,
                   "BirthdayCheckDay": 14, "Talk": 0, "UseAnimation": 0, "ShowHistory": 0,
                   "UseHotKeys": 0})


class SecondStartTest(unittest.TestCase):

    def test_second_start_opens_the_menu_at_the_pointer(self):
        with Session(self.id()) as s:
            s.write_data("Settings.cw", SETTINGS)
            s.write_data("Str.cw", b"English\r\nArial\r\n\r\n")
            s.start(faketime=START)
            s.wait_tray_icon()
            s.xdotool("mousemove", 400, 300)

            # The desktop calendar is a window of the program's too.
            s.wait_window("Chimewell")
            time.sleep(0.5)
            desktop = set(s.find_windows_fast(pid=s.program.pid))

            def menus():
                found = []
                for window in set(s.find_windows_fast(pid=s.program.pid)) - desktop:
                    try:
                        if s.window_geometry(window)[3] > 100:
                            found.append(window)
                    except HarnessError:
                        pass  # gone between the search and the look
                return found

            # --help and --version only print: no display, no lock, no menu.
            env = s.program_env({"DISPLAY": None})
            for args, code, stream in ((["--help"], 0, "stdout"), (["--version"], 0, "stdout"),
                                       (["--bogus"], 2, "stderr")):
                done = subprocess.run([s.binary, *args], env=env, capture_output=True, text=True,
                                      timeout=10)
                self.assertEqual(done.returncode, code, args)
                self.assertIn("chimewell", getattr(done, stream).lower(), args)
            self.assertEqual(menus(), [])

            second = s.start()
            self.assertEqual(second.wait_exit(10), 0)
            menu = wait_until(menus, 10, "the command menu")[0]
            x, y, _, _ = s.window_geometry(menu)
            self.assertLessEqual(abs(x - 400) + abs(y - 300), 4, "the menu opens at the pointer")
            s.screenshot("menu")
            s.key("Escape", window=menu)
            wait_until(lambda: not menus(), 10, "the menu closed")

            # The socket of a copy that was killed does not stop the next one.
            self.assertEqual(s.stop(signal.SIGKILL), -signal.SIGKILL)
            s.start(faketime=START)
            s.wait_tray_icon()
            second = s.start()
            self.assertEqual(second.wait_exit(10), 0)
            wait_until(menus, 10, "the command menu of the new copy")
            self.assertEqual(s.stop(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
