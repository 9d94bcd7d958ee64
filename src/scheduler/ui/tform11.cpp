/*
 * Builds TForm11, a weekly-item alert on the shared alert window with one bold, wrapping title
 * label, which alone takes the scheme's text colour.
 */
#include "scheduler/ui/tform11.h"

#include <QLabel>

TForm11::TForm11(QWidget* parent, const EverydayAlertText& texts)
    : AlertWindow(parent, QStringLiteral("It's time to remind you..."), QSize(274, 119))
{
    setObjectName(QStringLiteral("TForm11"));
    lblTitle = AddLabel("lblTitle", QRect(8, 8, 257, 49), true, true);
    setWindowTitle(QString::fromStdString(texts.Caption));
    lblTitle->setText(QString::fromStdString(texts.Title));
}

std::vector<ColorBinding> TForm11::ColorBindings() const
{
    return {{"lblTitle", ColorBinding::LabelText}};
}
