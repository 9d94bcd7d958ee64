// chimewell-player: plays one sound file once and ends. The reminder program
// starts it for every sound, so the media back end (and whatever memory or
// crash a damaged file brings) lives and dies with this process.
//   chimewell-player FILE
// Exit status 0 once the sound has played to its end; 1 with the reason on
// standard error when it cannot be played; 2 for a wrong call. "playing" on
// standard output marks the moment sound starts to flow (for the benchmark).
#include "platform/media_audio_output.h"

#include <QCoreApplication>
#include <QMediaPlayer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fputs("usage: chimewell-player FILE\n", stderr);
        return 2;
    }
    MediaAudioOutput output;
    output.OnError = [](const std::string&, const std::string& message) {
        std::fprintf(stderr, "%s\n", message.c_str());
        std::fflush(stderr);
        QCoreApplication::exit(1);
    };
    output.OnFinished = [] { QCoreApplication::exit(0); };
    output.OnStarted = [] {
        std::fputs("playing\n", stdout);
        std::fflush(stdout);
    };
    output.Open(args.at(1).toStdString());
    output.Play();
    return QCoreApplication::exec();
}
