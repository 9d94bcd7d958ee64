/*
 * Binds global hotkeys through the desktop portal's GlobalShortcuts interface. Register collects
 * ids and schedules one Sync on the event loop; Sync replaces any session with a new one, and
 * CreateSession's Response leads to Bind, whose Response emits bindingAnswered and triggerShown.
 * Each portal request answers with a Response signal on a request path that is listened to before
 * the call is made. generation_ goes up on every open and close, so replies that belong to a
 * dropped session are ignored. Activated and ShortcutsChanged signals count only while bound, and
 * only for the current session.
 */
#include "platform/portal_hot_key_grabber.h"

#include "settings/hotkey_shortcuts.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QTimer>

#include <map>

namespace {

const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString DesktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ShortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString SessionInterface = QStringLiteral("org.freedesktop.portal.Session");

// One shortcut as the portal marshals it, a structure of id and properties map, written and read
// by the two operators below.
struct PortalShortcut {
    QString Id;
    QVariantMap Properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.Id << shortcut.Properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.Id >> shortcut.Properties;
    argument.endStructure();
    return argument;
}

} // namespace

// Declared at global scope, as the macro requires, so the type can travel in a QVariant; the
// constructor registers it and its list with D-Bus.
Q_DECLARE_METATYPE(PortalShortcut)

namespace {

QString Text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Nested values arrive still marshalled.
template <typename T>
T Unpack(const QVariant& value)
{
    // Values inside a variant map arrive as a QDBusArgument and must be demarshalled with
    // qdbus_cast; anything else converts directly.
    if (value.canConvert<QDBusArgument>())
        return qdbus_cast<T>(value.value<QDBusArgument>());
    return value.value<T>();
}

QString PathText(const QVariant& value)
{
    // Accepts either a real object path or a plain string, since the portal's handles may come as
    // either.
    if (value.canConvert<QDBusObjectPath>() && value.userType() == qMetaTypeId<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

} // namespace

PortalHotKeyGrabber::PortalHotKeyGrabber(const QDBusConnection& bus, QObject* parent)
    : HotKeyGrabber(parent)
    , bus_(bus)
{
    // Must happen before any list of PortalShortcut is marshalled or demarshalled.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    // These signals come for every session on the desktop path, so the handlers filter by
    // session_.
    bus_.connect(Service, DesktopPath, ShortcutsInterface, QStringLiteral("Activated"), this,
                  SLOT(OnActivated(QDBusMessage)));
    bus_.connect(Service, DesktopPath, ShortcutsInterface, QStringLiteral("ShortcutsChanged"), this,
                  SLOT(OnShortcutsChanged(QDBusMessage)));
}

PortalHotKeyGrabber::~PortalHotKeyGrabber()
{
    CloseSession();
}

// A blocking Get of the interface's version property; nullopt when the bus is not connected, the
// call fails, the reply has no argument or the value is not an unsigned number.
std::optional<unsigned> PortalHotKeyGrabber::ProbeVersion(int timeoutMs, const QDBusConnection& bus)
{
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage get = QDBusMessage::createMethodCall(Service, DesktopPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << ShortcutsInterface << QStringLiteral("version");
    const QDBusMessage reply = bus.call(get, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    bool ok = false;
    const unsigned version = reply.arguments().first().value<QDBusVariant>().variant().toUInt(&ok);
    if (!ok)
        return std::nullopt;
    return version;
}

HotKeyGrabber::Result PortalHotKeyGrabber::Register(const HotKey& key)
{
    // Several registrations in one event-loop turn lead to a single Sync; the real answer comes
    // later through bindingAnswered.
    wanted_.insert(key.Id);
    if (!syncDue_) {
        syncDue_ = true;
        QTimer::singleShot(0, this, &PortalHotKeyGrabber::Sync);
    }
    return Result::Pending;
}

void PortalHotKeyGrabber::Unregister(int id)
{
    // Only removing the last wanted id closes the session; other removals leave it as it is.
    if (wanted_.erase(id) && wanted_.empty())
        CloseSession();
}

void PortalHotKeyGrabber::Sync()
{
    syncDue_ = false;
    // Nothing to do without wanted keys, or when a session is already under way or bound for
    // exactly the wanted set.
    if (wanted_.empty() || (step_ != Step::None && wanted_ == asked_))
        return;
    // A session binds its shortcuts once: another set needs a new session.
    CloseSession();
    OpenSession();
}

// Where the portal puts the Response of a request it is asked for with this
// token; known before the call, so no answer can come before we listen.
QString PortalHotKeyGrabber::RequestPath(const QString& token) const
{
    // A unique name ":1.42" becomes "1_42", giving ".../request/1_42/" followed by the token.
    QString sender = bus_.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return DesktopPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

bool PortalHotKeyGrabber::AwaitResponse(const QString& token)
{
    // Only one request is awaited at a time, so any earlier listener is dropped first.
    StopAwaiting();
    awaited_ = RequestPath(token);
    return bus_.connect(Service, awaited_, RequestInterface, QStringLiteral("Response"), this,
                         SLOT(OnResponse(QDBusMessage)));
}

void PortalHotKeyGrabber::StopAwaiting()
{
    if (awaited_.isEmpty())
        return;
    bus_.disconnect(Service, awaited_, RequestInterface, QStringLiteral("Response"), this,
                     SLOT(OnResponse(QDBusMessage)));
    awaited_.clear();
}

void PortalHotKeyGrabber::ExpectReplyPath(const QDBusMessage& call, int generation)
{
    // predicted keeps the path awaited when the call was sent, to compare with the one the portal
    // returns.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    const QString predicted = awaited_;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, generation, predicted] {
        watcher->deleteLater();
        // A reply from an older generation belongs to a dropped session; the watcher is still
        // deleted.
        if (generation != generation_)
            return;
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) {
            Fail();
            return;
        }
        // Portals before the predictable paths answer on a path of their own.
        const QString path = reply.value().path();
        // The path is switched only when the same predicted path is still awaited, so a Response
        // already handled or a newer request is left alone.
        if (awaited_ == predicted && path != predicted) {
            StopAwaiting();
            awaited_ = path;
            bus_.connect(Service, awaited_, RequestInterface, QStringLiteral("Response"), this,
                          SLOT(OnResponse(QDBusMessage)));
        }
    });
}

void PortalHotKeyGrabber::OpenSession()
{
    ++generation_;
    asked_ = wanted_;
    step_ = Step::Creating;
    // Tokens carry the generation so each request path is new, and the session token also carries
    // the process id.
    const QString token = QStringLiteral("chimewell_create_%1").arg(generation_);
    if (!AwaitResponse(token)) {
        Fail();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(Service, DesktopPath, ShortcutsInterface,
                                                       QStringLiteral("CreateSession"));
    QVariantMap options;
    options[QStringLiteral("handle_token")] = token;
    options[QStringLiteral("session_handle_token")] =
        QStringLiteral("chimewell_%1_%2").arg(QCoreApplication::applicationPid()).arg(generation_);
    call << options;
    ExpectReplyPath(call, generation_);
}

void PortalHotKeyGrabber::Bind()
{
    step_ = Step::Binding;
    const QString token = QStringLiteral("chimewell_bind_%1").arg(generation_);
    if (!AwaitResponse(token)) {
        Fail();
        return;
    }
    QList<PortalShortcut> shortcuts;
    // Ids with no known HotKey are left out; the description comes from Describe when set,
    // otherwise from the key text.
    for (const int id : asked_) {
        const HotKey* key = HotKeyById(id);
        if (!key)
            continue;
        QVariantMap properties;
        properties[QStringLiteral("description")] = Describe ? Describe(id) : Text(key->Keys);
        properties[QStringLiteral("preferred_trigger")] = QString::fromStdString(PreferredTrigger(*key));
        shortcuts.append({Text(ShortcutIdOf(id)), properties});
    }
    QDBusMessage call = QDBusMessage::createMethodCall(Service, DesktopPath, ShortcutsInterface,
                                                       QStringLiteral("BindShortcuts"));
    QVariantMap options;
    options[QStringLiteral("handle_token")] = token;
    // Arguments in order: session handle, shortcuts, an empty parent window and the options.
    call << QVariant::fromValue(QDBusObjectPath(session_)) << QVariant::fromValue(shortcuts) << QString()
         << options;
    ExpectReplyPath(call, generation_);
}

void PortalHotKeyGrabber::OnResponse(const QDBusMessage& message)
{
    if (message.arguments().size() < 2)
        return;
    // A Response on an abandoned creation path: stop listening and, if it succeeded with a session
    // handle, close that session at once.
    if (orphans_.remove(message.path())) {
        // A session given up while the portal was still making it.
        bus_.disconnect(Service, message.path(), RequestInterface, QStringLiteral("Response"), this,
                        SLOT(OnResponse(QDBusMessage)));
        const QString session =
            PathText(Unpack<QVariantMap>(message.arguments().at(1)).value(QStringLiteral("session_handle")));
        if (message.arguments().at(0).toUInt() == 0 && !session.isEmpty())
            bus_.asyncCall(QDBusMessage::createMethodCall(Service, session, SessionInterface, QStringLiteral("Close")));
        return;
    }
    // Responses for any other path are not this object's current request.
    if (message.path() != awaited_)
        return;
    StopAwaiting();
    const uint code = message.arguments().at(0).toUInt();
    const QVariantMap results = Unpack<QVariantMap>(message.arguments().at(1));
    // A non-zero code means the portal or the user declined, and the whole binding fails.
    if (code != 0) {
        Fail();
        return;
    }
    if (step_ == Step::Creating) {
        session_ = PathText(results.value(QStringLiteral("session_handle")));
        if (session_.isEmpty()) {
            Fail();
            return;
        }
        // The session handle is needed before shortcuts can be bound to it.
        Bind();
    } else if (step_ == Step::Binding) {
        step_ = Step::Bound;
        emit bindingAnswered(true);
        ShowTriggers(results.value(QStringLiteral("shortcuts")), true);
    }
}

void PortalHotKeyGrabber::ShowTriggers(const QVariant& value, bool complete)
{
    // The bind results list every shortcut (one missing has no trigger); a
    // change names only the shortcuts that changed.
    const QList<PortalShortcut> shortcuts = Unpack<QList<PortalShortcut>>(value);
    std::map<int, QString> triggers;
    // After a bind, every asked id starts with an empty trigger, so ids missing from the results
    // are shown without one.
    if (complete) {
        for (const int id : asked_)
            triggers[id];
    }
    for (const PortalShortcut& shortcut : shortcuts) {
        const int id = HotKeyIdOfShortcut(shortcut.Id.toStdString());
        // Shortcuts outside the asked set are skipped.
        if (asked_.count(id))
            triggers[id] = QString::fromStdString(TriggerMenuText(
                shortcut.Properties.value(QStringLiteral("trigger_description")).toString().toStdString()));
    }
    for (const auto& [id, trigger] : triggers)
        emit triggerShown(id, trigger);
}

void PortalHotKeyGrabber::OnActivated(const QDBusMessage& message)
{
    const QList<QVariant> args = message.arguments();
    // Ignored unless bound, well formed and addressed to this session.
    if (step_ != Step::Bound || args.size() < 2 || PathText(args.at(0)) != session_)
        return;
    const int id = HotKeyIdOfShortcut(args.at(1).toString().toStdString());
    // An id of zero is skipped, as is any id not in the bound set.
    if (id && asked_.count(id))
        emit activated(id);
}

void PortalHotKeyGrabber::OnShortcutsChanged(const QDBusMessage& message)
{
    const QList<QVariant> args = message.arguments();
    if (step_ != Step::Bound || args.size() < 2 || PathText(args.at(0)) != session_)
        return;
    ShowTriggers(args.at(1), false);
}

void PortalHotKeyGrabber::Fail()
{
    // Closing first leaves the object ready for a new Sync when bindingAnswered(false) reaches its
    // listeners.
    CloseSession();
    emit bindingAnswered(false);
}

void PortalHotKeyGrabber::CloseSession()
{
    // A creation still in progress cannot be cancelled, so its path moves to orphans_ and its
    // later Response closes the session it makes.
    if (step_ == Step::Creating && !awaited_.isEmpty()) {
        orphans_.insert(awaited_); // still listened to, to close what it makes
        awaited_.clear();
    }
    StopAwaiting();
    // Raised even with nothing open, so pending replies from before are discarded.
    ++generation_; // answers still on their way belong to no session now
    if (!session_.isEmpty()) {
        const QDBusMessage close =
            QDBusMessage::createMethodCall(Service, session_, SessionInterface, QStringLiteral("Close"));
        bus_.asyncCall(close);
    }
    session_.clear();
    asked_.clear();
    // With step_ None and asked_ empty, the next Sync opens a fresh session.
    step_ = Step::None;
}
