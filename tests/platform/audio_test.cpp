/*
 * Checks that Qt's audio decoder turns each format the program plays, and each shipped sound, into
 * audible frames. It also checks that MediaAudioOutput reports a broken file and a named pipe
 * through OnError. Decode drives one QAudioDecoder to its end through RunUntil, counting frames
 * and the loudest sample.
 */
#include "media_helpers.h"
#include "platform/media_audio_output.h"

#include <QAudioDecoder>
#include <QAudioFormat>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// Holds what a decode gave: the frame count, the largest absolute Int16 sample, and the decoder's
// error text, which is empty when there was no error.
struct Decoded {
    qint64 Frames = 0;
    int Peak = 0;
    QString Error;
};

Decoded Decode(const QString& path)
{
    QAudioDecoder decoder;
    // Without a fixed output format some decoders hand over planar audio
    // that the pipeline refuses.
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(44100);
    format.setChannelCount(2);
    decoder.setAudioFormat(format);
    decoder.setSource(QUrl::fromLocalFile(path));

    Decoded result;
    bool finished = false;
    // Each buffer adds its frames and may raise the peak. The data is read as qint16 because the
    // format was fixed to Int16, and sampleCount counts both channels, so a 1000-frame buffer
    // scans 2000 samples.
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
        const QAudioBuffer buffer = decoder.read();
        result.Frames += buffer.frameCount();
        const qint16* samples = buffer.constData<qint16>();
        for (qsizetype i = 0; i < buffer.sampleCount(); ++i)
            result.Peak = std::max(result.Peak, std::abs(int(samples[i])));
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, [&] { finished = true; });
    // An error also ends the wait, keeping the decoder's message instead of waiting for a finish
    // that does not come.
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), [&] {
        result.Error = decoder.errorString();
        finished = true;
    });
    decoder.start();
    RunUntil([&] { return finished; });
    return result;
}

TEST(AudioDecoding, EveryFormatTheProgramPlaysDecodesToSound)
{
    for (const char* name : {"tone.wav", "tone.mp3", "tone.wma", "tone.mid"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(QFile::exists(TestMedia(name)));
        const Decoded decoded = Decode(TestMedia(name));
        EXPECT_EQ(decoded.Error, QString());
        EXPECT_GT(decoded.Frames, 4410); // more than a tenth of a second
        EXPECT_GT(decoded.Peak, 1000);   // and not silence
    }
}

TEST(AudioDecoding, ShippedSoundsDecode)
{
    for (const char* name : {"Alert", "Applause", "Bell", "Bird", "Drum", "Horn", "Siren"}) {
        SCOPED_TRACE(name);
        // CW_DATA_DIR must expand to a string literal, because it is joined to the next literal at
        // compile time.
        const Decoded decoded = Decode(QStringLiteral(CW_DATA_DIR "/sound/") + QLatin1String(name)
                                       + QStringLiteral(".wav"));
        EXPECT_EQ(decoded.Error, QString());
        EXPECT_GT(decoded.Peak, 1000);
    }
}

TEST(MediaAudioOutput, AFileItCannotPlayIsReported)
{
    QTemporaryDir tmp;
    const QString path = tmp.path() + QStringLiteral("/broken.wav");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file starts with the RIFF tag but has nothing valid after it.
    file.write("RIFF this is not a sound at all");
    file.close();

    MediaAudioOutput output;
    std::string failedPath;
    output.OnError = [&](const std::string& p, const std::string&) { failedPath = p; };
    output.Open(path.toStdString());
    output.Play();
    // The report may come later through the event loop, so the test waits for the callback to fill
    // the path.
    EXPECT_TRUE(RunUntil([&] { return !failedPath.empty(); }));
    EXPECT_EQ(failedPath, path.toStdString());
}

TEST(MediaAudioOutput, ANamedPipeNeverReachesTheBackEnd)
{
    // The back end would open the pipe and wait for a writer for good.
    ::alarm(30); // ends the run should that still happen
    QTemporaryDir tmp;
    const std::string path = (tmp.path() + QStringLiteral("/pipe.wav")).toStdString();
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);

    MediaAudioOutput output;
    std::string failedPath, message;
    output.OnError = [&](const std::string& p, const std::string& m) {
        failedPath = p;
        message = m;
    };
    output.Open(path);
    output.Play();
    // Nothing is waited for here: the pipe is refused inside Open or Play, before they return.
    EXPECT_EQ(failedPath, path);
    EXPECT_EQ(message, "I/O error 19 (Not a regular file)");
    ::alarm(0);
}

} // namespace
