#include "app/command_line.h"
#include "app/ui/main_window.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/instance_channel.h"
#include "platform/instance_lock.h"
#include "platform/logind_power_control.h"
#include "platform/portal_hot_key_grabber.h"
#include "platform/process_audio_output.h"
#include "platform/session_end.h"
#include "platform/system_tray_icon.h"
#include "platform/x11_hot_key_grabber.h"
#include "settings/hotkey_shortcuts.h"
#include "ui/messages.h"

#include <QApplication>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// On XWayland key grabs see keys only while one of our windows has the focus:
// there the desktop's shortcuts portal takes the hot keys when it offers them.
HotKeyGrabber* MakeHotKeyGrabber()
{
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    // A portal that does not answer soon is taken as none: start-up goes on.
    constexpr int ProbeTimeoutMs = 3000;
    const std::optional<unsigned> version =
        wayland.isEmpty() ? std::nullopt : PortalHotKeyGrabber::ProbeVersion(ProbeTimeoutMs);
    if (ChooseHotKeyService(wayland.toStdString(), version) == HotKeyService::Portal)
        return new PortalHotKeyGrabber;
    return new X11HotKeyGrabber;
}

} // namespace

int main(int argc, char* argv[])
{
    // --help and --version need neither a display nor the lock.
    const CommandLineChoice choice = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), "2.0");
    if (choice.Action != CommandLineAction::Run) {
        std::fputs(choice.Text.c_str(), choice.Action == CommandLineAction::Error ? stderr : stdout);
        return choice.ExitCode;
    }

    // Before anything else: a second copy leaves the first alone, asking it
    // only to open its command menu.
    const QString lockPath = InstanceLock::DefaultPath();
    InstanceLock lock;
    if (lock.IsAnotherInstanceRunning(lockPath)) {
        QCoreApplication core(argc, argv);
        InstanceChannel::TellRunningCopy(InstanceChannel::PathBeside(lockPath));
        return 0;
    }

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
    auto mainWindow = std::make_unique<MainWindow>(ProgramFolder(), clock, new SystemTrayIcon, MakeHotKeyGrabber());
    if (mainWindow->CreationFailed()) {
        ShowErrorMessage(nullptr, mainWindow->CreationError());
        return 1;
    }
    mainWindow->Audio = std::make_unique<ProcessAudioOutput>(ProcessAudioOutput::DefaultPlayer());
    mainWindow->Power = std::make_unique<LogindPowerControl>();

    QObject::connect(&sessionEnd, &SessionEndWatcher::sessionEnding, mainWindow.get(), &MainWindow::OnSessionEnding);

    // exit() leaves every event loop that runs; one that has not started yet
    // must not start at all, or a session end met before it would be lost.
    bool ended = false;
    QObject::connect(mainWindow.get(), &MainWindow::programEnds, &app, [&ended] {
        ended = true;
        QCoreApplication::exit(0);
    });

    if (!lockPath.isEmpty()) {
        auto* channel = new InstanceChannel(mainWindow.get());
        QObject::connect(channel, &InstanceChannel::startedAgain, mainWindow.get(),
                         &MainWindow::ShowCommandMenuAtPointer);
        channel->Listen(InstanceChannel::PathBeside(lockPath));
    }

    mainWindow->show();
    const int status = ended ? 0 : QApplication::exec();
    mainWindow.reset(); // saves the settings and the wallpaper list
    return status;
}
