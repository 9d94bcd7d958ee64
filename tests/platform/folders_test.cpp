/*
 * Checks where the per-user data folder and the single-instance lock file end up. The
 * parameterised cases pass ChooseDataFolder a home, an XDG data folder and a program folder, each
 * of which may or may not exist, and compare the DataFolderChoice it returns. FindDataFolder and
 * InstanceLock::DefaultPath read the real HOME and XDG_DATA_HOME, so those tests set the variables
 * before each call. The lock tests hold two InstanceLock objects on one path at once to stand for
 * two processes.
 */
#include "platform/folders.h"
#include "platform/instance_lock.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One scenario says which of home, .local/share and the XDG folder are passed or created, and
// which folder should win. The two trailing flags default to false, so the shorter rows in the
// table leave the earlier and usual folders absent.
struct Case {
    const char* name;
    bool homeSet;
    bool makeLocalShare;
    bool xdgSet;
    bool makeXdg;
    const char* expected; // relative to the temporary folder, "<program>" for the program folder
    bool makeEarlier = false; // $HOME/Chimewell exists, as earlier versions made it
    bool makeUsual = false;   // $HOME/.local/share/Chimewell exists
};

class DataFolderChoiceTest : public testing::TestWithParam<Case> {};

TEST_P(DataFolderChoiceTest, FollowsHomeAndXdg)
{
    const Case c = GetParam();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString home = tmp.path() + QStringLiteral("/home");
    QDir().mkpath(home);
    if (c.makeLocalShare)
        QDir().mkpath(home + QStringLiteral("/.local/share"));
    if (c.makeUsual)
        QDir().mkpath(home + QStringLiteral("/.local/share/Chimewell"));
    if (c.makeEarlier)
        QDir().mkpath(home + QStringLiteral("/Chimewell"));
    const QString xdg = tmp.path() + QStringLiteral("/xdg");
    if (c.makeXdg)
        QDir().mkpath(xdg);
    // The program folder keeps its trailing slash and is never created, so the "<program>" cases
    // show that it is returned exactly as given.
    const QString program = tmp.path() + QStringLiteral("/prog/");

    // A null QString stands for an unset variable. In NoHome the XDG folder exists, yet the
    // program folder still wins.
    const DataFolderChoice choice = ChooseDataFolder(c.homeSet ? home : QString(),
                                                     c.xdgSet ? xdg : QString(), program);
    const QString expected = QString::fromLatin1(c.expected);
    if (expected == QLatin1String("<program>")) {
        EXPECT_TRUE(choice.InProgramFolder);
        EXPECT_EQ(choice.Path, program);
    } else {
        EXPECT_FALSE(choice.InProgramFolder);
        EXPECT_EQ(choice.Path, tmp.path() + expected);
    }
}

// With a home set, an existing XDG folder wins and a missing one falls back. The .local/share
// location is chosen whether or not .local/share exists, unless the earlier folder directly under
// home exists on its own. Once the usual folder exists too, it wins over the earlier one.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderChoiceTest,
    testing::Values(
        Case{"NoHome", false, true, true, true, "<program>"},
        Case{"LocalShare", true, true, false, false, "/home/.local/share/Chimewell/"},
        Case{"NoLocalShare", true, false, false, false, "/home/.local/share/Chimewell/"},
        Case{"EarlierFolderKept", true, false, false, false, "/home/Chimewell/", true},
        Case{"EarlierFolderBesideLocalShare", true, true, false, false, "/home/Chimewell/", true},
        Case{"UsualFolderWinsOverEarlier", true, true, false, false, "/home/.local/share/Chimewell/", true, true},
        Case{"XdgWins", true, true, true, true, "/xdg/Chimewell/"},
        Case{"XdgMissingFallsBack", true, true, true, false, "/home/.local/share/Chimewell/"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(DataFolder, MissingLocalShareIsCreatedButNotTheHome)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // With XDG_DATA_HOME emptied, the expected path under .local/share shows that only HOME
    // decides.
    qputenv("XDG_DATA_HOME", "");

    qputenv("HOME", QFile::encodeName(tmp.path()));
    QString error;
    // The call does more than return the path. It creates the missing .local/share chain, because
    // the test home has none, and it never creates the earlier folder under home. The permission
    // check then requires that group and others cannot read the new .local/share.
    EXPECT_EQ(FindDataFolder(QStringLiteral("/prog/"), &error),
              tmp.path() + QStringLiteral("/.local/share/Chimewell/"));
    EXPECT_TRUE(QDir(tmp.path() + QStringLiteral("/.local/share/Chimewell")).exists());
    EXPECT_FALSE(QDir(tmp.path() + QStringLiteral("/Chimewell")).exists());
    EXPECT_FALSE(QFileInfo(tmp.path() + QStringLiteral("/.local/share"))
                     .permissions()
                     .testAnyFlags(QFileDevice::ReadGroup | QFileDevice::ReadOther))
        << "private to the user, as the base directory rules ask";

    // A home that does not exist is not invented.
    qputenv("HOME", QFile::encodeName(tmp.path() + QStringLiteral("/missing/deeper")));
    error.clear();
    // When HOME names a folder that does not exist, the result is empty and the error is filled
    // in; the home is not created.
    EXPECT_TRUE(FindDataFolder(QStringLiteral("/prog/"), &error).isEmpty());
    EXPECT_EQ(error, QStringLiteral("File not found"));
}

TEST(InstanceLock, SecondHolderSeesTheFirst)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString path = tmp.path() + QStringLiteral("/chimewell.lock");
    {
        // Both locks end with this block, and a fresh lock on the same path then finds no holder,
        // so destroying a holder gives the lock up.
        InstanceLock first;
        // The first holder finds nobody and takes the lock. The second, with its own open of the
        // file, sees the lock held.
        EXPECT_FALSE(first.IsAnotherInstanceRunning(path));
        InstanceLock second; // another open file description, as in another process
        EXPECT_TRUE(second.IsAnotherInstanceRunning(path));
    }
    InstanceLock afterwards;
    EXPECT_FALSE(afterwards.IsAnotherInstanceRunning(path));
}

TEST(InstanceLock, LivesInTheDataFolderWhateverTheSession)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The test saves both the value and whether the variable was set, so an unset variable stays
    // unset at the end instead of becoming empty.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    qputenv("HOME", QFile::encodeName(tmp.path()));
    qputenv("XDG_DATA_HOME", "");
    const QString expected = tmp.path() + QStringLiteral("/.local/share/Chimewell/chimewell.lock");

    // A remote shell without XDG_RUNTIME_DIR and a desktop session with one
    // share the data folder, so they must meet at the same lock.
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(InstanceLock::DefaultPath(), expected);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(tmp.path()));
    EXPECT_EQ(InstanceLock::DefaultPath(), expected);

    // Without an argument the lock uses the default path. The first lock is taken while
    // XDG_RUNTIME_DIR is set and is seen by a second lock with it unset, so both kinds of session
    // meet at one file.
    InstanceLock first;
    EXPECT_FALSE(first.IsAnotherInstanceRunning());
    qunsetenv("XDG_RUNTIME_DIR");
    InstanceLock second;
    EXPECT_TRUE(second.IsAnotherInstanceRunning());

    if (hadRuntime)
        qputenv("XDG_RUNTIME_DIR", runtime);
}

TEST(InstanceLock, AnUnusableLockFileDoesNotStopTheProgram)
{
    InstanceLock lock;
    // A lock file whose folder is missing cannot be opened; the result is false, so the program
    // goes on as if it were alone.
    EXPECT_FALSE(lock.IsAnotherInstanceRunning(QStringLiteral("/nonexistent-folder/chimewell.lock")));
}

} // namespace
