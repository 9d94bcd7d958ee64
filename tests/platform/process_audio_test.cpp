/*
 * Tests ProcessAudioOutput, which plays a sound file by running a separate player program and
 * reports failures through its OnError callback. Each test opens a path and calls Play, then spins
 * the event loop with RunUntil until playing ends or an error arrives. Where a test needs a crash
 * or a long play, /bin/sh acts as the player. Reported holds the path and message from the latest
 * error.
 */
#include "media_helpers.h"
#include "platform/process_audio_output.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct Reported {
    std::string Path;
    std::string Message;
};

// Each error overwrites reported, so only the latest one is kept.
void Watch(ProcessAudioOutput& output, Reported& reported)
{
    output.OnError = [&reported](const std::string& path, const std::string& message) {
        reported = {path, message};
    };
}

// Each format the program plays goes through the player process to its end.
TEST(ProcessAudioOutput, PlaysEveryFormatToItsEnd)
{
    // Each format gets a fresh output. Playing is true right after Play, and the empty message at
    // the end shows the callback never ran.
    for (const char* name : {"tone.wav", "tone.mp3", "tone.wma", "tone.mid"}) {
        ProcessAudioOutput output(QStringLiteral(CW_PLAYER));
        Reported reported;
        Watch(output, reported);
        output.Open(TestMedia(name).toStdString());
        output.Play();
        EXPECT_TRUE(output.Playing()) << name;
        EXPECT_TRUE(RunUntil([&] { return !output.Playing(); })) << name;
        EXPECT_EQ(reported.Message, "") << name;
    }
}

TEST(ProcessAudioOutput, AFileThePlayerCannotPlayIsReportedWithItsReason)
{
    QTemporaryDir tmp;
    const QString path = tmp.path() + QStringLiteral("/broken.wav");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file starts like a WAV header but holds no sound, so the player fails and the error
    // carries this path.
    file.write("RIFF this is not a sound at all");
    file.close();

    ProcessAudioOutput output(QStringLiteral(CW_PLAYER));
    Reported reported;
    Watch(output, reported);
    output.Open(path.toStdString());
    output.Play();
    ASSERT_TRUE(RunUntil([&] { return !reported.Message.empty(); }));
    EXPECT_EQ(reported.Path, path.toStdString());
    EXPECT_FALSE(output.Playing());
}

// A decoder that crashes takes down the player only; the program hears of it.
TEST(ProcessAudioOutput, APlayerThatCrashesIsReported)
{
    // The shell kills itself with SIGSEGV, standing for a decoder crash. The word "player" becomes
    // $0 for sh -c.
    ProcessAudioOutput output(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("kill -SEGV $$"),
                                                          QStringLiteral("player")});
    Reported reported;
    Watch(output, reported);
    const std::string path = TestMedia("tone.wav").toStdString();
    output.Open(path);
    output.Play();
    ASSERT_TRUE(RunUntil([&] { return !reported.Message.empty(); }));
    EXPECT_EQ(reported.Path, path);
    EXPECT_EQ(reported.Message, "The sound player stopped while playing this file");
}

TEST(ProcessAudioOutput, StopAndANewSoundEndThePlayerQuietly)
{
    // A player that would play for a minute.
    ProcessAudioOutput output(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("sleep 60"),
                                                          QStringLiteral("player")});
    Reported reported;
    Watch(output, reported);
    output.Open(TestMedia("tone.wav").toStdString());
    output.Play();
    ASSERT_TRUE(output.Playing());
    // Opening another file while playing ends the running player at once, and Stop does the same.
    // Processing events afterwards delivers any exit notice, and the empty message shows that
    // neither ending counts as an error.
    output.Open(TestMedia("tone.mp3").toStdString());
    EXPECT_FALSE(output.Playing());
    output.Play();
    ASSERT_TRUE(output.Playing());
    output.Stop();
    EXPECT_FALSE(output.Playing());
    QCoreApplication::processEvents();
    EXPECT_EQ(reported.Message, "");
}

TEST(ProcessAudioOutput, OnlyRegularFilesReachThePlayer)
{
    QTemporaryDir tmp;
    const std::string pipe = (tmp.path() + QStringLiteral("/pipe.wav")).toStdString();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A FIFO and a missing file are both refused before any player starts: Playing is false right
    // after Play, and the error, which names the path, has already arrived without spinning the
    // loop.
    for (const std::string& path : {pipe, (tmp.path() + QStringLiteral("/missing.wav")).toStdString()}) {
        ProcessAudioOutput output(QStringLiteral(CW_PLAYER));
        Reported reported;
        Watch(output, reported);
        output.Open(path);
        output.Play();
        EXPECT_FALSE(output.Playing()) << path;
        EXPECT_EQ(reported.Path, path);
        EXPECT_FALSE(reported.Message.empty()) << path;
    }
}

TEST(ProcessAudioOutput, AMissingPlayerIsReported)
{
    ProcessAudioOutput output(QStringLiteral("/nonexistent/chimewell-player"));
    Reported reported;
    Watch(output, reported);
    output.Open(TestMedia("tone.wav").toStdString());
    output.Play();
    ASSERT_TRUE(RunUntil([&] { return !reported.Message.empty(); }));
    // The message is searched for this phrase only, not compared whole.
    EXPECT_NE(reported.Message.find("could not be started"), std::string::npos) << reported.Message;
}

} // namespace
