/*
 * Runs the countdown dialog for the minute before a scheduled action. Open takes the action from
 * the shared schedule and starts the tray cycling. Each showing sets the counter to the present
 * second and starts the one-second timer, whose ticks update the label until the counter runs out.
 * CarryOut, reached from the timer or from Do Now, runs only once per showing: it locks the
 * controls, shows the in-progress text and calls Execute, and on refusal it reports the failure
 * and closes. Cancel paths clear the schedule unless the request has gone out, and done stops the
 * timer and the cycling.
 */
#include "tools/ui/shutdown_countdown.h"

#include "tools/shutdown_texts.h"
#include "tools/ui/clock_animation.h"
#include "ui/controls.h"
#include "ui/dialog_frame.h"
#include "ui/gradient_background.h"
#include "ui/program.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

void MakeBold(QLabel* label)
{
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

} // namespace

ShutdownCountdown::ShutdownCountdown(Program& program, ShutdownHooks hooks)
    : QDialog(program.MainWidget(), Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint)
    , program_(program)
    , hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("ShutdownCountdown"));
    setWindowTitle(QStringLiteral("Shut Down Computer"));
    setFixedSize(250, 145);
    new GradientBackground(this);

    lblTime = MakeLabel(this, "lblTime", QStringLiteral("60"), QRect(8, 10, 40, 20));
    lblTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MakeBold(lblTime);
    lblSeconds = MakeLabel(this, "lblSeconds", QStringLiteral("seconds"), QRect(54, 10, 188, 20));
    lblShutDown = MakeLabel(this, "lblShutDown", QStringLiteral("to ShutDown the computer!"), QRect(0, 34, 250, 20));
    lblShutDown->setAlignment(Qt::AlignCenter);
    MakeBold(lblShutDown);

    RxGIFAnimator1 = new ClockAnimation(this, program.ProgramFolder);
    // Placed bottom left: 145 - 64 - 8 puts its lower edge 8 pixels above the window's.
    RxGIFAnimator1->move(8, 145 - 64 - 8);

    btnDoNow = new QPushButton(QStringLiteral("Do Now"), this);
    btnDoNow->setObjectName(QStringLiteral("btnDoNow"));
    // Do Now sits left of Cancel with a 6-pixel gap: x = 250 - 150 - 8 - 6 = 86.
    btnDoNow->setGeometry(250 - 2 * 75 - 8 - 6, 145 - 25 - 8, 75, 25);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(250 - 75 - 8, 145 - 25 - 8, 75, 25);
    connect(btnDoNow, &QPushButton::clicked, this, &ShutdownCountdown::btnDoNowClick);
    connect(btnCancel, &QPushButton::clicked, this, &ShutdownCountdown::btnCancelClick);

    tmrShutDown = new QTimer(this);
    tmrShutDown->setObjectName(QStringLiteral("tmrShutDown"));
    tmrShutDown->setInterval(1000);
    connect(tmrShutDown, &QTimer::timeout, this, &ShutdownCountdown::tmrShutDownTimer);

    frame_ = new DialogFrame(this, DialogFrame::Corner);
    tmrShow = frame_->tmrShow;
    tmrClose = frame_->tmrClose;
}

const std::vector<LanguageBinding>& ShutdownCountdown::LanguageBindings()
{
    // The caption and the sentence follow the action at every showing.
    static const std::vector<LanguageBinding> bindings = {
        {"lblSeconds", LanguageBinding::Caption, ShutdownSecondsEntry},
        {"btnDoNow", LanguageBinding::Caption, ShutdownDoNowEntry},
        {"btnCancel", LanguageBinding::Caption, 1},
    };
    return bindings;
}

const std::vector<ColorBinding>& ShutdownCountdown::ColorBindings()
{
    static const std::vector<ColorBinding> bindings = {
        {"dxfBackGround", ColorBinding::Background},
        {"lblTime", ColorBinding::LabelText},
        {"lblSeconds", ColorBinding::LabelText},
        {"lblShutDown", ColorBinding::LabelText},
    };
    return bindings;
}

void ShutdownCountdown::Open()
{
    // A second call while the window shows neither restarts the count nor starts cycling again.
    if (isVisible() || !hooks_.Schedule || hooks_.Schedule->Action == ShutdownActions::None)
        return;
    // The action is copied, so the texts and Execute use the action that was counted down to.
    action_ = hooks_.Schedule->Action;
    if (hooks_.StartCycling)
        hooks_.StartCycling();
    // This is set even without a StartCycling hook, so done pairs each Open with at most one
    // StopCycling.
    cycling_ = true;
    show();
}

void ShutdownCountdown::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void ShutdownCountdown::FormShow()
{
    // Clearing requested_ lets a new showing carry out and cancel again.
    requested_ = false;
    btnDoNow->setEnabled(true);
    btnCancel->setEnabled(true);
    lblTime->setVisible(true);
    lblSeconds->setVisible(true);
    // Example: opened at second 45, the counter starts at 45 and shows 15; the tick that takes it
    // to 61 carries out, about 16 seconds later.
    Counter.Start(program_.Now().Second);
    lblTime->setNum(Counter.SecondsLeft());
    const ShutdownTexts texts = ShutdownTextsFor(action_, program_.Language);
    setWindowTitle(Text(texts.Caption));
    lblShutDown->setText(Text(texts.Sentence));
    tmrShutDown->start();
    RxGIFAnimator1->Restart();
    frame_->BringWindowsToFront();
    // In front of other always-on-top windows that came before it.
    raise();
    activateWindow();
}

void ShutdownCountdown::tmrShutDownTimer()
{
    // Tick increments before testing, so the label shows 0 at counter 60 and the following tick
    // carries out.
    if (Counter.Tick())
        CarryOut();
    else
        lblTime->setNum(Counter.SecondsLeft());
}

void ShutdownCountdown::btnDoNowClick()
{
    CarryOut();
}

void ShutdownCountdown::CarryOut()
{
    // Both the timer and Do Now can reach this point; only the first call goes on.
    if (requested_)
        return;
    requested_ = true;
    btnDoNow->setEnabled(false);
    btnCancel->setEnabled(false);
    lblTime->setVisible(false);
    lblSeconds->setVisible(false);
    const ShutdownTexts texts = ShutdownTextsFor(action_, program_.Language);
    lblShutDown->setText(Text(texts.InProgress));
    // The timer stops before Execute, so no tick arrives while the request is out.
    tmrShutDown->stop();
    // The "in progress" text shows while the request goes out.
    lblShutDown->repaint();
    // A missing Execute hook counts as a refusal.
    const bool accepted = hooks_.Execute && hooks_.Execute(action_);
    if (accepted)
        return; // the session ends; the window stays until then
    program_.ShowInformation(Text(texts.Failure), false);
    // Calling the base class skips the override, whose schedule reset would be skipped anyway
    // because requested_ is set.
    QDialog::reject();
}

void ShutdownCountdown::btnCancelClick()
{
    reject();
}

void ShutdownCountdown::reject()
{
    // Cancel, Esc and the close box drop the schedule; the entered time
    // stays in the shutdown window's boxes.
    if (!requested_ && hooks_.Schedule)
        hooks_.Schedule->Action = ShutdownActions::None;
    QDialog::reject();
}

void ShutdownCountdown::done(int result)
{
    // Stopping first means no tick can call CarryOut while the close is being decided.
    tmrShutDown->stop();
    if (!frame_->CloseQuery(result))
        return;
    QDialog::done(result);
    // cycling_ makes StopCycling run once per Open, even if done is reached again.
    if (cycling_) {
        cycling_ = false;
        if (hooks_.StopCycling)
            hooks_.StopCycling();
    }
}
