#pragma once

#include "platform/power_control.h"

#include <QString>

// Shutting down and restarting go through systemd-logind on the system bus:
// CanPowerOff / CanReboot first ("no" and "na" are refusals), then
// PowerOff / Reboot without interactive authentication. Logging off asks the
// desktop's session manager where one answers on the session bus, without a
// confirmation dialog where its call allows; without one, logind ends this
// program's session (TerminateSession).
class LogindPowerControl final : public PowerControl {
public:
    Outcome Ask(Request request) override;

private:
    Outcome AskLogind(const QString& can, const QString& method);
    Outcome LogOff();
    Outcome TerminateOwnSession();
};
