#include "ui/dialog_frame.h"

#include "app/centre_slide.h"
#include "app/corner_slide.h"
#include "ui/frame_owner.h"
#include "ui/screen_geometry.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>

DialogFrame::DialogFrame(QWidget* window, Placement placement, int centreMargin)
    : QObject(window)
    , window_(window)
    , placement_(placement)
    , centreMargin_(centreMargin)
{
    setObjectName(QStringLiteral("DialogFrame"));
    tmrShow = new QTimer(this);
    tmrShow->setObjectName(QStringLiteral("tmrShow"));
    tmrShow->setInterval(10);
    connect(tmrShow, &QTimer::timeout, this, &DialogFrame::tmrShowTimer);
    tmrClose = new QTimer(this);
    tmrClose->setObjectName(QStringLiteral("tmrClose"));
    tmrClose->setInterval(10);
    connect(tmrClose, &QTimer::timeout, this, &DialogFrame::tmrCloseTimer);
    window->installEventFilter(this);
}

FrameOwner* DialogFrame::Owner() const
{
    for (QWidget* w = window_->parentWidget(); w; w = w->parentWidget()) {
        if (auto* owner = dynamic_cast<FrameOwner*>(w))
            return owner;
    }
    return nullptr;
}

bool DialogFrame::UsesAnimation() const
{
    const FrameOwner* owner = Owner();
    return owner && owner->FrameUsesAnimation();
}

bool DialogFrame::SessionEnding() const
{
    const FrameOwner* owner = Owner();
    return owner && owner->FrameSessionEnding();
}

QSize DialogFrame::FrameSize() const
{
    // The outer frame: the window manager's border and title count.
    return window_->frameGeometry().size();
}

void DialogFrame::Place()
{
    // Panels may have moved since the last showing.
    area_ = ReadWorkArea();
    screenBottom_ = ScreenBottom();
    tmrClose->stop();
    placedSize_ = FrameSize();
    WindowPoint p;
    if (placement_ == Corner) {
        const CornerSlide slide{area_, screenBottom_, placedSize_.width(), placedSize_.height()};
        p = UsesAnimation() ? slide.Start() : slide.Resting();
    } else {
        const CentreSlide slide{area_, placedSize_.width(), placedSize_.height(), centreMargin_};
        p = UsesAnimation() ? slide.Start() : slide.Resting();
    }
    window_->move(p.Left, p.Top);
    if (UsesAnimation())
        tmrShow->start();
    else
        tmrShow->stop();
}

void DialogFrame::tmrShowTimer()
{
    const QRect frame = window_->frameGeometry();
    placedSize_ = frame.size();
    bool finished = false;
    if (placement_ == Corner) {
        const CornerSlide slide{area_, screenBottom_, frame.width(), frame.height()};
        const int top = slide.StepIn(frame.top(), &finished);
        window_->move(slide.Resting().Left, top);
    } else {
        const CentreSlide slide{area_, frame.width(), frame.height(), centreMargin_};
        const WindowPoint p = slide.Step({frame.left(), frame.top()}, &finished);
        window_->move(p.Left, p.Top);
    }
    if (finished)
        tmrShow->stop();
}

bool DialogFrame::CloseQuery(int result)
{
    if (placement_ != Corner)
        return true;
    if (SessionEnding()) {
        // Nobody waits for a slide while the session ends.
        tmrShow->stop();
        tmrClose->stop();
        return true;
    }
    if (!tmrClose->isActive()) {
        pendingResult_ = result;
        screenBottom_ = ScreenBottom();
        const CornerSlide slide{area_, screenBottom_, FrameSize().width(), FrameSize().height()};
        if (UsesAnimation() && window_->isVisible() && slide.SlideOutNeeded(window_->frameGeometry().top()))
            tmrClose->start();
    }
    return !tmrClose->isActive();
}

void DialogFrame::tmrCloseTimer()
{
    // A close during the slide-in takes over from it.
    tmrShow->stop();
    const QRect frame = window_->frameGeometry();
    placedSize_ = frame.size();
    const CornerSlide slide{area_, screenBottom_, frame.width(), frame.height()};
    bool finished = false;
    const int top = slide.StepOut(frame.top(), &finished);
    window_->move(frame.left(), top);
    if (finished) {
        tmrClose->stop();
        FinishClose();
    }
}

void DialogFrame::FinishClose()
{
    // Below the screen now, so the window's own close path lets it go.
    if (auto* dialog = qobject_cast<QDialog*>(window_))
        dialog->done(pendingResult_);
    else
        window_->close();
}

void DialogFrame::BringWindowsToFront()
{
    if (FrameOwner* owner = Owner()) {
        owner->BringWindowsToFront();
        return;
    }
    window_->raise();
    window_->activateWindow();
}

bool DialogFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // A window restored from its minimised state stays where it was.
        if (!event->spontaneous())
            Place();
        break;
    case QEvent::Hide:
        if (event->spontaneous())
            break;
        tmrShow->stop();
        tmrClose->stop();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // The window manager's frame becomes known only after the first
        // showing; a resting window then moves so that its outer frame sits
        // where it belongs. A slide takes the frame into account at each tick.
        if (window_->isVisible() && !tmrShow->isActive() && !tmrClose->isActive()
            && FrameSize() != placedSize_) {
            placedSize_ = FrameSize();
            WindowPoint p;
            if (placement_ == Corner)
                p = CornerSlide{area_, screenBottom_, placedSize_.width(), placedSize_.height()}.Resting();
            else
                p = CentreSlide{area_, placedSize_.width(), placedSize_.height(), centreMargin_}.Resting();
            window_->move(p.Left, p.Top);
        }
        break;
    default:
        break;
    }
    return false;
}
