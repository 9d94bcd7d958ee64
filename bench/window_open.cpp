// How long each window takes to open the first time: made by the window
// registry, joined to the language and colour tables, shown and painted.
// Every window is made on first use, so this is what a user waits for the
// first time a command opens it. Before them, the desktop calendar: its
// first drawing and shaping, and the mean of later redraws (every date change).
//   build/bench/window_open_bench            (offscreen, or xvfb-run -a for X11)
#include "app/ui/main_window.h"
#include "platform/clock.h"
#include "platform/minute_timer.h"
#include "settings/app_settings.h"
#include "settings/settings_files.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

const char* Name(WindowId id)
{
    switch (id) {
    case WindowId::RemindEditor: return "RemindEditor";
    case WindowId::EverydayEditor: return "EverydayEditor";
    case WindowId::BirthdayEditor: return "BirthdayEditor";
    case WindowId::RemindList: return "RemindList";
    case WindowId::EverydayList: return "EverydayList";
    case WindowId::BirthdayList: return "BirthdayList";
    case WindowId::InformationBox: return "InformationBox";
    case WindowId::QuitQuestion: return "QuitQuestion";
    case WindowId::About: return "AboutWindow";
    case WindowId::Settings: return "SettingsWindow";
    case WindowId::Shutdown: return "ShutdownWindow";
    case WindowId::ShutdownCountdown: return "ShutdownCountdown";
    case WindowId::YearCalendar: return "YearCalendar";
    case WindowId::WorldHolidays: return "WorldHolidaysWindow";
    case WindowId::PassedReminders: return "PassedReminders";
    case WindowId::Wallpaper: return "WallpaperWindow";
    case WindowId::MonthCalendar: return "MonthCalendar";
    case WindowId::None: break;
    }
    return "?";
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_DATA_HOME");
    QApplication app(argc, argv);

    SystemClock clock;
    MainWindow main(QCoreApplication::applicationDirPath() + QStringLiteral("/../"), clock);
    if (main.CreationFailed())
        return 1;
    // An everyday start without animation: the figure is the making, not the slide.
    AppSettings settings = FirstStartSettings(main.ProgramFolder.toStdString(), 9, 0);
    settings.UseAnimation = false;
    if (SaveSettings(settings, main.DataFolder.toStdString()).Failed())
        return 1;
    main.show();
    main.checkTimer->stop();
    QCoreApplication::processEvents();

    {
        QElapsedTimer timer;
        timer.start();
        main.DrawDesktopCalendar();
        QCoreApplication::processEvents();
        std::printf("%-20s %7.1f ms\n", "DesktopCalendar", double(timer.nsecsElapsed()) / 1e6);
        constexpr int redraws = 20;
        timer.restart();
        for (int i = 0; i < redraws; ++i) {
            main.DrawDesktopCalendar();
            QCoreApplication::processEvents();
        }
        std::printf("%-20s %7.1f ms\n", "  redraw (mean)", double(timer.nsecsElapsed()) / 1e6 / redraws);
    }

    double slowest = 0;
    for (int i = 1; i < WindowIdCount; ++i) {
        const auto id = WindowId(i);
        if (!main.Windows().Defined(id))
            continue;
        QElapsedTimer timer;
        timer.start();
        QWidget* window = main.Windows().Get(id);
        window->show();
        window->repaint();
        QCoreApplication::processEvents();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        window->hide();
        QCoreApplication::processEvents();
        slowest = std::max(slowest, ms);
        std::printf("%-20s %7.1f ms\n", Name(id), ms);
    }
    std::printf("%-20s %7.1f ms\n", "slowest", slowest);
    return 0;
}
