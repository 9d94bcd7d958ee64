/*
 * Lays out the birthday and holiday alert on the shared alert window: occasion, bold name, centred
 * years and a picture on the right, all filled from the prepared texts. Only the three text labels
 * take the scheme's text colour; the picture label is left out of ColorBindings.
 */
#include "scheduler/ui/birthday_alert.h"

#include "platform/jpeg_preview.h"

#include <QLabel>

BirthdayAlert::BirthdayAlert(QWidget* parent, const BirthdayAlertText& texts)
    : AlertWindow(parent, QStringLiteral("It's time to buy gifts..."), QSize(347, 195))
{
    setObjectName(QStringLiteral("BirthdayAlert"));
    // The occasion line wraps: cut, it no longer tells a birthday from a holiday.
    lblBirthday = AddLabel("lblBirthday", QRect(8, 8, 177, 17), false, true);
    // NameTop comes with the texts, so the caller chooses where the name sits on the window.
    lblName = AddLabel("lblName", QRect(8, texts.NameTop, 177, 48), true, true);
    lblYears = AddLabel("lblYears", QRect(64, 88, 121, 17), false, false);
    lblYears->setAlignment(Qt::AlignCenter);
    img01 = AddLabel("img01", QRect(196, 8, 140, 140), false, false);
    img01->setAlignment(Qt::AlignCenter);

    setWindowTitle(QString::fromStdString(texts.Caption));
    lblBirthday->setText(QString::fromStdString(texts.Occasion));
    lblName->setText(QString::fromStdString(texts.Name));
    lblYears->setText(QString::fromStdString(texts.Years));
    // A missing or unreadable picture leaves the place empty.
    const QImage picture = LoadPicturePreview(QString::fromStdString(texts.Picture), img01->size());
    if (!picture.isNull())
        img01->setPixmap(QPixmap::fromImage(picture));
}

std::vector<ColorBinding> BirthdayAlert::ColorBindings() const
{
    return {{"lblBirthday", ColorBinding::LabelText},
            {"lblName", ColorBinding::LabelText},
            {"lblYears", ColorBinding::LabelText}};
}
