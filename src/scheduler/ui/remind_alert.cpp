/*
 * Builds the one-time reminder alert on the shared alert window: a bold, wrapping title across the
 * top and wrapping details below it, starting 80 pixels in. Both labels take the scheme's text
 * colour.
 */
#include "scheduler/ui/remind_alert.h"

#include <QLabel>

RemindAlert::RemindAlert(QWidget* parent, const RemindAlertText& texts)
    : AlertWindow(parent, QStringLiteral("It's time to remind you..."), QSize(309, 180))
{
    setObjectName(QStringLiteral("RemindAlert"));
    lblTitle = AddLabel("lblTitle", QRect(8, 8, 289, 33), true, true);
    lblDetails = AddLabel("lblDetails", QRect(80, 48, 217, 97), false, true);
    setWindowTitle(QString::fromStdString(texts.Caption));
    lblTitle->setText(QString::fromStdString(texts.Title));
    lblDetails->setText(QString::fromStdString(texts.Details));
}

std::vector<ColorBinding> RemindAlert::ColorBindings() const
{
    return {{"lblTitle", ColorBinding::LabelText}, {"lblDetails", ColorBinding::LabelText}};
}
