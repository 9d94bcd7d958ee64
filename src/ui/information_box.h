#pragma once

#include "ui/color_binding.h"
#include "ui/language_binding.h"

#include <QDialog>

class BellAnimation;
class DialogFrame;
class QLabel;
class QPushButton;
class QTimer;

// The Information box: every message and yes/no question of the program.
// It slides from the corner of the work area to its centre and closes at once.
class InformationBox : public QDialog {
    Q_OBJECT
public:
    explicit InformationBox(QWidget* parent = nullptr);

    static const std::vector<LanguageBinding>& LanguageBindings();
    static const std::vector<ColorBinding>& ColorBindings();

    // What the box shows next, and whether it asks (Ok and Cancel) or only informs (Ok).
    QString InfoText;
    bool InfoWithCancel = false;

    // Sets the text and mode, shows the box modally: QDialog::Accepted for Ok
    // (and Esc when it only informs), QDialog::Rejected otherwise.
    int ShowInformation(const QString& text, bool withCancel);

    QLabel* lblInfo = nullptr;
    BellAnimation* RxGIFAnimator1 = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QTimer* tmrShow = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();

    DialogFrame* frame_ = nullptr;
};
