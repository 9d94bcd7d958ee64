#include "app/ui/desktop_calendar_face.h"

#include "ui/color_binding.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

DesktopCalendarFace::DesktopCalendarFace(QWidget* mainWindow)
    : QWidget(mainWindow)
{
    setObjectName(QStringLiteral("DesktopCalendar"));
    setGeometry(0, 0, DesktopCanvasWidth, DesktopCanvasHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage DesktopCalendarFace::Paint(const DesktopCalendar& calendar)
{
    QImage picture(DesktopCanvasWidth, DesktopCanvasHeight, QImage::Format_RGB32);
    const QColor background = ToQColor(calendar.Background);
    picture.fill(background);
    if (!calendar.Visible)
        return picture;

    QPainter painter(&picture);
    // Without antialiasing every pixel of a glyph is either the text colour
    // or the background, so the shape is exactly the glyphs.
    QFont font(QString::fromStdString(calendar.Font.Name));
    font.setPointSize(calendar.Font.PointSize);
    font.setBold(calendar.Font.Bold);
    font.setItalic(calendar.Font.Italic);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    painter.setFont(font);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(background);
    const QRect canvas(0, 0, DesktopCanvasWidth, DesktopCanvasHeight);
    for (const DesktopText& text : calendar.Texts) {
        painter.setPen(ToQColor(text.Color));
        painter.drawText(canvas.adjusted(text.X, text.Y, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         QString::fromStdString(text.Text));
    }
    return picture;
}

QBitmap DesktopCalendarFace::Shape(const QImage& picture, Rgb background)
{
    // The background's pixels become the cleared bits, which the shape cuts away.
    return QBitmap::fromImage(picture.createMaskFromColor(ToQColor(background).rgb(), Qt::MaskInColor));
}

void DesktopCalendarFace::Show(const DesktopCalendar& calendar)
{
    picture_ = Paint(calendar);
    shape_ = Shape(picture_, calendar.Background);
    update();
}

void DesktopCalendarFace::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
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
