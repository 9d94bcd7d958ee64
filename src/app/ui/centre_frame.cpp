/*
 * Puts a window at its resting place in the work area at once, or slides it there on a 10 ms
 * timer. CentreSlide supplies the start, resting and step positions. Place must run first, since
 * it sets up the slide that each tick continues.
 */
#include "app/ui/centre_frame.h"

#include "app/ui/screen_geometry.h"

#include <QTimer>
#include <QWidget>

CentreFrame::CentreFrame(QWidget* window, int stopMargin)
    : QObject(window)
    , window_(window)
    , stopMargin_(stopMargin)
{
    // The timer is a child of this object, which is itself a child of the window, so both go with
    // the window.
    tmrShow = new QTimer(this);
    tmrShow->setInterval(10);
    connect(tmrShow, &QTimer::timeout, this, &CentreFrame::Tick);
}

void CentreFrame::Place(bool useAnimation)
{
    // By the outer frame: the window manager's border counts in the size.
    const QRect frame = window_->frameGeometry();
    slide_ = CentreSlide{ReadWorkArea(), frame.width(), frame.height(), stopMargin_};
    const WindowPoint p = useAnimation ? slide_.Start() : slide_.Resting();
    window_->move(p.Left, p.Top);
    if (useAnimation)
        tmrShow->start();
    else
        tmrShow->stop();
}

void CentreFrame::Tick()
{
    bool finished = false;
    const QRect frame = window_->frameGeometry();
    const WindowPoint p = slide_.Step({frame.left(), frame.top()}, &finished);
    window_->move(p.Left, p.Top);
    if (finished)
        tmrShow->stop();
}
