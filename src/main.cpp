#include "app/ui/main_window.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/instance_lock.h"
#include "platform/logind_power_control.h"
#include "platform/media_audio_output.h"
#include "platform/session_end.h"
#include "platform/system_tray_icon.h"
#include "platform/x11_hot_key_grabber.h"
#include "ui/messages.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    // Before anything else: a second copy ends quietly and leaves the first alone.
    InstanceLock lock;
    if (lock.IsAnotherInstanceRunning())
        return 0;

    // Window placement and key grabs need X11; under Wayland run on XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Chimewell"));
    QApplication::setQuitOnLastWindowClosed(false);

    // Early, so a termination signal during start-up is handled once the loop runs.
    SessionEndWatcher sessionEnd;

    SystemClock clock;
    // Only the main window, its tray icon, menu and timers are made now; every
    // other window is made the first time it is needed.
    auto mainWindow = std::make_unique<MainWindow>(ProgramFolder(), clock, new SystemTrayIcon, new X11HotKeyGrabber);
    if (mainWindow->CreationFailed()) {
        ShowErrorMessage(nullptr, mainWindow->CreationError());
        return 1;
    }
    mainWindow->Audio = std::make_unique<MediaAudioOutput>();
    mainWindow->Power = std::make_unique<LogindPowerControl>();

    QObject::connect(&sessionEnd, &SessionEndWatcher::sessionEnding, mainWindow.get(), &MainWindow::OnSessionEnding);

    QObject::connect(mainWindow.get(), &MainWindow::programEnds, &app, [] { QCoreApplication::exit(0); });

    mainWindow->show();
    const int status = QApplication::exec();
    mainWindow.reset(); // saves the settings and the wallpaper list
    return status;
}
