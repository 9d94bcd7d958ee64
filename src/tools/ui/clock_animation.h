#pragma once

#include <QLabel>

class QMovie;

// The 64 x 64 animation of the tools windows (art/Clock.gif), looping. A
// missing file leaves the place empty.
class ClockAnimation : public QLabel {
    Q_OBJECT
public:
    ClockAnimation(QWidget* parent, const QString& programFolder);

    // Starts again at the first frame; each showing of the window calls it.
    void Restart();
    QMovie* Movie() const { return movie_; }

private:
    QMovie* movie_ = nullptr;
};
