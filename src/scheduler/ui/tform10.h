/*
 * Declares TForm10, a one-time reminder alert on the shared alert window with a title label and a
 * details label filled from RemindAlertText.
 */
#pragma once

#include "scheduler/alert_texts.h"
#include "scheduler/ui/alert_window.h"

// The alert of a one-time reminder.
class TForm10 : public AlertWindow {
    Q_OBJECT
public:
    TForm10(QWidget* parent, const RemindAlertText& texts);

    QLabel* lblTitle = nullptr;
    QLabel* lblDetails = nullptr;

protected:
    std::vector<ColorBinding> ColorBindings() const override;
};
