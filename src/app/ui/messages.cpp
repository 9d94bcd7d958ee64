/*
 * Shows the program's messages in standard message boxes. An error waits in a modal critical box.
 * A list of load problems is cut to its first lines and shown in a box that does not block and is
 * freed when it closes.
 */
#include "app/ui/messages.h"

#include <QMessageBox>

void ShowErrorMessage(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, QStringLiteral("Chimewell"), text);
}

void ShowProblemList(QWidget* parent, const QStringList& problems)
{
    // Only the first lines: a badly damaged file must not make a window taller than the screen.
    constexpr int shown = 15;
    QStringList lines = problems.mid(0, shown);
    if (problems.size() > shown)
        lines << QStringLiteral("... and %1 more").arg(problems.size() - shown);
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Chimewell - Problems"),
                                QStringLiteral("Some data could not be read. The lines below were "
                                               "skipped; the original files are kept as .bak "
                                               "copies when they are next saved.\n\n")
                                    + lines.join(QLatin1Char('\n')),
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("LoadProblems"));
    // Deleted on close and not modal, so the caller goes on at once and nothing has to keep the
    // box.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}
