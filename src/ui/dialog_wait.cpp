/*
 * Waits for a dialog in a local event loop. The HideWatch filter quits the loop when the program
 * hides the dialog, and the dialog's destroyed signal quits it if the dialog is deleted meanwhile.
 * The result is read only if the dialog still exists.
 */
#include "ui/dialog_wait.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>

namespace {

// Ends the wait when the dialog is hidden by the program (done(), hide()),
// not when the window system minimises it.
class HideWatch final : public QObject {
public:
    explicit HideWatch(QEventLoop* loop)
        : loop_(loop)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            loop_->quit();
        return false;
    }

private:
    QEventLoop* loop_;
};

} // namespace

int WaitForDialog(QDialog* dialog)
{
    const QPointer<QDialog> guard(dialog);
    if (!dialog->isVisible())
        dialog->setWindowModality(Qt::WindowModal);
    // Preset so that a dialog hidden without done() reads as Rejected.
    dialog->setResult(QDialog::Rejected);
    QEventLoop loop;
    HideWatch watch(&loop);
    dialog->installEventFilter(&watch);
    QObject::connect(dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    dialog->show();
    if (dialog->isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (!guard)
        return QDialog::Rejected;
    dialog->removeEventFilter(&watch);
    return dialog->result();
}
