#pragma once

#include <QWidget>

class QTimer;

// The small picture that moves while a message box is open: a swinging
// bell, drawn in code, 64 by 64 pixels, looping.
class BellAnimation : public QWidget {
    Q_OBJECT
public:
    explicit BellAnimation(QWidget* parent = nullptr);

    static constexpr int FrameCount = 12;

    // Starts again at the first frame; each showing of the box calls it.
    void Restart();
    int Frame() const { return frame_; }
    // One step of the loop; the timer calls it.
    void NextFrame();

    QTimer* tmrFrame = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int frame_ = 0;
};
