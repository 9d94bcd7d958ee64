/*
 * Declares the weekly-item alert, a shared alert window with a single title label filled from its
 * texts.
 */
#pragma once

#include "scheduler/alert_texts.h"
#include "scheduler/ui/alert_window.h"

// The alert of a weekly item.
class EverydayAlert : public AlertWindow {
    Q_OBJECT
public:
    EverydayAlert(QWidget* parent, const EverydayAlertText& texts);

    QLabel* lblTitle = nullptr;

protected:
    std::vector<ColorBinding> ColorBindings() const override;
};
