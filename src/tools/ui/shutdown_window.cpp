/*
 * Runs the dialog for setting a shutdown, restart or log-off time, editing the schedule the main
 * window owns through the hooks. Showing fills the boxes from the clock when nothing is scheduled
 * and selects the scheduled action. Ok checks both boxes and replaces the schedule. If the new
 * countdown minute is the present minute, it opens the countdown window at once. Do Now carries
 * out the chosen action immediately after the same check, while Cancel puts the controls back to
 * the stored schedule. Every path reads *hooks_.Schedule, so the hooks must carry a schedule.
 */
#include "tools/ui/shutdown_window.h"

#include "editors/time_boxes.h"
#include "scheduler/two_digits.h"
#include "settings/language_captions.h"
#include "tools/shutdown_texts.h"
#include "tools/ui/shutdown_countdown.h"
#include "ui/controls.h"
#include "ui/dialog_frame.h"
#include "ui/gradient_background.h"
#include "ui/program.h"
#include "ui/time_box_controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

ShutdownWindow::ShutdownWindow(Program& program, ShutdownHooks hooks)
    : QDialog(program.MainWidget(), Qt::Dialog | Qt::WindowCloseButtonHint)
    , program_(program)
    , hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("ShutdownWindow"));
    setWindowTitle(QStringLiteral("ShutDown Computer"));
    setFixedSize(250, 145);
    new GradientBackground(this);

    grBoxTime = MakeGroup(this, "grBoxTime", QStringLiteral(" Time (hh:mm) "), QRect(8, 4, 115, 52));
    cmbHours = MakeTimeBox(grBoxTime, "cmbHours", true);
    cmbHours->setGeometry(8, 22, 46, 22);
    cmbMinutes = MakeTimeBox(grBoxTime, "cmbMinutes", false);
    cmbMinutes->setGeometry(60, 22, 46, 22);

    grBoxAction = MakeGroup(this, "grBoxAction", QStringLiteral(" Action "), QRect(129, 4, 113, 52));
    cmbAction = new QComboBox(grBoxAction);
    cmbAction->setObjectName(QStringLiteral("cmbAction"));
    cmbAction->setGeometry(8, 22, 97, 22);
    // The item order matches ShutdownActions, so the current index is the action number: 0 for
    // None up to 3 for LogOFF.
    for (const char* item : {"None", "ShutDown", "Reboot", "LogOFF"})
        cmbAction->addItem(QLatin1String(item));

    // The buttons share a row 8 pixels above the bottom: 145 - 25 - 8 = 112.
    const int top = 145 - 25 - 8;
    btnDoNow = new QPushButton(QStringLiteral("Do Now"), this);
    btnDoNow->setObjectName(QStringLiteral("btnDoNow"));
    btnDoNow->setGeometry(8, top, 75, 25);
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnOk->setGeometry(250 - 2 * 75 - 8 - 6, top, 75, 25);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(250 - 75 - 8, top, 75, 25);
    connect(btnDoNow, &QPushButton::clicked, this, &ShutdownWindow::btnDoNowClick);
    connect(btnOk, &QPushButton::clicked, this, &ShutdownWindow::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &ShutdownWindow::reject);

    setTabOrder(cmbHours, cmbMinutes);
    setTabOrder(cmbMinutes, cmbAction);
    setTabOrder(cmbAction, btnDoNow);
    setTabOrder(btnDoNow, btnOk);
    setTabOrder(btnOk, btnCancel);

    frame_ = new DialogFrame(this, DialogFrame::Corner);
    tmrShow = frame_->tmrShow;
    tmrClose = frame_->tmrClose;
}

const std::vector<LanguageBinding>& ShutdownWindow::LanguageBindings()
{
    static const std::vector<LanguageBinding> bindings = {
        {nullptr, LanguageBinding::Title, ShutdownWindowCaptionEntry},
        {"grBoxTime", LanguageBinding::Framed, 13},
        {"grBoxAction", LanguageBinding::Framed, ShutdownActionGroupEntry},
        {"cmbAction", LanguageBinding::Items, -1, ShutdownActionEntries},
        {"btnDoNow", LanguageBinding::Caption, ShutdownDoNowEntry},
        {"btnOk", LanguageBinding::Caption, 0},
        {"btnCancel", LanguageBinding::Caption, 1},
    };
    return bindings;
}

const std::vector<ColorBinding>& ShutdownWindow::ColorBindings()
{
    static const std::vector<ColorBinding> bindings = {
        {"dxfBackGround", ColorBinding::Background},
    };
    return bindings;
}

void ShutdownWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void ShutdownWindow::FormShow()
{
    const ShutdownSchedule& schedule = *hooks_.Schedule;
    // Without a schedule the boxes offer the present time; with one they
    // keep what they showed.
    if (schedule.Action == ShutdownActions::None)
        ShowTimeBoxes(cmbHours, cmbMinutes, TimeBoxesAt(program_.Now()));
    // The index is the action number because of the item order set in the constructor.
    cmbAction->setCurrentIndex(schedule.Action);
    cmbHours->setFocus();
    // Selecting the hour text lets typing replace it at once.
    cmbHours->lineEdit()->selectAll();
    frame_->BringWindowsToFront();
    raise();
    activateWindow();
}

bool ShutdownWindow::CheckTime(int& hour, int& minute)
{
    const ShutdownTimeCheck check =
        CheckShutdownTime(cmbHours->currentText().toStdString(), cmbMinutes->currentText().toStdString());
    // Each problem shows its message in turn and moves the focus to its box. With both boxes bad,
    // the minute box ends up with the focus.
    for (const EditorProblem& problem : check.Problems) {
        program_.ShowInformation(Text(MessageText(problem, program_.Language)), false);
        // The box to focus is found by object name among the dialog's children.
        if (auto* box = findChild<QWidget*>(QString::fromStdString(problem.Focus)))
            box->setFocus();
    }
    // These are copied out even on failure; callers use them only when the check passed.
    hour = check.Hour;
    minute = check.Minute;
    return check.Passed();
}

void ShutdownWindow::btnOkClick()
{
    int hour = 0, minute = 0;
    if (!CheckTime(hour, minute))
        return;
    ShutdownSchedule& schedule = *hooks_.Schedule;
    // The new schedule replaces the old one whole. Choosing None stores Action None, which clears
    // the schedule.
    schedule = ScheduleShutdown(cmbAction->currentIndex(), hour, minute);
    // A time one minute ahead starts the countdown at once.
    const ClockReading now = program_.Now();
    // Example: at 14:29, an entry of 14:30 gives the countdown minute 14:29, which is now, so the
    // countdown opens here.
    if (CountdownDue(schedule, now.Hour, now.Minute)) {
        if (auto* countdown = program_.Windows().Get<ShutdownCountdown>(WindowId::ShutdownCountdown))
            countdown->Open();
    }
    // The dialog is accepted even when the countdown opened, which leaves the countdown window on
    // its own.
    accept();
}

void ShutdownWindow::btnDoNowClick()
{
    const int action = cmbAction->currentIndex();
    // Do Now with None clears the schedule without checking the boxes, and the window stays open.
    if (action == ShutdownActions::None) {
        hooks_.Schedule->Action = ShutdownActions::None;
        return;
    }
    int hour = 0, minute = 0;
    if (!CheckTime(hour, minute))
        return;
    // The schedule is not touched here. A refusal only brings the failure message, and the window
    // stays open.
    if (!hooks_.Execute || !hooks_.Execute(action))
        program_.ShowInformation(Text(ShutdownTextsFor(action, program_.Language).Failure), false);
}

void ShutdownWindow::reject()
{
    // The controls go back to the stored schedule, which stays as it was.
    const ShutdownSchedule& schedule = *hooks_.Schedule;
    cmbAction->setCurrentIndex(schedule.Action);
    // Writes the stored hour and minute back into the boxes, discarding whatever was typed since.
    cmbHours->setEditText(Text(TwoDigits(schedule.Hour)));
    cmbMinutes->setEditText(Text(TwoDigits(schedule.Minute)));
    QDialog::reject();
}

void ShutdownWindow::done(int result)
{
    // The frame's CloseQuery decides whether the close goes ahead.
    if (frame_->CloseQuery(result))
        QDialog::done(result);
}
