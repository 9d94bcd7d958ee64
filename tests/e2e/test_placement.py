"""Where the windows rest in the real program, under a real window manager: an
editor opened again and again rests at the same place, 10 px from the work
area's corner, with and without the slide."""

import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import Session, wait_until  # noqa: E402
from settings_record import encode, entry  # noqa: E402

START = "2026-03-14 09:05:20"
EDITOR = entry("English", 101)
STRINGS = b"English\r\nArial\r\n\r\n"


def settings(animation):
    return encode({"LastCheckHour": 9, "LastCheckMinute": 5, "BirthdayCheckMonth": 3,
                   "BirthdayCheckDay": 14, "Talk": 0, "UseAnimation": animation,
                   "ShowHistory": 0, "UseHotKeys": 1})


def resting_place(s, window):
    """The window's geometry once it has stopped moving (slide and window
    manager included)."""
    last = [None, time.monotonic()]

    def still():
        now = s.window_geometry(window)
        if now != last[0]:
            last[0], last[1] = now, time.monotonic()
            return False
        return time.monotonic() - last[1] > 1.5

    wait_until(still, 15, "the window at rest", interval=0.1)
    return last[0]


class PlacementTest(unittest.TestCase):

    def test_an_editor_opened_three_times_rests_at_the_same_place(self):
        places = {}
        for animation in (0, 1):
            with Session(f"{self.id()}-{animation}") as s:
                s.write_data("Settings.cw", settings(animation))
                s.write_data("Str.cw", STRINGS)
                s.start(faketime=START)
                s.wait_window("Chimewell")
                s.wait_tray_icon()
                places[animation] = []
                for n in range(3):
                    s.focus_desktop()
                    s.key("alt+F6")
                    editor = s.wait_window(EDITOR)[0]
                    places[animation].append(resting_place(s, editor))
                    if n == 1:
                        s.screenshot("editor-second")
                    s.key("Escape", window=editor)
                    s.wait_no_window(EDITOR, timeout=15)
                area = s.work_area()
                self.assertEqual(s.stop(), 0)
        # The same place every time, with the slide or without.
        self.assertEqual(len(set(places[0] + places[1])), 1, places)
        # The client's right edge 10 px (plus the frame's border) from the
        # work area's. Vertically xdotool's position under this window manager
        # is off by the title bar, so only the screenshot shows the bottom edge.
        ax, _, aw, _ = area
        x, _, w, _ = places[0][0]
        self.assertTrue(ax + aw - 20 <= x + w <= ax + aw - 10, places[0][0])


if __name__ == "__main__":
    unittest.main(verbosity=2)
