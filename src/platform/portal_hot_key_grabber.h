#pragma once

#include "platform/hot_key_grabber.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSet>
#include <QString>

#include <optional>
#include <set>

// Hot keys through the desktop's global shortcuts portal, for Wayland
// sessions: the program runs on XWayland there, where key grabs only see keys
// while one of its own windows has the focus. The desktop binds the eleven
// shortcuts in one session (and may let the user change or refuse them);
// Register collects the set and binds it from the event loop, so a caller
// registering all keys in a row asks the desktop once. Unregistering the last
// key closes the session.
class PortalHotKeyGrabber final : public HotKeyGrabber {
    Q_OBJECT
public:
    explicit PortalHotKeyGrabber(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                                 QObject* parent = nullptr);
    ~PortalHotKeyGrabber() override;

    // The version of the global shortcuts interface the portal offers on the
    // session bus; none when no portal answers, it lacks the interface or
    // the bus fails.
    static std::optional<unsigned> ProbeVersion(int timeoutMs,
                                                const QDBusConnection& bus = QDBusConnection::sessionBus());

    bool Available() const override { return true; }
    Result Register(const HotKey& key) override;
    void Unregister(int id) override;

private slots:
    void OnResponse(const QDBusMessage& message);
    void OnActivated(const QDBusMessage& message);
    void OnShortcutsChanged(const QDBusMessage& message);

private:
    enum class Step { None, Creating, Binding, Bound };

    void Sync();
    void OpenSession();
    void Bind();
    void CloseSession();
    void Fail();
    bool AwaitResponse(const QString& token);
    void StopAwaiting();
    void ExpectReplyPath(const QDBusMessage& call, int generation);
    void ShowTriggers(const QVariant& shortcuts, bool complete);

    QString RequestPath(const QString& token) const;

    QDBusConnection bus_;
    std::set<int> wanted_;
    std::set<int> asked_; // the set of the session that is open or opening
    Step step_ = Step::None;
    QString session_;
    QString awaited_; // the request object whose Response is due
    QSet<QString> orphans_; // session requests given up before their answer
    int generation_ = 0;
    bool syncDue_ = false;
};
