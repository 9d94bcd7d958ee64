/*
 * Shows a failed write as "name: message" in an error box and does nothing when the write
 * succeeded.
 */
#include "ui/write_error.h"

#include "ui/messages.h"

#include <QString>

void ReportWriteError(QWidget* parent, const char* fileName, const FileError& error)
{
    if (!error.Failed())
        return;
    ShowErrorMessage(parent, QLatin1String(fileName) + QStringLiteral(": ") + QString::fromStdString(error.Message));
}
