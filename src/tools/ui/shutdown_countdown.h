#pragma once

#include "tools/shutdown_countdown.h"
#include "tools/ui/shutdown_hooks.h"
#include "ui/color_binding.h"
#include "ui/language_binding.h"

#include <QDialog>

class ClockAnimation;
class DialogFrame;
class Program;
class QLabel;
class QPushButton;
class QTimer;

// The last minute before a scheduled shutdown, restart or log-off: counts
// the seconds down, on top of other windows, and then carries the action
// out. "Do Now" hurries it; Cancel (Esc, the close box) drops the schedule.
class ShutdownCountdown : public QDialog {
    Q_OBJECT
public:
    ShutdownCountdown(Program& program, ShutdownHooks hooks);

    static const std::vector<LanguageBinding>& LanguageBindings();
    static const std::vector<ColorBinding>& ColorBindings();

    // Opens the countdown for the scheduled action, with the tray icon
    // cycling until it closes; nothing when it shows already or nothing is
    // scheduled.
    void Open();

    // One second of the countdown; tmrShutDown calls it.
    void tmrShutDownTimer();
    void btnDoNowClick();
    void btnCancelClick();

    ShutdownCountdownCounter Counter;

    QLabel* lblTime = nullptr;
    QLabel* lblSeconds = nullptr;
    QLabel* lblShutDown = nullptr;
    ClockAnimation* RxGIFAnimator1 = nullptr;
    QPushButton* btnDoNow = nullptr;
    QPushButton* btnCancel = nullptr;
    QTimer* tmrShutDown = nullptr; // 1 s, runs while the countdown shows
    QTimer* tmrShow = nullptr;
    QTimer* tmrClose = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void FormShow();
    void CarryOut();

    Program& program_;
    ShutdownHooks hooks_;
    DialogFrame* frame_ = nullptr;
    int action_ = 0;        // the action counted down to
    bool cycling_ = false;  // the tray icon cycles for this window
    bool requested_ = false; // the action was asked for; nothing is left to cancel
};
