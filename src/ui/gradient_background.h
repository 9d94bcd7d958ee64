#pragma once

#include <QColor>
#include <QObject>

class QWidget;

// The background of a dialog window (objectName "dxfBackGround"): the
// gradient bands of GradientBands, painted under the window's controls.
// Built aqua to white; the colour scheme replaces both colours.
class GradientBackground : public QObject {
    Q_OBJECT
public:
    explicit GradientBackground(QWidget* window);

    void SetColors(const QColor& begin, const QColor& end);
    QColor BeginColor() const { return begin_; }
    QColor EndColor() const { return end_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QColor begin_{0, 255, 255};
    QColor end_{255, 255, 255};
};
