#pragma once

#include "scheduler/alert_texts.h"
#include "scheduler/ui/alert_window.h"

// The alert of a birthday or holiday, on the day or the day before.
class BirthdayAlert : public AlertWindow {
    Q_OBJECT
public:
    BirthdayAlert(QWidget* parent, const BirthdayAlertText& texts);

    QLabel* lblBirthday = nullptr;
    QLabel* lblName = nullptr;
    QLabel* lblYears = nullptr;
    QLabel* img01 = nullptr;

protected:
    std::vector<ColorBinding> ColorBindings() const override;
};
