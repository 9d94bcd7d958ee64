"""The Settings window on a real desktop: opened from the tray menu, a
language applied at once, a change thrown away by Cancel, and pictures of
its three groups in two languages."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import Session, wait_until  # noqa: E402
from settings_record import encode  # noqa: E402
from test_tray import resting_origin  # noqa: E402

# Control centres in the window's client area.
LABEL_GENERAL = (36 + 8 + 60, 2 + 18 + 9)
LABEL_CALENDAR = (36 + 138 + 80, 2 + 18 + 9)
LABEL_SOUND = (36 + 308 + 64, 2 + 18 + 9)
LANGUAGE_LIST = (36 + 8 + 8 + 200, 48 + 140 + 20 + 60)
SHOW_CALENDAR_LABEL = (36 + 8 + 26 + 40, 48 + 18 + 20 + 9)
APPLY = (229 + 40, 324 + 12)
CANCEL = (401 + 40, 324 + 12)


def menu_window(s):
    """Opens the tray menu; a right-click that comes right after the menu
    closed may be taken by the closing, so it is tried again."""
    # The main window is the desktop calendar, as tall as a menu.
    before = set(s.find_windows_fast(pid=s.program.pid))
    for attempt in range(3):
        x, y = s.wait_tray_icon()
        s.click(x, y, button=3)
        try:
            return wait_until(lambda: [w for w in s.find_windows_fast(pid=s.program.pid)
                                       if w not in before and s.window_geometry(w)[3] > 100], 3,
                              "the tray menu")[0]
        except AssertionError:
            if attempt == 2:
                raise
    return None


def open_settings(s, title):
    """Runs "Settings" from the tray menu (the entry above Exit)."""
    menu_window(s)
    s.key("Up Up Return")
    window = s.wait_window(title)[0]
    return window, resting_origin(s, window)


class SettingsWindowTest(unittest.TestCase):

    def test_language_apply_and_cancel(self):
        with Session(self.id()) as s:
            # No slides, no hot keys: every step is at once and no key is held.
            s.write_data("Settings.cw", encode(dict(UseAnimation=0, UseHotKeys=0, ShowHistory=0)))
            s.write_data("Str.cw", b"English\r\nDejaVu Sans\r\n\r\n")
            s.start()
            s.wait_tray_icon()
            # The main window is the desktop calendar: as large as the month it shows.
            calendar = wait_until(lambda: [w for w in s.find_windows_fast("Chimewell")
                                           if s.window_geometry(w)[2] > 100], 10, "the desktop calendar")[0]

            def calendar_width():
                return s.window_geometry(calendar)[2]

            window, (x, y) = open_settings(s, "Settings")
            geometry = s.window_geometry(window)
            self.assertLessEqual(geometry[2], 1280)
            self.assertLessEqual(geometry[3], 800)

            def click(point):
                s.click(x + point[0], y + point[1])

            def shot(name):
                s.screenshot(name)

            shot("english-general")
            click(LABEL_CALENDAR)
            shot("english-calendar")
            click(LABEL_SOUND)
            shot("english-sound")

            # German from the list, then Apply: every text at once, and Str.cw.
            click(LANGUAGE_LIST)
            s.key("G")
            click(APPLY)
            s.wait_window("Einstellungen")
            wait_until(lambda: s.read_data("Str.cw").split(b"\r\n")[0] == b"German", 10, "Str.cw in German")
            shot("german-sound")
            click(CANCEL)
            s.wait_no_window("Einstellungen")
            menu = menu_window(s)
            s.screenshot("german-tray-menu")
            s.key("Escape")
            wait_until(lambda: menu not in s.find_windows_fast(pid=s.program.pid), 10, "menu closed")

            # A change undone by Cancel leaves the record as it was.
            record = s.read_data("Settings.cw")
            window, (x, y) = open_settings(s, "Einstellungen")
            click(LABEL_GENERAL)
            shot("german-general")
            click(LABEL_CALENDAR)
            shot("german-calendar")
            # Unticking "Show calendar on desktop" takes the calendar away at
            # once; Cancel brings it back and leaves the record as it was.
            click(SHOW_CALENDAR_LABEL)
            wait_until(lambda: calendar_width() <= 1, 10, "the calendar gone")
            shot("german-calendar-off")
            click(CANCEL)
            s.wait_no_window("Einstellungen")
            wait_until(lambda: calendar_width() > 100, 10, "the calendar back")
            self.assertEqual(s.read_data("Settings.cw"), record)
            self.assertTrue(s.program.running())
            self.assertEqual(s.stop(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
