/*
 * Plays one sound file through a QMediaPlayer built on first use, and reports back through the
 * OnError, OnStarted and OnFinished callbacks. Open must come before Play: it stores the path,
 * stops any current sound and gives the player the file only once CheckReadableFile accepts it.
 * Play clears the started flag so that OnStarted fires once per play, and Stop does nothing while
 * no player exists.
 */
#include "platform/media_audio_output.h"

#include "store/read_file.h"

#include <QAudioOutput>
#include <QFile>
#include <QMediaPlayer>
#include <QUrl>

MediaAudioOutput::MediaAudioOutput(QObject* parent)
    : QObject(parent)
{
}

MediaAudioOutput::~MediaAudioOutput() = default;

QMediaPlayer* MediaAudioOutput::Player()
{
    if (!player_) {
        player_ = new QMediaPlayer(this);
        output_ = new QAudioOutput(this);
        player_->setAudioOutput(output_);
        connect(player_, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error error, const QString& text) {
                    // NoError reports and a missing handler are ignored, and an empty error text
                    // gets a generic message.
                    if (error == QMediaPlayer::NoError || !OnError)
                        return;
                    OnError(path_, text.isEmpty() ? std::string("The sound cannot be played")
                                                  : text.toStdString());
                });
        // Sound flows once the player plays and its first buffers are in.
        const auto started = [this] {
            // std::exchange sets started_ and yields its old value, so only the first moment both
            // conditions hold after Play calls OnStarted.
            if (player_->playbackState() == QMediaPlayer::PlayingState
                && player_->mediaStatus() == QMediaPlayer::BufferedMedia && !std::exchange(started_, true)
                && OnStarted)
                OnStarted();
        };
        // Both signals run the same check because either of the two states may be the last to
        // arrive.
        connect(player_, &QMediaPlayer::playbackStateChanged, this, started);
        connect(player_, &QMediaPlayer::mediaStatusChanged, this, started);
        connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia && OnFinished)
                OnFinished();
        });
    }
    return player_;
}

void MediaAudioOutput::Open(const std::string& path)
{
    path_ = path;
    QMediaPlayer* player = Player();
    player->stop();
    // The back end opens the file in its own way and may wait on a named
    // pipe for good: only a regular file we can open reaches it.
    if (const FileError error = CheckReadableFile(path); error.Failed()) {
        // With path_ empty, a later Play does nothing, and the cleared source drops any file
        // opened before.
        path_.clear();
        player->setSource(QUrl());
        if (OnError)
            OnError(path, error.Message);
        return;
    }
    player->setSource(QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path))));
}

void MediaAudioOutput::Play()
{
    started_ = false;
    if (!path_.empty())
        Player()->play();
}

void MediaAudioOutput::Stop()
{
    if (player_)
        player_->stop();
}
