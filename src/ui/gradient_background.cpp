/*
 * Paints a window's background as gradient bands through an event filter on that window. SetColors
 * stores the two end colours and schedules a repaint, and each paint recomputes the bands for the
 * window's current height.
 */
#include "ui/gradient_background.h"

#include "settings/gradient.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

Rgb ToRgb(const QColor& c)
{
    return {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}

} // namespace

GradientBackground::GradientBackground(QWidget* window)
    : QObject(window)
    , window_(window)
{
    setObjectName(QStringLiteral("dxfBackGround"));
    window->installEventFilter(this);
}

void GradientBackground::SetColors(const QColor& begin, const QColor& end)
{
    begin_ = begin;
    end_ = end;
    window_->update();
}

bool GradientBackground::eventFilter(QObject* watched, QEvent* event)
{
    // Runs before the window's own painting, so its controls draw on top.
    if (watched == window_ && event->type() == QEvent::Paint) {
        QPainter painter(window_);
        const int width = window_->width();
        for (const GradientBand& band : GradientBands(ToRgb(begin_), ToRgb(end_), window_->height())) {
            // Empty or inverted bands are skipped rather than drawn with a negative height.
            if (band.Bottom > band.Top)
                painter.fillRect(0, band.Top, width, band.Bottom - band.Top,
                                 QColor(band.Color.Red, band.Color.Green, band.Color.Blue));
        }
    }
    // False lets the window go on to paint itself over the bands.
    return false;
}
