/*
 * Declares the one-time reminder alert: the shared alert window with a title label and a details
 * label, both filled from its texts.
 */
#pragma once

#include "scheduler/alert_texts.h"
#include "scheduler/ui/alert_window.h"

// The alert of a one-time reminder.
class RemindAlert : public AlertWindow {
    Q_OBJECT
public:
    RemindAlert(QWidget* parent, const RemindAlertText& texts);

    QLabel* lblTitle = nullptr;
    QLabel* lblDetails = nullptr;

protected:
    std::vector<ColorBinding> ColorBindings() const override;
};
