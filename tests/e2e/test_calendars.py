"""The calendars in the real program at a faked date: the desktop calendar
shaped to its glyphs and moved by dragging, the year calendar and its year
navigation, and the month calendar with a reminder's marker opening the
remind list for that day."""

import re
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import Session, wait_until  # noqa: E402
from settings_record import decode, encode, entry  # noqa: E402

START = "2026-03-14 09:04:55"  # a Saturday; 1 March 2026 is a Sunday
YELLOW, BLUE, WHITE = (255, 255, 0), (0, 0, 255), (255, 255, 255)
# A normal start without questions or slides, hot keys on; days yellow,
# today blue, the default font size 20 at (100, 70).
SETTINGS = encode({"LastCheckHour": 9, "LastCheckMinute": 4, "BirthdayCheckMonth": 3,
                   "BirthdayCheckDay": 14, "Talk": 0, "UseAnimation": 0, "ShowHistory": 0,
                   "UseHotKeys": 1, "DaysOfMonthColor": 11, "TodayColor": 12})
STRINGS = b"English\r\nArial\r\n\r\n"
SIZE = 20
LEFT, TOP = 100, 70
REMIND_LIST = entry("English", 118)


def pixels(shot, x, y, width, height):
    """The screenshot's pixels of a rectangle, row by row, as (r, g, b)."""
    raw = subprocess.run(["convert", str(shot), "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                          "-depth", "8", "rgb:-"], check=True, capture_output=True, timeout=30).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]


def client_origin(s, window):
    """Where the window's client area starts on the screen (inside the frame)."""
    out = subprocess.run(["xwininfo", "-id", str(window)], env=s._base_env(), check=True,
                         capture_output=True, text=True, timeout=10).stdout
    x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", out).group(1))
    y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", out).group(1))
    return x, y


def click_in(s, window, x, y):
    s.xdotool("mousemove", "--window", window, x, y, "click", "1")


def prepare(s, reminds=b""):
    s.write_data("Settings.cw", SETTINGS)
    s.write_data("Str.cw", STRINGS)
    s.write_data("dat/Remind.cw", reminds)


class CalendarsTest(unittest.TestCase):

    def test_desktop_calendar_is_shaped_to_its_glyphs_and_dragged_into_the_settings(self):
        with Session(self.id()) as s:
            prepare(s)
            s.start(faketime=START)
            main = s.wait_window("Chimewell")[0]
            wait_until(lambda: s.window_geometry(main)[2] > 100, 10, "the calendar drawn")
            self.assertEqual(s.window_geometry(main)[:2], (LEFT, TOP))
            shot = s.screenshot("desktop-calendar")
            desktop = pixels(shot, 1200, 700, 1, 1)[0]
            area = pixels(shot, LEFT, TOP, 400, 434)
            # The fill the glyphs stand on (yellow with blue one step on) is cut
            # away: where no glyph is, the desktop shows through.
            self.assertFalse((255, 255, 1) in area, "the fill shows")
            self.assertTrue(desktop in area, "no desktop between the glyphs")
            self.assertTrue(YELLOW in area, "no day drawn")
            # Today, the 14th, is a Saturday in the third row (days of week shown).
            today = pixels(shot, LEFT + (SIZE * 6 * 5) // 2, TOP + SIZE * 3 * 2, 2 * SIZE, SIZE + 8)
            self.assertTrue(BLUE in today, "today not in the today colour")
            self.assertFalse(YELLOW in today, "today in the day colour")
            self.assertFalse(BLUE in [p for i, p in enumerate(area)
                                      if not (300 <= i % 400 < 340 and 120 <= i // 400 < 148)],
                             "another day in the today colour")

            # Drag by a pixel of the "1" of the 1st (row 2, column 0).
            first = pixels(shot, LEFT, TOP + 4 * SIZE, 30, 30)
            grip = next(i for i, p in enumerate(first) if p == YELLOW)
            gx, gy = LEFT + grip % 30, TOP + 4 * SIZE + grip // 30
            s.xdotool("mousemove", gx, gy, "mousedown", "1")
            for step in range(1, 11):
                s.xdotool("mousemove", gx + 6 * step, gy + 4 * step)
            s.xdotool("mouseup", "1")
            wait_until(lambda: s.window_geometry(main)[:2] == (LEFT + 60, TOP + 40), 10,
                       "the calendar moved with the mouse")
            s.screenshot("desktop-calendar-moved")
            self.assertEqual(s.stop(), 0)
            record = decode(s.read_data("Settings.cw"))
            self.assertEqual((record["MainLeft"], record["MainTop"]), (LEFT + 60, TOP + 40))

    def test_desktop_calendar_switched_off_shows_nothing(self):
        with Session(self.id()) as s:
            s.write_data("Settings.cw", encode({"LastCheckHour": 9, "LastCheckMinute": 4,
                                                "BirthdayCheckMonth": 3, "BirthdayCheckDay": 14,
                                                "Talk": 0, "UseHotKeys": 0, "ShowCalendar": 0}))
            s.write_data("Str.cw", STRINGS)
            s.start(faketime=START)
            s.wait_window("Chimewell")
            s.wait_tray_icon()
            shot = s.screenshot("desktop-calendar-off")
            desktop = pixels(shot, 1200, 700, 1, 1)[0]
            self.assertEqual(set(pixels(shot, LEFT - 10, TOP - 10, 520, 460)), {desktop})
            self.assertEqual(s.stop(), 0)

    def test_year_and_month_calendars_navigate_and_a_marker_opens_its_day(self):
        with Session(self.id()) as s:
            prepare(s, b"2026\t3\t15\t10\t0\t\tDentist\t\r\n2026\t3\t16\t10\t0\t\tBaker\t\r\n")
            s.start(faketime=START)
            s.wait_window("Chimewell")
            s.wait_tray_icon()
            s.focus_desktop()
            s.key("shift+F5")
            year = s.wait_window("Calendar 2026")[0]
            s.screenshot("year-calendar")
            click_in(s, year, 470, 12)
            s.wait_window("Calendar 2025")
            s.screenshot("year-calendar-2025")
            s.key("Escape", window=year)
            s.wait_no_window("Calendar 2025")

            s.focus_desktop()
            s.key("alt+F9")
            month = s.wait_window("Calendar: March 2026")[0]
            x, y = client_origin(s, month)
            shot = s.screenshot("month-calendar")
            # The 15th is cell 15: first column, third row; its remind marker
            # at (7, 35) inside the cell. The 22nd below it has none.
            marker = pixels(shot, x + 24 + 7, y + 80 + 128 + 35, 16, 16)
            plain = pixels(shot, x + 24 + 7, y + 80 + 192 + 35, 16, 16)
            self.assertNotEqual(marker, plain, "the 15th carries no marker")
            click_in(s, month, 24 + 7 + 8, 80 + 128 + 35 + 8)
            s.wait_window(REMIND_LIST)
            s.screenshot("remind-list-15th")
            self.assertEqual(s.stop(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
