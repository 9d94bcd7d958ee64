#pragma once

// What every framed window reads from the main window: whether to slide,
// whether the session is ending (then nothing slides and nothing asks), and
// the raising of all program windows.
class FrameOwner {
public:
    virtual bool FrameUsesAnimation() const = 0;
    virtual bool FrameSessionEnding() const = 0;
    // Raises the program's open windows without moving the keyboard focus:
    // the window that asked takes the focus itself.
    virtual void RaiseWindows() = 0;

protected:
    ~FrameOwner() = default;
};
