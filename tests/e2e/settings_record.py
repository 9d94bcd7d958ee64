"""The settings record as the program stores it, and the shipped language
texts, for tests that prepare or check the data folder."""

import struct
from pathlib import Path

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


def decode(record):
    values = struct.unpack("<23i14B", record)
    return dict(zip(INTS + FLAGS, values))


def encode(values):
    """A record from a dict of field values (missing fields: the defaults)."""
    merged = dict(DEFAULTS, **values)
    return struct.pack("<23i14B", *[merged[k] for k in INTS + FLAGS])


def entry(language, number):
    lines = (LANGUAGE_FOLDER / f"{language}.cw").read_bytes().split(b"\r\n")
    return lines[number].decode("utf-8")
