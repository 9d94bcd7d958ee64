/*
 * Draws a gold bell that swings in a loop of FrameCount frames. The timer advances the frame every
 * 90 ms and each step repaints. Hiding the widget stops the timer until Restart starts it again
 * from frame 0.
 */
#include "ui/bell_animation.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>
#include <numbers>

BellAnimation::BellAnimation(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(64, 64);
    tmrFrame = new QTimer(this);
    tmrFrame->setInterval(90);
    connect(tmrFrame, &QTimer::timeout, this, &BellAnimation::NextFrame);
}

void BellAnimation::Restart()
{
    frame_ = 0;
    tmrFrame->start();
    update();
}

void BellAnimation::NextFrame()
{
    // After frame 11 the frame goes back to 0, so one full swing takes 12 × 90 = 1080 ms.
    frame_ = (frame_ + 1) % FrameCount;
    update();
}

void BellAnimation::hideEvent(QHideEvent* event)
{
    tmrFrame->stop();
    QWidget::hideEvent(event);
}

void BellAnimation::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The phase is a sine over one loop. Frame 3 gives sin(π/2) = 1, so the swing is +20 degrees.
    // Frame 9 gives -1, so the swing is -20 degrees. Frames 0 and 6 give 0.
    const double phase = std::sin(2 * std::numbers::pi * frame_ / FrameCount);
    const double swing = 20.0 * phase;

    // Sound strokes on both sides while the bell is near the end of its swing.
    if (std::abs(phase) > 0.7) {
        p.setPen(QPen(QColor(30, 90, 200), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (const int side : {-1, 1}) {
            for (int i = 0; i < 2; ++i) {
                const double x = 32 + side * (22 + 5 * i);
                const QRectF arc(x - 4, 12 - 3 * i, 8, 18 + 6 * i);
                // Angles are in sixteenths of a degree. The right side spans -60° to +60° and the
                // left side spans 120° to 240°, so each arc opens away from the bell.
                p.drawArc(arc, side > 0 ? -60 * 16 : 120 * 16, 120 * 16);
            }
        }
    }

    // The bell hangs from its knob and swings about it.
    p.translate(32, 7);
    p.rotate(swing);

    // The clapper lags behind the body.
    p.save();
    // This rotation is added to the body's rotation, so the clapper turns by 0.4 × swing: 8
    // degrees when the body is at 20.
    p.rotate(-swing * 0.6);
    p.setPen(QPen(QColor(74, 48, 0), 1.5));
    p.setBrush(QColor(107, 74, 0));
    p.drawEllipse(QPointF(0, 40), 4, 4);
    p.restore();

    QPainterPath body;
    body.moveTo(-14, 35);
    body.cubicTo(-11, 30, -11, 21, -10, 14);
    body.cubicTo(-9, 3, 9, 3, 10, 14);
    body.cubicTo(11, 21, 11, 30, 14, 35);
    body.lineTo(17, 39);
    body.lineTo(-17, 39);
    body.closeSubpath();
    QLinearGradient gold(-14, 0, 14, 0);
    gold.setColorAt(0.0, QColor(255, 245, 176));
    gold.setColorAt(0.45, QColor(245, 196, 0));
    gold.setColorAt(1.0, QColor(192, 138, 0));
    p.setPen(QPen(QColor(74, 48, 0), 2));
    p.setBrush(gold);
    p.drawPath(body);

    p.setBrush(QColor(192, 138, 0));
    p.drawEllipse(QPointF(0, 3), 3.5, 3.5);
}
