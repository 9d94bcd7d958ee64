"""The tray icon with its command menu, the double-click command, the global
hot keys on a real X server, and the Information box's two modes."""

import re
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import Session, wait_until  # noqa: E402

HOT_KEYS = ["alt+F6", "alt+F7", "alt+F8", "alt+F9", "alt+F10", "alt+F11", "alt+F12",
            "shift+F5", "shift+F6", "shift+F7", "shift+F8"]
# Offsets in Settings.cw.
DBL_CLICK_ACTION = 0
USE_HOT_KEYS = 23 * 4 + 10


def first_start(s):
    """Runs a first start to its question, says no, and ends: the data folder
    then holds a complete settings record."""
    s.start()
    box = s.wait_window("Information")[0]
    s.key("Escape", window=box)
    s.wait_no_window("Information")
    assert s.stop() == 0


def patch_settings(s, **fields):
    record = bytearray(s.read_data("Settings.cw"))
    for offset, value, size in fields.values():
        record[offset:offset + size] = value.to_bytes(size, "little")
    s.write_data("Settings.cw", bytes(record))


def client_origin(s, window):
    """Where the window's client area begins on the screen; None once the
    window is gone."""
    out = subprocess.run(["xwininfo", "-id", str(window), "-display", s.display],
                         capture_output=True, text=True, timeout=10).stdout
    x = re.search(r"Absolute upper-left X:\s+(-?\d+)", out)
    y = re.search(r"Absolute upper-left Y:\s+(-?\d+)", out)
    return (int(x.group(1)), int(y.group(1))) if x and y else None


def resting_origin(s, window):
    """The window's position once its slide is over."""
    last = [None]

    def settled():
        now = client_origin(s, window)
        done = now is not None and now == last[0]
        last[0] = now
        return now if done else None
    return wait_until(settled, 10, "the box at rest", interval=0.15)


def information_box_buttons(s, name):
    """Which of the two button places of the Information box hold a button:
    (Ok's place when asking, Cancel's place). A place without a button shows
    only the background, whose rows are one colour each."""
    # Each showing may come in a new X window.
    window = s.wait_window("Information")[0]
    x, y = resting_origin(s, window)
    shot = s.screenshot(name)
    # A row through the middle of the buttons, from the left of Ok's place
    # (144) to the right of Cancel's (216 + 65).
    raw = subprocess.run(["convert", str(shot), "-crop", f"137x1+{x + 144}+{y + 92}", "+repage",
                          "-depth", "8", "rgb:-"], capture_output=True, timeout=30,
                         check=True).stdout
    pixels = [raw[i:i + 3] for i in range(0, len(raw), 3)]

    def has_button(first, last):
        return len(set(pixels[first:last])) > 1
    return has_button(0, 65), has_button(72, 137)


def open_menu(s):
    """Right-clicks the tray icon; returns the menu's window."""
    x, y = s.wait_tray_icon()
    # The main window is the desktop calendar, as tall as a menu.
    desktop = set(s.find_windows_fast("Chimewell"))
    s.click(x, y, button=3)
    return wait_until(lambda: [w for w in s.find_windows_fast(pid=s.program.pid)
                               if w not in desktop and s.window_geometry(w)[3] > 100], 10,
                      "the tray menu")[0]


class TrayTest(unittest.TestCase):

    def test_menu_and_double_click_exit(self):
        with Session(self.id()) as s:
            first_start(s)
            # Double-click: Exit. Hot keys off, so every combination stays free.
            patch_settings(s, dbl=(DBL_CLICK_ACTION, 14, 4), keys=(USE_HOT_KEYS, 0, 1))
            s.start()
            x, y = s.wait_tray_icon()
            for combo in HOT_KEYS:
                self.assertTrue(s.key_is_free(combo), combo)

            menu = open_menu(s)
            mx, my, mw, mh = s.window_geometry(menu)
            _, area_y, _, area_h = s.work_area()
            self.assertLessEqual(my + mh, area_y + area_h)  # above the panel
            s.screenshot("tray-menu")
            s.key("Escape")
            wait_until(lambda: menu not in s.find_windows_fast(pid=s.program.pid), 10, "menu closed")

            # The exit sequence: the quit question, then the end.
            s.xdotool("mousemove", x, y, "click", "--repeat", "2", "--delay", "80", "1")
            question = s.wait_window("Are you sure?")[0]
            s.key("Return", window=question)
            self.assertEqual(s.wait_exit(), 0)

    def test_hot_keys_and_a_combination_held_elsewhere(self):
        with Session(self.id()) as s:
            # Another program holds Shift+F8 before Chimewell starts.
            self.assertTrue(s.hold_key("shift+F8"))
            s.start()
            s.wait_tray_icon()
            # First the report, informing only: one button, where Cancel stands when asking.
            self.assertEqual(information_box_buttons(s, "report-ok-only"), (False, True))
            for combo in HOT_KEYS[:-1]:
                self.assertFalse(s.key_is_free(combo), combo)
                # Num Lock and Caps Lock do not switch them off.
                lock, key = combo.rsplit("+", 1)
                self.assertFalse(s.key_is_free(f"{lock}+numlock+lock+{key}"), combo)
            s.key("Escape", window=s.wait_window("Information")[0])  # Esc answers the report

            # Then the first-start question, asking: both buttons.
            wait_until(lambda: information_box_buttons(s, "question-asking") == (True, True),
                       10, "the question in asking mode")
            s.key("Escape", window=s.wait_window("Information")[0])
            s.wait_no_window("Information")

            # The keys reach the program.
            s.focus_desktop()
            s.key("alt+F6")
            editor = s.wait_window("Add Remind Item")[0]
            # One dialog at a time: Add Daily is refused in the Information box.
            s.key("alt+F7")
            refusal = s.wait_window("Information")[0]
            s.screenshot("refusal")
            self.assertFalse(s.window_exists("Add Daily Item"))
            s.key("Escape", window=refusal)
            s.wait_no_window("Information")
            s.key("Escape", window=editor)
            s.wait_no_window("Add Remind Item")
            open_menu(s)
            s.key("Escape")
            self.assertTrue(s.program.running())
            self.assertFalse(s.window_exists("Information"))
            self.assertEqual(s.stop(), 0)
            # Ending the program gives every combination back.
            for combo in HOT_KEYS[:-1]:
                self.assertTrue(s.key_is_free(combo), combo)

    def test_menu_answers_while_an_editor_is_open(self):
        # An open editor keeps other commands away, but the icon still opens
        # its menu, and another window's entry is refused in the Information box.
        with Session(self.id()) as s:
            first_start(s)
            s.start()
            s.wait_tray_icon()
            s.focus_desktop()
            s.key("alt+F6")
            editor = s.wait_window("Add Remind Item")[0]
            before = set(s.find_windows_fast(pid=s.program.pid))

            def new_windows():
                return [w for w in s.find_windows_fast(pid=s.program.pid)
                        if w not in before and s.window_geometry(w)[3] > 40]
            x, y = s.wait_tray_icon()
            s.click(x, y, button=3)
            [menu] = wait_until(new_windows, 10, "the tray menu over the editor")
            s.screenshot("menu-over-editor")
            # Add Item > Daily, by keyboard.
            s.key("Down Down Right")
            wait_until(lambda: len(new_windows()) == 2, 10, "the Add Item submenu")
            s.key("Down Return")
            refusal = s.wait_window("Information")[0]
            s.screenshot("refusal-from-menu")
            self.assertFalse(s.window_exists("Add Daily Item"))
            s.key("Escape", window=refusal)
            s.wait_no_window("Information")
            # A double-click (adding a reminder, by default) is refused the same way.
            s.xdotool("mousemove", x, y, "click", "--repeat", "2", "--delay", "80", "1")
            refusal = s.wait_window("Information")[0]
            s.key("Escape", window=refusal)
            s.wait_no_window("Information")
            # The editor still waits for its user.
            self.assertTrue(s.window_exists("Add Remind Item"))
            s.key("Escape", window=editor)
            s.wait_no_window("Add Remind Item")
            self.assertEqual(s.stop(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
