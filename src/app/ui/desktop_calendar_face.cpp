#include "app/ui/desktop_calendar_face.h"

#include "ui/color_binding.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <optional>

DesktopCalendarFace::DesktopCalendarFace(QWidget* mainWindow)
    : QWidget(mainWindow)
{
    setObjectName(QStringLiteral("DesktopCalendar"));
    setGeometry(0, 0, DesktopCanvasWidth, DesktopCanvasHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

// Without antialiasing every pixel of a glyph is either the text colour or
// untouched, so the shape is exactly the glyphs. pen, when given, draws every
// text in that one colour (the shape); otherwise each text takes its own.
void DrawTexts(QPainter& painter, const DesktopCalendar& calendar, std::optional<QColor> pen)
{
    QFont font(QString::fromStdString(calendar.Font.Name));
    font.setPointSize(calendar.Font.PointSize);
    font.setBold(calendar.Font.Bold);
    font.setItalic(calendar.Font.Italic);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const QRect canvas(0, 0, DesktopCanvasWidth, DesktopCanvasHeight);
    for (const DesktopText& text : calendar.Texts) {
        painter.setPen(pen ? *pen : ToQColor(text.Color));
        painter.drawText(canvas.adjusted(text.X, text.Y, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         QString::fromStdString(text.Text));
    }
}

} // namespace

QImage DesktopCalendarFace::Paint(const DesktopCalendar& calendar)
{
    QImage picture(DesktopCanvasWidth, DesktopCanvasHeight, QImage::Format_RGB32);
    picture.fill(ToQColor(calendar.Background));
    if (calendar.Visible) {
        QPainter painter(&picture);
        DrawTexts(painter, calendar, std::nullopt);
    }
    return picture;
}

QBitmap DesktopCalendarFace::Shape(const QImage& picture, Rgb background)
{
    // The background's pixels become the cleared bits, which the shape cuts away.
    return QBitmap::fromImage(picture.createMaskFromColor(ToQColor(background).rgb(), Qt::MaskInColor));
}

QBitmap DesktopCalendarFace::ShapeOf(const DesktopCalendar& calendar)
{
    // Drawn straight into one bit per pixel: the same glyphs as Paint's
    // without a picture of the whole canvas in full colour.
    QBitmap shape(DesktopCanvasWidth, DesktopCanvasHeight);
    shape.fill(Qt::color0);
    if (calendar.Visible) {
        QPainter painter(&shape);
        DrawTexts(painter, calendar, QColor(Qt::color1));
    }
    return shape;
}

void DesktopCalendarFace::Show(const DesktopCalendar& calendar)
{
    calendar_ = calendar;
    shape_ = ShapeOf(calendar);
    update();
}

void DesktopCalendarFace::paintEvent(QPaintEvent*)
{
    // Only the glyphs show; what lies around them is cut away by the shape.
    QPainter painter(this);
    if (calendar_.Visible)
        DrawTexts(painter, calendar_, std::nullopt);
}

void DesktopCalendarFace::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QWidget* main = window();
    if (QWindow* handle = main->windowHandle(); handle && handle->startSystemMove())
        return;
    dragging_ = true;
    grip_ = event->globalPosition().toPoint() - main->pos();
}

void DesktopCalendarFace::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_)
        window()->move(event->globalPosition().toPoint() - grip_);
}

void DesktopCalendarFace::mouseReleaseEvent(QMouseEvent*)
{
    dragging_ = false;
}
