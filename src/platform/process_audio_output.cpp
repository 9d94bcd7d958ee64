/*
 * Plays each sound by running the player program on the file in a child process that this object
 * owns. Open checks the file and keeps its path. Play ends any running player and starts a fresh
 * one for that path, and Stop and the destructor end it, waiting briefly for it to exit. player_
 * names the one current player, so PlayerEnded ignores any other process that finishes. On failure
 * it reports the player's last line of standard error, or a message of its own, through OnError.
 */
#include "platform/process_audio_output.h"

#include "store/read_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// Used twice in EndPlayer, so ending a stubborn player can block the caller for up to about a
// second.
constexpr int PlayerGraceMs = 500; // time to end on SIGTERM before SIGKILL

} // namespace

ProcessAudioOutput::ProcessAudioOutput(QString program, QStringList leadingArguments, QObject* parent)
    : QObject(parent)
    , program_(std::move(program))
    , leadingArguments_(std::move(leadingArguments))
{
}

ProcessAudioOutput::~ProcessAudioOutput()
{
    EndPlayer();
}

QString ProcessAudioOutput::DefaultPlayer()
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString beside = dir + QStringLiteral("/chimewell-player");
    if (QFileInfo(beside).isExecutable())
        return beside;
    return dir + QStringLiteral("/../libexec/chimewell/chimewell-player");
}

void ProcessAudioOutput::Open(const std::string& path)
{
    // Opening another file ends the current sound, and the old path is dropped first so a failed
    // check leaves nothing for Play to start.
    EndPlayer();
    path_.clear();
    // The player would open a named pipe and wait on it for good: only a
    // regular file we can open goes to it.
    if (const FileError error = CheckReadableFile(path); error.Failed()) {
        if (OnError)
            OnError(path, error.Message);
        return;
    }
    path_ = path;
}

void ProcessAudioOutput::Play()
{
    if (path_.empty())
        return;
    EndPlayer();
    auto* player = new QProcess(this);
    player_ = player;
    player->setProgram(program_);
    // The path is turned from local 8-bit bytes into a QString, so the player is handed the same
    // file name as its last argument.
    player->setArguments(leadingArguments_ + QStringList{QFile::decodeName(QByteArray::fromStdString(path_))});
    // Standard error stays readable for PlayerEnded's message, while input and output go to the
    // null device.
    player->setProcessChannelMode(QProcess::SeparateChannels);
    player->setStandardInputFile(QProcess::nullDevice());
    player->setStandardOutputFile(QProcess::nullDevice());
    connect(player, &QProcess::finished, this, [this, player](int exitCode, QProcess::ExitStatus status) {
        PlayerEnded(player, exitCode, int(status));
    });
    connect(player, &QProcess::errorOccurred, this, [this, player](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            PlayerEnded(player, -1, int(QProcess::CrashExit));
    });
    player->start();
}

void ProcessAudioOutput::PlayerEnded(QProcess* player, int exitCode, int exitStatus)
{
    // A player we ended ourselves (Stop, a new sound) reports nothing.
    if (player != player_)
        return;
    player_ = nullptr;
    player->deleteLater();
    if (exitStatus == QProcess::NormalExit && exitCode == 0)
        return;
    // The player's reason is its last line; the media libraries may have
    // written their own complaints before it.
    const QStringList lines = QString::fromLocal8Bit(player->readAllStandardError()).trimmed().split(QLatin1Char('\n'));
    std::string message = lines.isEmpty() ? std::string() : lines.last().trimmed().toStdString();
    if (message.empty()) {
        if (player->error() == QProcess::FailedToStart)
            message = "The sound player could not be started: " + player->errorString().toStdString();
        else if (exitStatus == QProcess::CrashExit)
            message = "The sound player stopped while playing this file";
        else
            message = "The sound cannot be played";
    }
    if (OnError)
        OnError(path_.empty() ? std::string() : path_, message);
}

void ProcessAudioOutput::Stop()
{
    EndPlayer();
}

bool ProcessAudioOutput::Playing() const
{
    return player_ && player_->state() != QProcess::NotRunning;
}

void ProcessAudioOutput::EndPlayer()
{
    QProcess* player = std::exchange(player_, nullptr);
    if (!player)
        return;
    // Disconnecting first keeps the finished signal of this termination from reaching PlayerEnded
    // while waitForFinished runs.
    player->disconnect(this);
    if (player->state() != QProcess::NotRunning) {
        player->terminate();
        if (!player->waitForFinished(PlayerGraceMs)) {
            player->kill();
            player->waitForFinished(PlayerGraceMs);
        }
    }
    player->deleteLater();
}
