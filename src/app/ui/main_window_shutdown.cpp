// The main window's part in the scheduled shutdown: the schedule, the
// countdown at its minute and the carrying out through the power control.
#include "app/ui/main_window.h"
#include "tools/ui/shutdown_countdown.h"
#include "tools/ui/shutdown_hooks.h"

#include <QDebug>

#include <optional>

namespace {

std::optional<PowerControl::Request> RequestFor(int action)
{
    switch (action) {
    case ShutdownActions::ShutDown:
        return PowerControl::Request::PowerOff;
    case ShutdownActions::Reboot:
        return PowerControl::Request::Reboot;
    case ShutdownActions::LogOff:
        return PowerControl::Request::LogOff;
    default:
        return std::nullopt;
    }
}

} // namespace

bool MainWindow::ExecuteShutdown(int action)
{
    // Used or refused, the schedule is gone: it must not fire again at the
    // same minute of another day.
    Shutdown.Action = ShutdownActions::None;
    const std::optional<PowerControl::Request> request = RequestFor(action);
    if (!request)
        return true;
    if (!Power)
        return false;
    const PowerControl::Outcome outcome = Power->Ask(*request);
    if (!outcome.Accepted) {
        qWarning("Chimewell: the request to end the session was refused: %s", outcome.Reason.c_str());
        return false;
    }
    // The windows close without their slides from now on.
    SessionEnding = true;
    return true;
}

ShutdownHooks MainWindow::MakeShutdownHooks()
{
    ShutdownHooks hooks;
    hooks.Schedule = &Shutdown;
    hooks.Execute = [this](int action) { return ExecuteShutdown(action); };
    hooks.StartCycling = [this] { StartAlertCycling(); };
    hooks.StopCycling = [this] { StopAlertCycling(); };
    return hooks;
}

void MainWindow::CheckShutdownCountdown(const TickResult& result)
{
    if (!result.MinuteChanged || !CountdownDue(Shutdown, result.Hour, result.Minute)
        || !Windows().Defined(WindowId::ShutdownCountdown) || Windows().Showing(WindowId::ShutdownCountdown))
        return;
    if (auto* countdown = Windows().Get<ShutdownCountdown>(WindowId::ShutdownCountdown))
        countdown->Open();
}
