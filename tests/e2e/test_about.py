"""The About window opens from the tray menu (Help > About) with its picture,
animation and version; other dialogs wait until it is closed."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import Session, wait_until  # noqa: E402
from settings_record import entry  # noqa: E402
from shutdown_steps import START, prepare  # noqa: E402

CAPTION = entry("English", 133)


def open_menu(s):
    """Right-clicks the tray icon; returns the menu's window."""
    x, y = s.wait_tray_icon()
    s.click(x, y, button=3)
    return wait_until(lambda: [w for w in s.find_windows_fast(pid=s.program.pid)
                               if s.window_geometry(w)[3] > 100], 10, "the tray menu")[0]


def choose_about(s):
    # Show Items, Add Item, Features, Help; then its second entry.
    open_menu(s)
    s.key("Down Down Down Down Right Down Return")


class AboutTest(unittest.TestCase):

    def test_about_from_the_tray_menu(self):
        with Session(self.id()) as s:
            prepare(s)
            s.start(faketime=START)
            choose_about(s)
            window = s.wait_window(CAPTION)[0]
            self.assertEqual(s.window_geometry(window)[2:], (420, 260))
            s.screenshot("about")

            # Another window's command is refused while it shows.
            s.focus_desktop()
            s.key("shift+F7")
            s.key("Escape", window=s.wait_window(entry("English", 128))[0])
            s.wait_no_window(entry("English", 128))
            self.assertEqual(len(s.find_windows(CAPTION)), 1)

            s.key("Escape", window=window)
            s.wait_no_window(CAPTION)
            self.assertEqual(s.stop(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
