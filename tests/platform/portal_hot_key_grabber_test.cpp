/*
 * Runs PortalHotKeyGrabber against a fake desktop portal on a private D-Bus bus. The PortalBus
 * fixture starts a dbus-daemon and connects to it, and on request starts the Python fake portal,
 * which logs each call it receives as one JSON line. Calls reads that log back, and Control drives
 * the fake through its own test interface to fire shortcuts or change triggers. The tests cover
 * version probing, one session per full set of keys, the binding, trigger and activation signals,
 * and closing the session when keys are given back, even while the session is still being made.
 */
#include "platform/portal_hot_key_grabber.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace {

// The fake portal script is found relative to the test data folder.
const QString FakePortal = QStringLiteral(CW_TEST_DATA "/../e2e/fake_portal.py");
const QString PortalName = QStringLiteral("org.freedesktop.portal.Desktop");

// Runs the event loop until done() holds; false after a generous limit,
// which only a broken program reaches.
bool SpinUntil(const std::function<bool()>& done)
{
    // After 20 seconds a hang becomes a failed assertion. Each pass handles events for up to 20
    // ms, so D-Bus replies and signals are delivered.
    QDeadlineTimer deadline(20000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A private session bus with the fake portal on it.
class PortalBus : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // --print-address makes the daemon print its bus address as one line on standard output,
        // which is read as soon as it appears. --nofork keeps the daemon as this child process, so
        // TearDown can kill it.
        daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                      QStringLiteral("--print-address")});
        ASSERT_TRUE(daemon_.waitForStarted());
        ASSERT_TRUE(SpinUntil([this] { return daemon_.canReadLine(); }));
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        // This is a named connection to the private bus only, and TearDown disconnects it by the
        // same name.
        bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, QStringLiteral("portal-test")));
        ASSERT_TRUE(bus_->isConnected());
    }

    void TearDown() override
    {
        // The connection is released before its name is disconnected. Then the portal and the
        // daemon are killed and waited for, so no child outlives the test.
        bus_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("portal-test"));
        for (QProcess* process : {&portal_, &daemon_}) {
            process->kill();
            process->waitForFinished();
        }
    }

    void StartPortal(const QStringList& options = {})
    {
        // The portal gets the private bus address as its session bus, and its output is forwarded
        // to the test's output.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        portal_.setProcessEnvironment(env);
        portal_.setProcessChannelMode(QProcess::ForwardedChannels);
        // The log path is the script's first argument, followed by any options. Startup waits
        // until the portal's well-known name is on the bus, so later calls reach it.
        portal_.start(QStringLiteral("/usr/bin/python3"), QStringList{FakePortal, Log()} + options);
        ASSERT_TRUE(portal_.waitForStarted());
        ASSERT_TRUE(SpinUntil([this] {
            return bus_->interface()->isServiceRegistered(PortalName).value();
        }));
    }

    QString Log() const { return dir_.filePath(QStringLiteral("portal.log")); }

    // A line that is not JSON gives an empty object, which the name check skips, and a log that
    // does not exist yet gives no calls.
    std::vector<QJsonObject> Calls(const QString& name) const
    {
        std::vector<QJsonObject> found;
        QFile file(Log());
        if (!file.open(QIODevice::ReadOnly))
            return found;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QJsonObject call = QJsonDocument::fromJson(line).object();
            if (call.value(QStringLiteral("call")).toString() == name)
                found.push_back(call);
        }
        return found;
    }

    // Returns true only for a normal reply whose first argument is true. An error reply gives
    // false, as does a false answer, such as activating a shortcut after its session closed.
    bool Control(const QString& method, const QVariantList& args)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(PortalName, QStringLiteral("/org/freedesktop/portal/desktop"),
                                                           QStringLiteral("test.FakePortal"), method);
        call.setArguments(args);
        const QDBusMessage reply = bus_->call(call);
        return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
    }

    QTemporaryDir dir_;
    QProcess daemon_;
    QProcess portal_;
    QString address_;
    std::unique_ptr<QDBusConnection> bus_;
};

TEST_F(PortalBus, VersionOnlyFromAPortalWithGlobalShortcuts)
{
    // With nobody owning the portal name, the probe gives nullopt. Once the fake reports version
    // 2, that number is returned.
    EXPECT_EQ(PortalHotKeyGrabber::ProbeVersion(3000, *bus_), std::nullopt); // nobody answers
    StartPortal({QStringLiteral("--version"), QStringLiteral("2")});
    EXPECT_EQ(PortalHotKeyGrabber::ProbeVersion(3000, *bus_), std::optional<unsigned>(2));
}

TEST_F(PortalBus, OldPortalWithoutGlobalShortcutsGivesNoVersion)
{
    StartPortal({QStringLiteral("--version"), QStringLiteral("0")});
    // A portal that reports version 0 also gives nullopt.
    EXPECT_EQ(PortalHotKeyGrabber::ProbeVersion(3000, *bus_), std::nullopt);
}

TEST_F(PortalBus, SessionBindsActivatesFollowsChangesAndClosesWithTheKeys)
{
    StartPortal();
    // The signals are gathered into plain containers, which the SpinUntil conditions watch.
    PortalHotKeyGrabber grabber(*bus_);
    std::vector<bool> answers;
    std::map<int, QString> triggers;
    std::vector<int> activated;
    QObject::connect(&grabber, &HotKeyGrabber::bindingAnswered, [&](bool bound) { answers.push_back(bound); });
    QObject::connect(&grabber, &HotKeyGrabber::triggerShown, [&](int id, const QString& t) { triggers[id] = t; });
    QObject::connect(&grabber, &HotKeyGrabber::activated, [&](int id) { activated.push_back(id); });

    // Every key returns Pending. The answer comes later as a single bindingAnswered signal, after
    // one CreateSession and one BindShortcuts for the whole table.
    for (const HotKey& key : HotKeyTable())
        EXPECT_EQ(grabber.Register(key), HotKeyGrabber::Result::Pending);
    ASSERT_TRUE(SpinUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true});
    // One session for the whole set.
    EXPECT_EQ(Calls(QStringLiteral("CreateSession")).size(), 1u);
    EXPECT_EQ(Calls(QStringLiteral("BindShortcuts")).size(), 1u);
    // triggerShown arrives once per key id with its trigger text; ids 1 and 8 are checked as
    // samples.
    ASSERT_EQ(triggers.size(), std::size_t(HotKeyCount));
    EXPECT_EQ(triggers[1], QStringLiteral("Alt+F6"));
    EXPECT_EQ(triggers[8], QStringLiteral("Shift+F5"));

    // The fake activates a shortcut by its portal id, and the grabber maps today-holidays back to
    // key id 9.
    ASSERT_TRUE(Control(QStringLiteral("Activate"), {QStringLiteral("today-holidays")}));
    ASSERT_TRUE(SpinUntil([&] { return !activated.empty(); }));
    EXPECT_EQ(activated, std::vector<int>{9});

    // The user changes one trigger in the desktop's settings; the others stay.
    triggers.clear();
    // Only the changed key gets a triggerShown signal. Its text is rewritten from CTRL+ALT+R to
    // Ctrl+Alt+R, and add-remind is id 1.
    ASSERT_TRUE(Control(QStringLiteral("ChangeTrigger"), {QStringLiteral("add-remind"), QStringLiteral("CTRL+ALT+R")}));
    ASSERT_TRUE(SpinUntil([&] { return !triggers.empty(); }));
    EXPECT_EQ(triggers, (std::map<int, QString>{{1, QStringLiteral("Ctrl+Alt+R")}}));

    // Hot keys off: the last key given back closes the session.
    for (const HotKey& key : HotKeyTable())
        grabber.Unregister(key.Id);
    // Close is sent once after the last key is unregistered, and after that the fake refuses
    // Activate.
    ASSERT_TRUE(SpinUntil([&] { return Calls(QStringLiteral("Close")).size() == 1; }));
    EXPECT_FALSE(Control(QStringLiteral("Activate"), {QStringLiteral("add-remind")}));

    // On again: a new session.
    answers.clear();
    for (const HotKey& key : HotKeyTable())
        grabber.Register(key);
    ASSERT_TRUE(SpinUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true});
    const auto created = Calls(QStringLiteral("CreateSession"));
    ASSERT_EQ(created.size(), 2u);
    // The new session is asked for with a different session_handle_token from the closed one.
    EXPECT_NE(created[0].value(QStringLiteral("options")).toObject().value(QStringLiteral("session_handle_token")),
              created[1].value(QStringLiteral("options")).toObject().value(QStringLiteral("session_handle_token")));
    activated.clear();
    ASSERT_TRUE(Control(QStringLiteral("Activate"), {QStringLiteral("add-remind")}));
    ASSERT_TRUE(SpinUntil([&] { return !activated.empty(); }));
    EXPECT_EQ(activated, std::vector<int>{1});
}

TEST_F(PortalBus, RefusedBindIsAnsweredOnceAndClosesTheSession)
{
    // When the fake answers BindShortcuts with response 2, the grabber reports false exactly once,
    // shows no triggers and closes the session.
    StartPortal({QStringLiteral("--bind-response"), QStringLiteral("2")});
    PortalHotKeyGrabber grabber(*bus_);
    std::vector<bool> answers;
    int triggers = 0;
    QObject::connect(&grabber, &HotKeyGrabber::bindingAnswered, [&](bool bound) { answers.push_back(bound); });
    QObject::connect(&grabber, &HotKeyGrabber::triggerShown, [&] { ++triggers; });
    for (const HotKey& key : HotKeyTable())
        grabber.Register(key);
    ASSERT_TRUE(SpinUntil([&] { return !answers.empty() && Calls(QStringLiteral("Close")).size() == 1; }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(triggers, 0);
}

TEST_F(PortalBus, KeysGivenBackWhileTheSessionIsMadeCloseItOnceMade)
{
    // The fake delays its responses by 300 ms, so every key is unregistered while CreateSession is
    // still pending. The grabber then closes the session once it exists, never binds and never
    // answers.
    StartPortal({QStringLiteral("--response-delay-ms"), QStringLiteral("300")});
    PortalHotKeyGrabber grabber(*bus_);
    int answers = 0;
    QObject::connect(&grabber, &HotKeyGrabber::bindingAnswered, [&] { ++answers; });
    for (const HotKey& key : HotKeyTable())
        grabber.Register(key);
    ASSERT_TRUE(SpinUntil([&] { return Calls(QStringLiteral("CreateSession")).size() == 1; }));
    for (const HotKey& key : HotKeyTable())
        grabber.Unregister(key.Id);
    ASSERT_TRUE(SpinUntil([&] { return Calls(QStringLiteral("Close")).size() == 1; }));
    EXPECT_TRUE(Calls(QStringLiteral("BindShortcuts")).empty());
    EXPECT_EQ(answers, 0);
}

} // namespace
