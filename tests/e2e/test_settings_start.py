"""The settings files at start-up: a first start writes the defaults before it
asks its question, the locale chooses the language, and a damaged record does
not stop the program."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import Session  # noqa: E402
from settings_record import DEFAULTS, RECORD_SIZE, decode, encode, entry  # noqa: E402

START = "2026-03-14 09:04:55"


class SettingsStartTest(unittest.TestCase):

    def test_first_start_writes_defaults_before_asking(self):
        for label, lang, language in (("english", "C.UTF-8", "English"),
                                      ("german", "de_DE.UTF-8", "German")):
            with self.subTest(label), Session(f"{self.id()}-{label}") as s:
                s.start(faketime=START, env={"LANG": lang})
                # The talking-clock question is the first window a user sees.
                question = s.wait_window(entry(language, 128))[0]
                record = s.read_data("Settings.cw")
                self.assertEqual(len(record), RECORD_SIZE)
                self.assertEqual(decode(record), DEFAULTS)
                self.assertEqual(record[84:88], b"\xff\xff\xff\xff")
                program = str(Path(s.program.argv[0]).resolve().parent) + "/"
                self.assertEqual(s.read_data("Str.cw"),
                                 f"{language}\r\nArial\r\n{program}sound/Applause.wav\r\n".encode())
                s.screenshot("question")
                s.key("Escape", window=question)  # "no" to the talking clock
                s.wait_no_window(entry(language, 128))
                self.assertEqual(s.stop(), 0)
                self.assertEqual(decode(s.read_data("Settings.cw"))["Talk"], 0)

    def test_short_record_starts_with_defaults_and_says_so(self):
        with Session(self.id()) as s:
            # A user's own position and double-click action survive in the part that is there.
            mine = encode({"DblClickAction": 13, "MainLeft": 300, "MainTop": 200})[:50]
            s.write_data("Settings.cw", mine)
            s.write_data("Str.cw", b"English\r\nArial\r\n\r\n")
            s.start(faketime=START)
            s.wait_window("Chimewell")
            s.wait_window("Chimewell - Problems")
            self.assertEqual(s.stop(), 0)
            after = decode(s.read_data("Settings.cw"))
            # The window manager has the last word on the position saved at exit.
            # The first check runs right after start-up: it did the day's
            # birthday check and the minute's work.
            expected = dict(DEFAULTS, DblClickAction=13, MainLeft=after["MainLeft"],
                            MainTop=after["MainTop"], BirthdayCheckMonth=3, BirthdayCheckDay=14,
                            LastCheckHour=after["LastCheckHour"], LastCheckMinute=after["LastCheckMinute"])
            self.assertEqual(after, expected)


if __name__ == "__main__":
    unittest.main(verbosity=2)
