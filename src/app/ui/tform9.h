#pragma once

#include "app/centre_slide.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

// "Are you sure?": asked before the program quits, unless the user chose
// not to be asked again.
class TForm9 : public QDialog {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);

    // Settings the window reads when shown and writes on Ok.
    bool UseAnimation = true;
    bool* DontAskAtClosing = nullptr;

    // Hooks of the owner: the tray menu is detached while the question shows.
    std::function<void()> OnShown;
    std::function<void()> OnClosed;

    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QCheckBox* chBoxDontShow = nullptr;
    QLabel* lblDontShow = nullptr;
    QLabel* lblText1 = nullptr;
    QLabel* lblText2 = nullptr;
    QTimer* tmrShow = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void tmrShowTimer();
    void btnOkClick();

    CentreSlide slide_;
};
