#include "ui/dialog_frame.h"

#include "app/centre_slide.h"
#include "app/corner_slide.h"
#include "ui/frame_owner.h"
#include "ui/screen_geometry.h"
#include "ui/text_fit.h"

#include <QDialog>
#include <QEvent>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>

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
    if (placement_ == Corner && cascade_ > 0) {
        // A cascade rests each further window up and left by a title bar.
        const int shift = cascade_ * TitleBarHeight();
        area_.Right -= shift;
        area_.Bottom -= shift;
    }
    WindowPoint p = RestingPoint();
    if (UsesAnimation()) {
        if (placement_ == Corner) {
            p.Top = CornerSlide{area_, screenBottom_, placedSize_.width(), placedSize_.height()}.Start().Top;
        } else {
            // The slide starts inside the work area: a window manager moves
            // a window mapped off-screen, and the slide would end off centre.
            const WindowPoint start
                = CentreSlide{area_, placedSize_.width(), placedSize_.height(), centreMargin_}.Start();
            p = {std::max(p.Left, std::min(start.Left, area_.Right - placedSize_.width())),
                 std::max(p.Top, std::min(start.Top, area_.Bottom - placedSize_.height()))};
        }
    }
    window_->move(p.Left, p.Top);
    settling_.start();
    if (UsesAnimation())
        tmrShow->start();
    else
        tmrShow->stop();
}

void DialogFrame::SetCascade(int step)
{
    cascade_ = std::max(0, step);
}

int DialogFrame::TitleBarHeight() const
{
    const int known = window_->geometry().top() - window_->frameGeometry().top();
    if (known > 0)
        return known;
    return window_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window_);
}

WindowPoint DialogFrame::RestingPoint() const
{
    WindowPoint p = placement_ == Corner
        ? CornerSlide{area_, screenBottom_, placedSize_.width(), placedSize_.height()}.Resting()
        : CentreSlide{area_, placedSize_.width(), placedSize_.height(), centreMargin_}.Resting();
    // A window larger than the work area keeps its title bar and left edge
    // on the screen, within reach.
    p.Left = std::max(p.Left, area_.Left);
    p.Top = std::max(p.Top, area_.Top);
    return p;
}

void DialogFrame::tmrShowTimer()
{
    const QRect frame = window_->frameGeometry();
    placedSize_ = frame.size();
    const WindowPoint rest = RestingPoint();
    bool finished = false;
    WindowPoint p;
    if (placement_ == Corner) {
        const CornerSlide slide{area_, screenBottom_, frame.width(), frame.height()};
        p = {rest.Left, slide.StepIn(frame.top(), &finished)};
    } else {
        const CentreSlide slide{area_, frame.width(), frame.height(), centreMargin_};
        p = slide.Step({frame.left(), frame.top()}, &finished);
    }
    // The last step ends exactly at the resting place.
    if (finished)
        p = rest;
    window_->move(p.Left, p.Top);
    if (finished) {
        tmrShow->stop();
        settling_.start();
    }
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
    // The program's other windows come forward first, so this one ends on
    // top of them with the focus.
    if (FrameOwner* owner = Owner())
        owner->RaiseWindows();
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
        if (!event->spontaneous()) {
            // Texts change while a window is hidden (a new language, new
            // contents), so it fits them before it is placed, and again once
            // its own show handler has filled it.
            FitTexts(window_);
            Place();
            QTimer::singleShot(0, this, [this] {
                if (window_->isVisible())
                    FitTexts(window_);
            });
        }
        break;
    case QEvent::Hide:
        if (event->spontaneous())
            break;
        tmrShow->stop();
        tmrClose->stop();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // The window manager's frame becomes known only after the window is
        // mapped, and it may move the window once more when it maps it again.
        // While the window settles (a short time after its placement or the
        // end of its slide), a resting window is put back where it belongs.
        // Only the window manager's moves count there (they come as
        // spontaneous events); the program's own moves stand.
        if (window_->isVisible() && !tmrShow->isActive() && !tmrClose->isActive()
            && (FrameSize() != placedSize_
                || (event->spontaneous() && settling_.isValid() && settling_.elapsed() < SettleMs))) {
            placedSize_ = FrameSize();
            const WindowPoint p = RestingPoint();
            if (window_->frameGeometry().topLeft() != QPoint(p.Left, p.Top))
                window_->move(p.Left, p.Top);
        }
        break;
    default:
        break;
    }
    return false;
}
