#pragma once

#include "settings/color_scheme.h"
#include "ui/color_binding.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class BellAnimation;
class DialogFrame;
class GradientBackground;
class QLabel;
class QPushButton;

// What the three alert windows share: made for one alert and destroyed when
// it closes, non-modal, on top of other windows, at the bottom-right corner
// (alerts open together cascade up and left, the newest in front).
// A double-click anywhere, Ok, Esc and the close box all close it.
class AlertWindow : public QDialog {
    Q_OBJECT
public:
    // parent: the main window, whose settings the frame follows.
    AlertWindow(QWidget* parent, const QString& caption, QSize clientSize);
    ~AlertWindow() override;

    // The scheme the remind editor shows; without one the window keeps the
    // plain window colour (no gradient).
    void SetSchemeColors(const std::optional<SchemeColors>& colors);
    void SetOkText(const QString& text);

    // Runs once, after the window has closed: silence the sound, refresh
    // lists, stop the tray icon's cycling.
    std::function<void()> OnClosed;

    BellAnimation* RxGIFAnimator1 = nullptr;
    QPushButton* btnOk = nullptr;
    QTimer* tmrShow = nullptr;
    QTimer* tmrClose = nullptr;

protected:
    QLabel* AddLabel(const char* name, QRect geometry, bool bold, bool wrap);
    // The labels that take the scheme's text colour.
    virtual std::vector<ColorBinding> ColorBindings() const = 0;

    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    DialogFrame* frame_ = nullptr;
    GradientBackground* background_ = nullptr;
    bool closed_ = false;
    int cascadeStep_ = 0;
    // The cascade steps of the alerts that exist now.
    static std::vector<int>& OpenSteps();
};
