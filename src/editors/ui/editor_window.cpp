/*
 * Builds what every editor shares: a fixed size, the gradient background, Add and Cancel at the
 * bottom right, and the corner DialogFrame whose timers are exposed as tmrShow and tmrClose. Add
 * calls the subclass's btnAddClick only while no save has been accepted. Cancel, Esc and the close
 * box all reach done through reject. done asks the frame first, and only when the frame agrees
 * does it run FormClose and close. Subclasses call the base showEvent before their own FormShow,
 * so the guard is re-armed first.
 */
#include "editors/ui/editor_window.h"

#include "ui/dialog_frame.h"
#include "ui/gradient_background.h"
#include "ui/program.h"

#include <QPushButton>
#include <QShowEvent>

EditorWindow::EditorWindow(Program& program, const char* name, const QString& caption, QSize clientSize)
    : QDialog(program.MainWidget(), Qt::Dialog | Qt::WindowCloseButtonHint)
    , program_(&program)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    setFixedSize(clientSize);
    new GradientBackground(this);

    btnAdd = new QPushButton(QStringLiteral("Add"), this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setDefault(true);
    connect(btnAdd, &QPushButton::clicked, this, [this] {
        if (!saved_)
            btnAddClick();
    });
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The buttons sit 8 pixels from the bottom and right edges with 6 pixels between them. In a
    // 305-wide window Add starts at 305 - 150 - 14 = 141 and Cancel at 222.
    const int top = clientSize.height() - 25 - 8;
    btnAdd->setGeometry(clientSize.width() - 2 * 75 - 8 - 6, top, 75, 25);
    btnCancel->setGeometry(clientSize.width() - 75 - 8, top, 75, 25);

    frame_ = new DialogFrame(this, DialogFrame::Corner);
    tmrShow = frame_->tmrShow;
    tmrClose = frame_->tmrClose;
}

void EditorWindow::ButtonsLastInTabOrder(QWidget* lastControl)
{
    setTabOrder(lastControl, btnAdd);
    setTabOrder(btnAdd, btnCancel);
}

void EditorWindow::SetCaptions(const EditorCaptions& captions)
{
    // Both captions are looked up in the current language on each call, replacing the English set
    // at construction.
    setWindowTitle(QString::fromStdString(program_->Language.Entry(captions.Window)));
    btnAdd->setText(QString::fromStdString(program_->Language.Entry(captions.AddButton)));
}

void EditorWindow::BringToFront()
{
    // The frame raises the program's windows first, so this window ends up on top and takes the
    // keyboard.
    frame_->BringWindowsToFront();
    raise();
    activateWindow();
}

void EditorWindow::ReportProblems(const EditorProblems& problems)
{
    for (const EditorProblem& problem : problems)
        program_->ShowInformation(QString::fromStdString(MessageText(problem, program_->Language)), false);
    const std::string focus = FinalFocus(problems);
    if (focus.empty())
        return;
    // A name with no matching child leaves the focus where it was.
    if (auto* control = findChild<QWidget*>(QString::fromStdString(focus)))
        control->setFocus();
}

void EditorWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for re-arms Add. Restoring a minimised window does not.
    if (!event->spontaneous())
        saved_ = false;
}

void EditorWindow::done(int result)
{
    // saved_ is set before the frame is asked, so Add stays dead even while the frame holds the
    // close back.
    if (result == QDialog::Accepted)
        saved_ = true;
    // When the frame refuses the close, nothing more runs here. FormClose and the base done run
    // only on a call the frame lets through.
    if (!frame_->CloseQuery(result))
        return;
    FormClose();
    QDialog::done(result);
}
