#include "platform/logind_power_control.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QVariantList>

#include <vector>

#include <unistd.h>

namespace {

const QString Login1 = QStringLiteral("org.freedesktop.login1");
const QString Login1Path = QStringLiteral("/org/freedesktop/login1");
const QString Login1Manager = QStringLiteral("org.freedesktop.login1.Manager");
// Long enough for a busy bus, short enough that the program never seems hung.
constexpr int CallTimeoutMs = 10000;

PowerControl::Outcome Refused(const QString& reason)
{
    return {false, reason.toStdString()};
}

// The reply, or the error the bus gave instead (no such service, denied, timeout).
QDBusMessage Call(QDBusConnection& bus, const QString& service, const QString& path,
                  const QString& interface, const QString& method, const QVariantList& args = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(args);
    // Never a polkit dialog: a request that needs one is refused.
    message.setInteractiveAuthorizationAllowed(false);
    return bus.call(message, QDBus::Block, CallTimeoutMs);
}

bool Failed(const QDBusMessage& reply)
{
    return reply.type() != QDBusMessage::ReplyMessage;
}

QString ErrorOf(const QString& method, const QDBusMessage& reply)
{
    return method + QStringLiteral(": ") + reply.errorName() + QStringLiteral(" ") + reply.errorMessage();
}

// How each desktop's session manager logs the user off without asking.
struct SessionManagerCall {
    const char* Service;
    const char* Path;
    const char* Interface;
    const char* Method;
    QVariantList Args;
};

const std::vector<SessionManagerCall>& SessionManagers()
{
    static const std::vector<SessionManagerCall> calls = {
        // KDE Plasma 5.25 and later, then older Plasma (no confirmation, default type and mode).
        {"org.kde.Shutdown", "/Shutdown", "org.kde.Shutdown", "logout", {}},
        {"org.kde.ksmserver", "/KSMServer", "org.kde.KSMServerInterface", "logout", {0, 0, 0}},
        // Xfce: no dialog, save the session.
        {"org.xfce.SessionManager", "/org/xfce/SessionManager", "org.xfce.Session.Manager", "Logout",
         {false, true}},
        // Cinnamon, then GNOME and MATE (which answers under the GNOME name): mode 1, no confirmation.
        {"org.cinnamon.SessionManager", "/org/cinnamon/SessionManager", "org.cinnamon.SessionManager",
         "Logout", {QVariant::fromValue(uint(1))}},
        {"org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager", "Logout",
         {QVariant::fromValue(uint(1))}},
    };
    return calls;
}

} // namespace

PowerControl::Outcome LogindPowerControl::Ask(Request request)
{
    switch (request) {
    case Request::PowerOff:
        return AskLogind(QStringLiteral("CanPowerOff"), QStringLiteral("PowerOff"));
    case Request::Reboot:
        return AskLogind(QStringLiteral("CanReboot"), QStringLiteral("Reboot"));
    case Request::LogOff:
        return LogOff();
    }
    return Refused(QStringLiteral("unknown request"));
}

PowerControl::Outcome LogindPowerControl::AskLogind(const QString& can, const QString& method)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return Refused(QStringLiteral("no system bus: ") + bus.lastError().message());
    const QDBusMessage answer = Call(bus, Login1, Login1Path, Login1Manager, can);
    if (Failed(answer))
        return Refused(ErrorOf(can, answer));
    const QString verdict = answer.arguments().value(0).toString();
    // "yes" and "challenge" may go ahead ("challenge" then fails without a
    // dialog); "no", "na" and anything unknown are refusals.
    if (verdict != QStringLiteral("yes") && verdict != QStringLiteral("challenge"))
        return Refused(can + QStringLiteral(" answered \"") + verdict + QStringLiteral("\""));
    const QDBusMessage reply = Call(bus, Login1, Login1Path, Login1Manager, method, {false});
    if (Failed(reply))
        return Refused(ErrorOf(method, reply));
    return {true, {}};
}

PowerControl::Outcome LogindPowerControl::LogOff()
{
    QDBusConnection session = QDBusConnection::sessionBus();
    if (session.isConnected() && session.interface()) {
        for (const SessionManagerCall& manager : SessionManagers()) {
            const QString service = QLatin1String(manager.Service);
            if (!session.interface()->isServiceRegistered(service).value())
                continue;
            // The desktop's own manager decides; its refusal is not overruled
            // by ending the session behind its back.
            const QDBusMessage reply = Call(session, service, QLatin1String(manager.Path),
                                            QLatin1String(manager.Interface),
                                            QLatin1String(manager.Method), manager.Args);
            if (Failed(reply))
                return Refused(ErrorOf(service, reply));
            return {true, {}};
        }
    }
    return TerminateOwnSession();
}

PowerControl::Outcome LogindPowerControl::TerminateOwnSession()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return Refused(QStringLiteral("no system bus: ") + bus.lastError().message());
    QString id = qEnvironmentVariable("XDG_SESSION_ID");
    if (id.isEmpty()) {
        const QDBusMessage path = Call(bus, Login1, Login1Path, Login1Manager, QStringLiteral("GetSessionByPID"),
                                       {QVariant::fromValue(uint(getpid()))});
        if (Failed(path))
            return Refused(ErrorOf(QStringLiteral("GetSessionByPID"), path));
        const QString sessionPath = path.arguments().value(0).value<QDBusObjectPath>().path();
        const QDBusMessage property =
            Call(bus, Login1, sessionPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Id")});
        if (Failed(property))
            return Refused(ErrorOf(QStringLiteral("Session.Id"), property));
        id = property.arguments().value(0).value<QDBusVariant>().variant().toString();
        if (id.isEmpty())
            return Refused(QStringLiteral("this program's session has no id"));
    }
    const QDBusMessage reply = Call(bus, Login1, Login1Path, Login1Manager, QStringLiteral("TerminateSession"), {id});
    if (Failed(reply))
        return Refused(ErrorOf(QStringLiteral("TerminateSession"), reply));
    return {true, {}};
}
