/*
 * Builds the widgets that both calendar windows share and attaches behaviour to them through event
 * filters. Each filter object is parented to the widget it watches, so Qt deletes it with that
 * widget and callers keep no pointer. MakeNavigationLabel combines a hover filter with a click
 * hook, and CloseOnDoubleClick installs a filter that rejects the dialog. CalendarAnimation
 * creates its movie on the first Restart and stops it whenever it is hidden.
 */
#include "calendar/ui/calendar_controls.h"

#include "ui/label_click.h"

#include <QDialog>
#include <QEvent>
#include <QMouseEvent>
#include <QMovie>

namespace {

// Paints its label white when the mouse enters and navy when it leaves.
class HoverColor : public QObject {
public:
    explicit HoverColor(QLabel* label)
        : QObject(label)
    {
        label->installEventFilter(this);
    }

    static void Paint(QLabel* label, QRgb color)
    {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(color));
        label->setPalette(palette);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The constructor installs this filter only on a QLabel, so the cast holds.
        auto* label = static_cast<QLabel*>(watched);
        if (event->type() == QEvent::Enter)
            Paint(label, 0xFFFFFFFF);
        else if (event->type() == QEvent::Leave)
            Paint(label, CalendarNavy);
        // Never consumes the event, so the label still receives the enter and leave itself.
        return false;
    }
};

class DoubleClickCloser : public QObject {
public:
    DoubleClickCloser(QWidget* watched, QDialog* dialog)
        : QObject(watched)
        , dialog_(dialog)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            dialog_->reject();
            // Consuming the double click keeps it from reaching the watched widget. reject ends in
            // the dialog's done.
            return true;
        }
        return false;
    }

private:
    QDialog* dialog_;
};

} // namespace

QLabel* MakeNavigationLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                            int pixelHeight, Qt::Alignment alignment, std::function<void()> action)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    QFont font = label->font();
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    label->setFont(font);
    // The label starts navy because the hover filter only repaints on enter and leave.
    HoverColor::Paint(label, CalendarNavy);
    // Without an action the label gets no hand cursor, no hover colour and no click hook.
    if (!action)
        return label;
    label->setCursor(Qt::PointingHandCursor);
    new HoverColor(label);
    LabelClick::Connect(label, std::move(action));
    return label;
}

QLabel* MakePicture(QWidget* parent, const char* name, const QString& programFolder, const char* file,
                    QRect geometry)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QLatin1String(name));
    picture->setGeometry(geometry);
    // The path is programFolder + "art/" + file, so programFolder must end with a separator.
    picture->setPixmap(QPixmap(programFolder + QStringLiteral("art/") + QLatin1String(file)));
    picture->setScaledContents(true);
    return picture;
}

CalendarAnimation::CalendarAnimation(QWidget* parent, const QString& programFolder, QPoint place)
    : QLabel(parent)
    , path_(programFolder + QStringLiteral("art/Clock.gif"))
{
    setObjectName(QStringLiteral("RxGIFAnimator1"));
    setGeometry(QRect(place, QSize(64, 64)));
}

void CalendarAnimation::Restart()
{
    // The movie is created once, parented to the label; later calls only rewind it.
    if (!movie_) {
        movie_ = new QMovie(path_, QByteArray(), this);
        setMovie(movie_);
    }
    // Stop, rewind to frame 0, then start, so each showing plays from the first frame even if the
    // movie was still running.
    movie_->stop();
    movie_->jumpToFrame(0);
    movie_->start();
}

void CalendarAnimation::hideEvent(QHideEvent* event)
{
    // Stops frame updates while the label is hidden; Restart starts them again.
    if (movie_)
        movie_->stop();
    QLabel::hideEvent(event);
}

void CloseOnDoubleClick(QWidget* watched, QDialog* dialog)
{
    new DoubleClickCloser(watched, dialog);
}

bool IsClosingKey(int key)
{
    // Key_Enter is the keypad key and Key_Return the main one.
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}
