/*
 * Builds the weekly-item alert: a single bold, wrapping title label on the shared alert window,
 * and the only label that takes the scheme's text colour.
 */
#include "scheduler/ui/everyday_alert.h"

#include <QLabel>

EverydayAlert::EverydayAlert(QWidget* parent, const EverydayAlertText& texts)
    : AlertWindow(parent, QStringLiteral("It's time to remind you..."), QSize(274, 119))
{
    setObjectName(QStringLiteral("EverydayAlert"));
    lblTitle = AddLabel("lblTitle", QRect(8, 8, 257, 49), true, true);
    setWindowTitle(QString::fromStdString(texts.Caption));
    lblTitle->setText(QString::fromStdString(texts.Title));
}

std::vector<ColorBinding> EverydayAlert::ColorBindings() const
{
    return {{"lblTitle", ColorBinding::LabelText}};
}
