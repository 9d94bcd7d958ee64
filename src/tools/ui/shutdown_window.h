#pragma once

#include "tools/ui/shutdown_hooks.h"
#include "ui/color_binding.h"
#include "ui/language_binding.h"

#include <QDialog>

class DialogFrame;
class Program;
class QComboBox;
class QGroupBox;
class QPushButton;
class QTimer;

// Where the user schedules a shutdown, restart or log-off for a time of day
// (Ok), carries one out at once (Do Now), or drops the schedule (action
// "None"). The countdown window opens the minute before the time.
class ShutdownWindow : public QDialog {
    Q_OBJECT
public:
    ShutdownWindow(Program& program, ShutdownHooks hooks);

    static const std::vector<LanguageBinding>& LanguageBindings();
    static const std::vector<ColorBinding>& ColorBindings();

    void btnOkClick();
    void btnDoNowClick();

    QGroupBox* grBoxTime = nullptr;
    QComboBox* cmbHours = nullptr;
    QComboBox* cmbMinutes = nullptr;
    QGroupBox* grBoxAction = nullptr;
    QComboBox* cmbAction = nullptr;
    QPushButton* btnDoNow = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QTimer* tmrShow = nullptr;
    QTimer* tmrClose = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void FormShow();
    // The time check; on failure each message shows and the focus ends on
    // the last faulty box.
    bool CheckTime(int& hour, int& minute);

    Program& program_;
    ShutdownHooks hooks_;
    DialogFrame* frame_ = nullptr;
};
