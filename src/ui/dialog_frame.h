#pragma once

#include "app/work_area.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSize>

class FrameOwner;
class QTimer;
class QWidget;

// What every window of the program shares: where it appears, the slide in
// and out, the end-of-session rule and the raising of the program's windows.
// The geometry itself is plain code (CornerSlide, CentreSlide).
//
// A window joins it in three steps:
//  - its constructor makes one: `frame_ = new DialogFrame(this, DialogFrame::Corner);`
//    placement and the slide-in then happen at every show by themselves;
//  - its show handler calls `frame_->BringWindowsToFront()` once it has
//    filled its controls;
//  - a corner window sends every close through CloseQuery: a QDialog overrides
//    `void done(int r) override { if (frame_->CloseQuery(r)) QDialog::done(r); }`
//    (buttons, Esc and the title bar's close box all end there); another
//    window refuses its closeEvent when CloseQuery() is false. Centre windows
//    close at once and need not.
// The settings come from the main window, found among the window's parents.
class DialogFrame : public QObject {
    Q_OBJECT
public:
    enum Placement {
        Corner, // bottom-right corner of the work area; slides up in and down out
        Centre, // centre of the work area; slides in diagonally, closes at once
    };

    // centreMargin: how near the centre a centre slide may stop (Centre only).
    DialogFrame(QWidget* window, Placement placement, int centreMargin = 0);

    // Reads the work area and puts the window at its place, or at the start
    // of its slide. Runs by itself when the window is shown.
    void Place();

    // Whether a close may go ahead now. With animation the first request of
    // a corner window starts the slide-out and is refused; the frame closes
    // the window itself (with the same result) once it is below the screen.
    bool CloseQuery(int result = 0);

    void BringWindowsToFront();

    // Corner windows only: rest `step` title bars up and left of the corner,
    // so windows shown together do not hide one another. 0: at the corner.
    void SetCascade(int step);

    // One tick of the slides; the timers call them.
    void tmrShowTimer();
    void tmrCloseTimer();

    QTimer* tmrShow = nullptr;  // 10 ms, runs while the window slides in
    QTimer* tmrClose = nullptr; // 10 ms, runs while a corner window slides out

    FrameOwner* Owner() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool UsesAnimation() const;
    bool SessionEnding() const;
    QSize FrameSize() const;
    void FinishClose();
    WindowPoint RestingPoint() const;
    int TitleBarHeight() const;

    static constexpr int SettleMs = 1000;

    QWidget* window_;
    Placement placement_;
    int centreMargin_;
    WorkArea area_;
    int screenBottom_ = 0;
    QSize placedSize_;
    int pendingResult_ = 0;
    int cascade_ = 0;
    QElapsedTimer settling_; // since the window came to rest
};
