"""One running copy per data folder: a second start on the same files leaves
at once and quietly, and the lock goes with the process that held it."""

import signal
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import Session, wait_until  # noqa: E402

MAIN = "Chimewell"


class SingleInstanceTest(unittest.TestCase):

    def watch_second_copy(self, s, second, timeout=5.0):
        """Polls the screen while the second copy lives; returns its exit code
        and the windows it or a second main window showed meanwhile."""
        first_windows = set(s.find_windows_fast(MAIN))
        # The first copy answers a second start with its command menu, which
        # takes the program's name as its title (test_second_start.py).
        first_pid = s.program.pid
        strays = set()
        end = time.monotonic() + timeout
        while second.running() and time.monotonic() < end:
            strays.update(s.find_windows_fast(pid=second.pid))
            strays.update(set(s.find_windows_fast(MAIN)) - first_windows
                          - set(s.find_windows_fast(pid=first_pid)))
            time.sleep(0.005)
        if second.running():
            second.kill_group()
            self.fail(f"the second copy still runs after {timeout} s")
        return second.returncode, strays

    def test_second_copy_is_refused(self):
        # The lock belongs to the data folder: whatever the session, a copy
        # on the same files is refused, while another HOME runs its own copy.
        with tempfile.TemporaryDirectory() as other:
            other = Path(other)
            (other / "home").mkdir()
            (other / "run").mkdir(mode=0o700)
            cases = [
                ("same home, same session", {}, True),
                ("same home, other session", {"XDG_RUNTIME_DIR": other / "run"}, True),
                ("same home, no XDG_RUNTIME_DIR", {"XDG_RUNTIME_DIR": None}, True),
                ("other home", {"HOME": other / "home"}, False),
            ]
            for label, env, refused in cases:
                with self.subTest(label), Session(f"{self.id()}-{label}") as s:
                    first = s.start()
                    [main] = s.wait_window(MAIN)
                    second = s.start(env=env)
                    if refused:
                        code, strays = self.watch_second_copy(s, second)
                        self.assertEqual(code, 0, second.output())
                        self.assertEqual(strays, set(), "the second copy showed a window")
                    else:
                        windows = s.wait_window(MAIN, program=second, count=2)
                        self.assertIn(main, windows)
                        self.assertEqual(len(windows), 2)
                        self.assertEqual(second.stop(), 0, second.output())
                        wait_until(lambda: s.find_windows(MAIN) == [main], 5,
                                   "the second copy's window gone")
                    self.assertTrue(first.running(), "the first copy was disturbed")
                    self.assertEqual(s.find_windows(MAIN), [main])
                    self.assertEqual(first.stop(), 0, first.output())

    def test_lock_dies_with_its_holder(self):
        # Killed outright, the first copy cannot clean up; the next start
        # must still run rather than take a leftover lock file for a live copy.
        with Session(self.id()) as s:
            first = s.start()
            s.wait_window(MAIN)
            self.assertEqual(first.stop(signal.SIGKILL), -signal.SIGKILL)
            s.wait_no_window(MAIN)
            again = s.start()
            s.wait_window(MAIN, program=again)
            second = s.start()
            code, strays = self.watch_second_copy(s, second)
            self.assertEqual(code, 0, second.output())
            self.assertEqual(strays, set())
            self.assertEqual(again.stop(), 0, again.output())


if __name__ == "__main__":
    unittest.main(verbosity=2)
