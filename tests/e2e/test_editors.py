"""The remind editor in the real program: opened by its hot key, filled from
the keyboard, stored in the exact bytes of the remind file, and the reminder
then falls due as an alert."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import Session, wait_until  # noqa: E402
from settings_record import encode, entry  # noqa: E402

START = "2026-03-14 09:05:20"
EDITOR = entry("English", 101)
ALERT = entry("English", 73)
# A normal start without questions or slides, with the hot keys on.
SETTINGS = encode({"LastCheckHour": 9, "LastCheckMinute": 5, "BirthdayCheckMonth": 3,
                   "BirthdayCheckDay": 14, "Talk": 0, "UseAnimation": 0, "ShowHistory": 0,
                   "UseHotKeys": 1})
STRINGS = b"English\r\nArial\r\n\r\n"


class EditorsTest(unittest.TestCase):

    def test_reminder_typed_into_the_editor_is_stored_and_falls_due(self):
        with Session(self.id()) as s:
            s.write_data("Settings.cw", SETTINGS)
            s.write_data("Str.cw", STRINGS)
            s.start(faketime=START)
            s.wait_window("Chimewell")
            s.wait_tray_icon()
            s.focus_desktop()
            s.key("alt+F6")
            editor = s.wait_window(EDITOR)[0]
            # The date picker has the focus; then hours, minutes, the sound
            # choice and the title. The hour and minute boxes show the present
            # time, selected when Tab enters them.
            s.key("Tab 0 9 Tab 0 6 Tab Tab", window=editor)
            s.type_text("Dentist")
            s.screenshot("editor-filled")
            s.key("Return")
            s.wait_no_window(EDITOR)
            self.assertEqual(s.read_data("dat/Remind.cw"), b"2026\t3\t14\t9\t6\t\tDentist\t\r\n")

            # 09:06:00 comes some forty seconds after the start.
            s.wait_window(f"14 March 09:06 {ALERT}", timeout=60)
            wait_until(lambda: s.read_data("dat/Remind.cw") == b"", 5, "the fired reminder removed")
            s.screenshot("alert")
            self.assertEqual(s.stop(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
