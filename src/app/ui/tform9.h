#pragma once

#include "settings/ui/language_binding.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class CentreFrame;
class QTimer;

// "Are you sure?": asked before the program quits, unless the user chose
// not to be asked again.
class TForm9 : public QDialog {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);

    static const std::vector<LanguageBinding>& LanguageBindings();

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
    QLabel* lblInfo = nullptr;
    QLabel* lblAsk = nullptr;
    QTimer* tmrShow = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void btnOkClick();

    CentreFrame* frame_ = nullptr;
};
