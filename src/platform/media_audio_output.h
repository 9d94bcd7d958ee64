#pragma once

#include "platform/audio_output.h"

#include <QObject>

#include <functional>

class QAudioOutput;
class QMediaPlayer;

// Plays through Qt Multimedia (GStreamer here): WAV, MP3, WMA and MIDI, as
// far as the installed plugins decode them. With no sound card it plays
// into a silent sink. Only the player process (src/player/) uses it: the
// reminder program itself never loads the media back end.
class MediaAudioOutput final : public QObject, public AudioOutput {
    Q_OBJECT
public:
    explicit MediaAudioOutput(QObject* parent = nullptr);
    ~MediaAudioOutput() override;

    void Open(const std::string& path) override;
    void Play() override;
    void Stop() override;

    // Called once sound starts to flow, and when it has played to its end.
    std::function<void()> OnStarted;
    std::function<void()> OnFinished;

private:
    // Made on first use: building the player loads the media back end,
    // which start-up should not wait for.
    QMediaPlayer* Player();

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
    std::string path_;
    bool started_ = false;
};
