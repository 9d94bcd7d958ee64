"""The settings files at start-up: a first start writes the defaults before it
asks its question, the locale chooses the language, and a damaged record does
not stop the program."""

import struct
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from harness import Session  # noqa: E402

LANGUAGE_FOLDER = Path(__file__).resolve().parents[2] / "data" / "language"
RECORD_SIZE = 106
# 23 little-endian integers, then 14 one-byte flags.
INTS = ["DblClickAction", "MainLeft", "MainTop", "BirthdayCheckMonth", "BirthdayCheckDay",
        "LastCheckHour", "LastCheckMinute", "MonthYearColor", "DaysOfWeekColor",
        "DaysOfMonthColor", "TodayColor", "CalendarFontSize", "ColorScheme", "BeginColor",
        "EndColor", "FontColor", "TalkFrom", "TalkTo", "WallpaperHours", "WallpaperMinutes",
        "WallpaperSeconds", "WallpaperIndex", "WallpaperStyle"]
FLAGS = ["ShowCalendar", "CalendarStayOnTop", "ShowYear", "ShowMonth", "ShowDaysOfWeek",
         "CalendarBold", "CalendarItalic", "UseAnimation", "DontAskAtClosing", "ShowHistory",
         "UseHotKeys", "Talk", "TalkAtTime", "WallpaperChangerOn"]
DEFAULTS = dict(DblClickAction=0, MainLeft=100, MainTop=70, BirthdayCheckMonth=100,
                BirthdayCheckDay=100, LastCheckHour=9, LastCheckMinute=4, MonthYearColor=15,
                DaysOfWeekColor=8, DaysOfMonthColor=8, TodayColor=15, CalendarFontSize=20,
                ColorScheme=1, BeginColor=8, EndColor=15, FontColor=0, TalkFrom=8, TalkTo=22,
                WallpaperHours=0, WallpaperMinutes=1, WallpaperSeconds=0, WallpaperIndex=-1,
                WallpaperStyle=0, ShowCalendar=1, CalendarStayOnTop=0, ShowYear=1, ShowMonth=1,
                ShowDaysOfWeek=1, CalendarBold=0, CalendarItalic=0, UseAnimation=1,
                DontAskAtClosing=0, ShowHistory=1, UseHotKeys=1, Talk=1, TalkAtTime=1,
                WallpaperChangerOn=0)
START = "2026-03-14 09:04:55"


def decode(record):
    values = struct.unpack("<23i14B", record)
    return dict(zip(INTS + FLAGS, values))


def entry(language, number):
    lines = (LANGUAGE_FOLDER / f"{language}.cw").read_bytes().split(b"\r\n")
    return lines[number].decode("utf-8")


class SettingsStartTest(unittest.TestCase):

    def test_first_start_writes_defaults_before_asking(self):
        for label, lang, language in (("english", "C.UTF-8", "English"),
                                      ("german", "de_DE.UTF-8", "German")):
            with self.subTest(label), Session(f"{self.id()}-{label}") as s:
                s.start(faketime=START, env={"LANG": lang})
                # The talking-clock question is the first window a user sees.
                s.wait_window(entry(language, 128))
                record = s.read_data("Settings.cw")
                self.assertEqual(len(record), RECORD_SIZE)
                self.assertEqual(decode(record), DEFAULTS)
                self.assertEqual(record[84:88], b"\xff\xff\xff\xff")
                program = str(Path(s.program.argv[0]).resolve().parent) + "/"
                self.assertEqual(s.read_data("Str.cw"),
                                 f"{language}\r\nArial\r\n{program}sound/Applause.wav\r\n".encode())
                s.screenshot("question")
                s.key("Escape")  # "no" to the talking clock
                s.wait_no_window(entry(language, 128))
                self.assertEqual(s.stop(), 0)
                self.assertEqual(decode(s.read_data("Settings.cw"))["Talk"], 0)

    def test_short_record_starts_with_defaults_and_says_so(self):
        with Session(self.id()) as s:
            whole = struct.pack("<23i14B", *[DEFAULTS[k] for k in INTS + FLAGS])
            # A user's own position and double-click action survive in the part that is there.
            mine = struct.pack("<3i", 13, 300, 200) + whole[12:50]
            s.write_data("Settings.cw", mine)
            s.write_data("Str.cw", b"English\r\nArial\r\n\r\n")
            s.start(faketime=START)
            s.wait_window("Chimewell")
            s.wait_window("Chimewell - Problems")
            self.assertEqual(s.stop(), 0)
            after = decode(s.read_data("Settings.cw"))
            # The window manager has the last word on the position saved at exit.
            expected = dict(DEFAULTS, DblClickAction=13, MainLeft=after["MainLeft"],
                            MainTop=after["MainTop"])
            self.assertEqual(after, expected)


if __name__ == "__main__":
    unittest.main(verbosity=2)
