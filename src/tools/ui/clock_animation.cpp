/*
 * Shows a fixed 64 x 64 label that plays the clock GIF from the program folder. Restart rewinds it
 * to frame 0 and plays it again.
 */
#include "tools/ui/clock_animation.h"

#include <QMovie>

ClockAnimation::ClockAnimation(QWidget* parent, const QString& programFolder)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("RxGIFAnimator1"));
    setFixedSize(64, 64);
    setAttribute(Qt::WA_TranslucentBackground);
    movie_ = new QMovie(programFolder + QStringLiteral("art/Clock.gif"), QByteArray(), this);
    // Caching every frame lets jumpToFrame(0) in Restart go back to the start.
    movie_->setCacheMode(QMovie::CacheAll);
    setMovie(movie_);
}

void ClockAnimation::Restart()
{
    movie_->stop();
    movie_->jumpToFrame(0);
    movie_->start();
}
