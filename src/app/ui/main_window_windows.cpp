// How each of the program's windows is made. None is made here: the window
// registry makes a window the first time it is needed and joins it to the
// language table and the colour scheme then. A window the program does not
// have yet is simply not defined, and its menu entry stays disabled.
#include "app/ui/main_window.h"
#include "app/ui/quit_question.h"
#include "calendar/ui/month_calendar_window.h"
#include "calendar/ui/year_calendar.h"
#include "editors/ui/birthday_editor.h"
#include "editors/ui/birthday_list.h"
#include "editors/ui/everyday_editor.h"
#include "editors/ui/everyday_list.h"
#include "editors/ui/remind_editor.h"
#include "editors/ui/remind_list.h"
#include "scheduler/ui/passed_reminders.h"
#include "settings/ui/settings_window.h"
#include "tools/ui/about_window.h"
#include "tools/ui/shutdown_countdown.h"
#include "tools/ui/shutdown_hooks.h"
#include "tools/ui/shutdown_window.h"
#include "tools/ui/wallpaper_window.h"
#include "tools/ui/world_holidays_window.h"
#include "tools/world_holidays.h"
#include "ui/information_box.h"

#include <QTimer>

namespace {

// A window that works on the program's shared state.
template <class Window>
void DefineProgramWindow(MainWindow* main, WindowId id)
{
    main->Windows().Define(
        id, [main] { return new Window(*main); }, Window::LanguageBindings(), Window::ColorBindings());
}

// A window that only needs its parent.
template <class Window>
void DefineChildWindow(MainWindow* main, WindowId id)
{
    main->Windows().Define(
        id, [main] { return new Window(main); }, Window::LanguageBindings(), Window::ColorBindings());
}

} // namespace

void MainWindow::DefineWindows()
{
    DefineProgramWindow<RemindEditor>(this, WindowId::RemindEditor);
    DefineProgramWindow<EverydayEditor>(this, WindowId::EverydayEditor);
    DefineProgramWindow<BirthdayEditor>(this, WindowId::BirthdayEditor);
    DefineProgramWindow<RemindList>(this, WindowId::RemindList);
    DefineProgramWindow<EverydayList>(this, WindowId::EverydayList);
    DefineProgramWindow<BirthdayList>(this, WindowId::BirthdayList);
    Windows().Define(
        WindowId::InformationBox,
        [this] {
            auto* box = new InformationBox(this);
            // What waited for the box (the offer of passed items) is asked
            // as soon as it closes, not at the next check.
            connect(box, &QDialog::finished, this, [this] {
                QTimer::singleShot(0, this, [this] { AskPendingPassedItems(); });
            });
            return box;
        },
        InformationBox::LanguageBindings(), InformationBox::ColorBindings());
    DefineChildWindow<QuitQuestion>(this, WindowId::QuitQuestion);
    DefineChildWindow<PassedReminders>(this, WindowId::PassedReminders);

    DefineProgramWindow<WorldHolidaysWindow>(this, WindowId::WorldHolidays);
    // The window is made only once a day has something to show.
    LoadTodayHolidays = [this] {
        TodayHolidays today = ::LoadTodayHolidays(ProgramFolder.toStdString(), Now());
        if (today.Count() == 0)
            return false;
        Windows().Get<WorldHolidaysWindow>(WindowId::WorldHolidays)->SetHolidays(std::move(today));
        return true;
    };
    DefineProgramWindow<SettingsWindow>(this, WindowId::Settings);
    RedrawDesktopCalendar = [this] { DrawDesktopCalendar(); };
    Windows().Define(
        WindowId::Wallpaper,
        [this] {
            auto* window = new WallpaperWindow(*this, WallpaperList);
            window->SaveList = [this] { SaveWallpaperList(); };
            window->SaveSettings = [this] { SaveSettings(); };
            window->TimingChanged = [this] { StartWallpaperTimer(); };
            window->SetWallpaper = [this](const QString& path) { return SetDesktopWallpaper(path); };
            return window;
        },
        WallpaperWindow::LanguageBindings(), WallpaperWindow::ColorBindings());
    DefineProgramWindow<YearCalendar>(this, WindowId::YearCalendar);
    DefineProgramWindow<MonthCalendarWindow>(this, WindowId::MonthCalendar);
    RefreshMonthCalendar = [this] {
        if (auto* month = Windows().Built<MonthCalendarWindow>(WindowId::MonthCalendar); month && month->isVisible())
            month->FillMonthCalendar();
    };
    DefineProgramWindow<AboutWindow>(this, WindowId::About);
    Windows().Define(
        WindowId::Shutdown, [this] { return new ShutdownWindow(*this, MakeShutdownHooks()); },
        ShutdownWindow::LanguageBindings(), ShutdownWindow::ColorBindings());
    Windows().Define(
        WindowId::ShutdownCountdown, [this] { return new ShutdownCountdown(*this, MakeShutdownHooks()); },
        ShutdownCountdown::LanguageBindings(), ShutdownCountdown::ColorBindings());
}
