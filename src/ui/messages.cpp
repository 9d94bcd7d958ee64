#include "ui/messages.h"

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
    ShowNotice(parent, QStringLiteral("Some data could not be read. Nothing was thrown away: "
                                      "a file with unreadable lines is kept as a .bak copy "
                                      "before it is next saved.\n\n")
                           + lines.join(QLatin1Char('\n')));
}

void ShowNotice(QWidget* parent, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Chimewell - Problems"), text,
                                QMessageBox::Ok, parent);
    // Reports quote paths and file text.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}
