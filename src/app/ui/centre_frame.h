#pragma once

#include "app/centre_slide.h"

#include <QObject>

class QTimer;
class QWidget;

// Places a window near the centre of the work area, sliding it there from the
// corner when animation is on. Shared by the Information box and the quit
// confirmation; the geometry itself is CentreSlide.
class CentreFrame : public QObject {
    Q_OBJECT
public:
    CentreFrame(QWidget* window, int stopMargin);

    // Call from the window's show handler.
    void Place(bool useAnimation);

    QTimer* tmrShow = nullptr; // 10 ms, runs while the window slides

private:
    void Tick();

    QWidget* window_;
    int stopMargin_;
    CentreSlide slide_;
};
