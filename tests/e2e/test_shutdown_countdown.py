"""A shutdown scheduled for 09:06 opens its countdown at 09:05, counts down
the rest of that minute and then asks a mocked logind to power off, once."""

import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import Session, wait_until  # noqa: E402
from shutdown_steps import SCHEDULER, START, fill_in, logind_calls, open_scheduler, prepare  # noqa: E402


class ShutdownCountdownTest(unittest.TestCase):

    def test_countdown_at_the_minute_before_then_one_power_off(self):
        with Session(self.id()) as s:
            s.dbusmock("logind")
            prepare(s)
            started = time.monotonic()
            s.start(faketime=START)
            window = open_scheduler(s)
            fill_in(s, window, "09", "06", "ShutDown")
            s.key("Return", window=window)  # Ok
            s.wait_no_window(SCHEDULER)
            self.assertEqual(logind_calls(s), [])

            # 09:05:00 is ten seconds after the start; a tick every two seconds.
            s.wait_window(SCHEDULER, timeout=20)
            shown = time.monotonic()
            # The number is 60 minus the second of the program's clock: about
            # 60 - (shown - started - 10) here.
            s.screenshot(f"countdown-at-second-{round(shown - started - 10)}")
            self.assertEqual(logind_calls(s), [])

            wait_until(lambda: logind_calls(s, "PowerOff"), 80, "PowerOff asked", interval=0.5)
            ran = time.monotonic() - shown
            # Not before the minute was over (a lower bound only).
            self.assertGreater(ran, 50)
            s.screenshot("countdown-run-out")
            time.sleep(3)  # nothing more comes after it
            self.assertEqual(logind_calls(s), [("CanPowerOff", []), ("PowerOff", ["0"])])
            self.assertEqual(s.stop(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
