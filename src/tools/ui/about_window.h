#pragma once

#include "ui/color_binding.h"
#include "ui/language_binding.h"

#include <QDialog>

class ClockAnimation;
class DialogFrame;
class Program;
class QLabel;
class QTimer;

// The program's picture, the clock animation and the version. A
// double-click anywhere, Enter or Escape closes it.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(Program& program);

    static const std::vector<LanguageBinding>& LanguageBindings();
    static const std::vector<ColorBinding>& ColorBindings();

    // "Version 2.0" in the language of the moment.
    static QString VersionText(const Program& program);

    QLabel* img01 = nullptr;
    ClockAnimation* RxGIFAnimator1 = nullptr;
    QLabel* lblVersion = nullptr;
    QTimer* tmrShow = nullptr;
    QTimer* tmrClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    Program& program_;
    DialogFrame* frame_ = nullptr;
};
