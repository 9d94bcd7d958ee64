#pragma once

#include "platform/audio_output.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

// The program's sound output: every sound plays in a short-lived player
// process (chimewell-player), so the media back end never loads into the
// reminder program, its memory goes when the sound ends, and a decoder that
// crashes on a damaged file takes down only the player. Stop ends the
// player; a new sound replaces it.
class ProcessAudioOutput final : public QObject, public AudioOutput {
    Q_OBJECT
public:
    // program: the player binary; leadingArguments come before the file.
    explicit ProcessAudioOutput(QString program, QStringList leadingArguments = {}, QObject* parent = nullptr);
    ~ProcessAudioOutput() override;

    // The player beside the running program, or where an installed copy
    // keeps it (../libexec/chimewell/).
    static QString DefaultPlayer();

    void Open(const std::string& path) override;
    void Play() override;
    void Stop() override;

    // Whether a player process is running now.
    bool Playing() const;

private:
    void EndPlayer();
    void PlayerEnded(QProcess* player, int exitCode, int exitStatus);

    QString program_;
    QStringList leadingArguments_;
    std::string path_;
    QProcess* player_ = nullptr;
};
