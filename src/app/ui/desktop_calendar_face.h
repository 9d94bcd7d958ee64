#pragma once

#include "calendar/desktop_calendar.h"

#include <QBitmap>
#include <QImage>
#include <QPoint>
#include <QWidget>

// The picture of the desktop calendar inside the main window, and the shape
// it gives that window: only the drawn pixels belong to it. Pressing any of
// them moves the main window.
class DesktopCalendarFace : public QWidget {
    Q_OBJECT
public:
    explicit DesktopCalendarFace(QWidget* mainWindow);

    // Paints calendar's texts without antialiasing on its background (only
    // the background for a hidden calendar).
    static QImage Paint(const DesktopCalendar& calendar);
    // The pixels of picture that differ from the background.
    static QBitmap Shape(const QImage& picture, Rgb background);
    // The same pixels, drawn without the picture: the window's shape.
    static QBitmap ShapeOf(const DesktopCalendar& calendar);

    void Show(const DesktopCalendar& calendar);
    const DesktopCalendar& Calendar() const { return calendar_; }
    const QBitmap& ShapeMask() const { return shape_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    DesktopCalendar calendar_;
    QBitmap shape_;
    // Where the press was, relative to the window, while the window follows
    // the mouse itself (a window manager without system moves).
    bool dragging_ = false;
    QPoint grip_;
};
