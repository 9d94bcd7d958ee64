#pragma once

// The program's windows other than the main window and the alerts, by role.
// The tray commands name the window they open with these, and the window
// registry makes each one the first time it is asked for.
enum class WindowId {
    None = 0, // a command that opens no window
    RemindEditor,
    EverydayEditor,
    BirthdayEditor,
    RemindList,
    EverydayList,
    BirthdayList,
    InformationBox,
    QuitQuestion,
    About,
    Settings,
    Shutdown,
    ShutdownCountdown,
    YearCalendar,
    WorldHolidays,
    PassedReminders,
    Wallpaper,
    MonthCalendar,
};

inline constexpr int WindowIdCount = int(WindowId::MonthCalendar) + 1;
