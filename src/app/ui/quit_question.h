#pragma once

#include "ui/color_binding.h"
#include "ui/language_binding.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class BellAnimation;
class DialogFrame;
class QTimer;

// "Are you sure?": asked before the program quits, unless the user chose
// not to be asked again.
class QuitQuestion : public QDialog {
    Q_OBJECT
public:
    explicit QuitQuestion(QWidget* parent = nullptr);

    static const std::vector<LanguageBinding>& LanguageBindings();
    static const std::vector<ColorBinding>& ColorBindings();

    // The setting the window reads when shown and writes on Ok.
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
    BellAnimation* RxGIFAnimator1 = nullptr;
    QTimer* tmrShow = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void btnOkClick();

    DialogFrame* frame_ = nullptr;
};
