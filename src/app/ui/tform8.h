#pragma once

#include "settings/ui/language_binding.h"

#include <QDialog>

class QLabel;
class QPushButton;
class CentreFrame;
class QTimer;

// The Information box: every message and yes/no question of the program.
// It slides from the corner of the work area to its centre and closes at once.
class TForm8 : public QDialog {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);

    static const std::vector<LanguageBinding>& LanguageBindings();

    // What the box shows next, and whether it asks (Ok and Cancel) or only informs (Ok).
    QString InfoText;
    bool InfoWithCancel = false;
    bool UseAnimation = true;

    // Sets the text and mode, shows the box modally: QDialog::Accepted for Ok
    // (and Esc when it only informs), QDialog::Rejected otherwise.
    int ShowInformation(const QString& text, bool withCancel);

    QLabel* lblInfo = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QTimer* tmrShow = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();

    CentreFrame* frame_ = nullptr;
};
