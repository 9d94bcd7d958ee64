#pragma once

#include <QLabel>
#include <QObject>
#include <QString>

#include <functional>

class QDialog;
class QMovie;

// What the year and the month calendar share: their navy click labels that
// turn white under the mouse, the clock animation and the closing double click.

inline constexpr QRgb CalendarNavy = 0xFF000080;

// A bold navy label, pixelHeight high, that runs action when clicked and turns
// white while the mouse is over it; without an action, a plain navy label.
QLabel* MakeNavigationLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                            int pixelHeight, Qt::Alignment alignment, std::function<void()> action);

// A plain label showing a picture of the program folder's art/.
QLabel* MakePicture(QWidget* parent, const char* name, const QString& programFolder, const char* file,
                    QRect geometry);

// The 64 x 64 clock animation. The file is read on the first Restart, so a
// window that is never shown never loads it.
class CalendarAnimation : public QLabel {
    Q_OBJECT
public:
    CalendarAnimation(QWidget* parent, const QString& programFolder, QPoint place);
    // Starts again at the first frame; each showing of the window calls it.
    void Restart();
    QMovie* Movie() const { return movie_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QString path_;
    QMovie* movie_ = nullptr;
};

// A double click on watched closes dialog (through its done, so its frame
// slides it out).
void CloseOnDoubleClick(QWidget* watched, QDialog* dialog);

// Enter and Escape close the dialog.
bool IsClosingKey(int key);
