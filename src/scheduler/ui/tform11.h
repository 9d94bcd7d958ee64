/*
 * Declares TForm11, a shared alert window with a single title label filled from EverydayAlertText.
 */
#pragma once

#include "scheduler/alert_texts.h"
#include "scheduler/ui/alert_window.h"

// The alert of a weekly item.
class TForm11 : public AlertWindow {
    Q_OBJECT
public:
    TForm11(QWidget* parent, const EverydayAlertText& texts);

    QLabel* lblTitle = nullptr;

protected:
    std::vector<ColorBinding> ColorBindings() const override;
};
