"""Reminders fall due in the real program: the alert appears in the first
tick of its minute, the fired reminder leaves its file, alerts stack, and
reminders missed while the program was off are offered at start-up."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import Session, wait_until  # noqa: E402
from settings_record import encode, entry  # noqa: E402

START = "2026-03-14 09:04:55"
ALERT = entry("English", 73)
# A normal start (the settings exist), quiet and without slides, so only the
# items under test happen: the last minute checked is just before the start.
SETTINGS = encode({"LastCheckHour": 9, "LastCheckMinute": 4, "BirthdayCheckMonth": 3,
                   "BirthdayCheckDay": 14, "Talk": 0, "UseAnimation": 0, "ShowHistory": 0,
                   "UseHotKeys": 0})
STRINGS = b"English\r\nArial\r\n\r\n"


def remind_line(month, day, hour, minute, title):
    return f"2026\t{month}\t{day}\t{hour}\t{minute}\t\t{title}\t\r\n".encode()


def prepare(s, reminds):
    s.write_data("Settings.cw", SETTINGS)
    s.write_data("Str.cw", STRINGS)
    s.write_data("dat/Remind.cw", b"".join(reminds))


class AlertsTest(unittest.TestCase):

    def test_reminder_fires_once_in_its_minute_and_leaves_its_file(self):
        with Session(self.id()) as s:
            later = remind_line(3, 14, 9, 30, "Later")
            prepare(s, [remind_line(3, 14, 9, 5, "Dentist"), later])
            s.start(faketime=START)
            s.wait_window("Chimewell")
            caption = f"14 March 09:05 {ALERT}"
            # 09:05:00 comes five seconds after the start; a tick every two seconds.
            s.wait_window(caption, timeout=15)
            wait_until(lambda: s.read_data("dat/Remind.cw") == later, 5, "the file rewritten")
            s.screenshot("alert")
            # More ticks in the same minute and the next: no second alert.
            with self.assertRaises(AssertionError):
                s.wait_window(caption, timeout=5, count=2)
            self.assertEqual(s.stop(), 0)

    def test_alerts_due_together_cascade_and_the_menu_returns_after_the_last(self):
        with Session(self.id()) as s:
            titles = ("One", "Two", "Three", "Four")
            prepare(s, [remind_line(3, 14, 9, 5, t) for t in titles] + [remind_line(3, 14, 9, 6, "Next")])
            s.start(faketime=START)
            caption = f"14 March 09:05 {ALERT}"
            windows = s.wait_window(caption, timeout=15, count=4)
            wait_until(lambda: len({s.window_geometry(w)[:2] for w in windows}) == 4, 5,
                       "four alerts, each in its own place")
            places = sorted((s.window_geometry(w)[:2] for w in windows), reverse=True)
            # Up and left by the same step each, all on the screen.
            steps = {(a[0] - b[0], a[1] - b[1]) for a, b in zip(places, places[1:])}
            self.assertEqual(len(steps), 1, places)
            self.assertTrue(all(dx > 0 and dx == dy for dx, dy in steps), places)
            self.assertTrue(all(x >= 0 and y >= 0 for x, y in places), places)
            s.screenshot("four-alerts")
            self.assertEqual(s.read_data("dat/Remind.cw"), remind_line(3, 14, 9, 6, "Next"))
            # Closing them one by one; the menu, detached while alerts are open,
            # comes back once the last has gone.
            x, y = s.wait_tray_icon()
            for n, window in enumerate(windows):
                s.key("Return", window=window)
                wait_until(lambda: len(s.find_windows(caption)) == len(windows) - n - 1, 10,
                           "an alert closed")
            s.focus_desktop()
            desktop = set(s.find_windows_fast("Chimewell"))  # the desktop calendar
            s.click(x, y, button=3)
            wait_until(lambda: [w for w in s.find_windows_fast(pid=s.program.pid)
                                if w not in desktop and s.window_geometry(w)[3] > 100], 10,
                       "the tray menu back")
            s.key("Escape")
            # Once all have closed, the next alert is at the corner again.
            nxt = s.wait_window(f"14 March 09:06 {ALERT}", timeout=70)[0]
            wait_until(lambda: s.window_geometry(nxt)[:2] == places[0], 5, "the next alert at the corner")
            self.assertEqual(s.stop(), 0)

    def test_reminder_missed_while_off_is_offered_and_gone_even_after_cancel(self):
        with Session(self.id()) as s:
            prepare(s, [remind_line(3, 13, 18, 0, "Yesterday"), remind_line(3, 15, 8, 0, "Tomorrow")])
            s.start(faketime=START)
            question = s.wait_window(entry("English", 128))[0]
            self.assertEqual(s.read_data("dat/Remind.cw"), remind_line(3, 15, 8, 0, "Tomorrow"))
            s.key("Escape", window=question)
            s.wait_no_window(entry("English", 128))
            self.assertFalse(s.window_exists("Passed Reminders"))
            self.assertEqual(s.stop(), 0)
            self.assertEqual(s.read_data("dat/Remind.cw"), remind_line(3, 15, 8, 0, "Tomorrow"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
