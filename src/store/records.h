#pragma once

#include <string>

// The item records. Strings hold the bytes of the item files unchanged (UTF-8
// in practice); no stored text holds a tab or a line break.

// A one-time reminder.
struct Remind {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    std::string Sound;   // full path, or empty for no sound
    std::string Title;
    std::string Details;

    bool operator==(const Remind&) const = default;
};

// A weekly item ("Daily" in the menus). Day flags run Sunday..Saturday; only 1 counts as set.
struct Everyday {
    int Sunday = 0;
    int Monday = 0;
    int Tuesday = 0;
    int Wednesday = 0;
    int Thursday = 0;
    int Friday = 0;
    int Saturday = 0;
    int Hour = 0;
    int Minute = 0;
    std::string Sound;
    std::string Title;

    // The flag of a day of the week, 1 = Sunday .. 7 = Saturday; 0 outside that range.
    int DayFlag(int dayOfWeek) const;

    bool operator==(const Everyday&) const = default;
};

// A birthday, or a holiday when Year is HolidayYear.
struct Birthday {
    static constexpr int HolidayYear = 9999;

    int Year = 0;
    int Month = 0;
    int Day = 0;
    std::string Picture;
    std::string Name;

    bool IsHoliday() const { return Year == HolidayYear; }

    bool operator==(const Birthday&) const = default;
};

// An item whose moment passed while the program was not running; never stored.
struct Gone {
    enum { KindRemind = 0, KindEveryday = 1, KindBirthday = 2 };

    int Kind = KindRemind;
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    std::string Sound;
    std::string Picture;
    std::string Title;
    std::string Details;

    bool operator==(const Gone&) const = default;
};
