#pragma once

#include "ui/frame_owner.h"

#include <QWidget>

// Stands in for the main window as the parent of a framed window under test.
class FakeFrameOwner : public QWidget, public FrameOwner {
public:
    bool Animation = false;
    bool Ending = false;
    int Raised = 0;

    bool FrameUsesAnimation() const override { return Animation; }
    bool FrameSessionEnding() const override { return Ending; }
    void RaiseWindows() override { ++Raised; }
};
