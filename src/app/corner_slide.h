#pragma once

#include "app/work_area.h"

// Placement of the windows that appear at the bottom-right corner of the work
// area: 10 pixels from its right and bottom edges, wherever the panels are.
// With animation they rise from below the screen 20 pixels a tick and sink
// below it again before they close. Width and Height are the outer frame's.
struct CornerSlide {
    WorkArea Area;
    int ScreenBottom = 0; // the lower edge of the screen, one past its last row
    int Width = 0;
    int Height = 0;

    static constexpr int Margin = 10;
    static constexpr int Step = 20;

    // Where the window rests.
    WindowPoint Resting() const;
    // Where the slide-in starts: at the resting column, just below the screen.
    WindowPoint Start() const;
    // One tick of the slide-in from top: the new top, and whether it arrived.
    int StepIn(int top, bool* finished) const;

    // Closing slides out first while any of the window is still on screen.
    bool SlideOutNeeded(int top) const;
    // One tick of the slide-out from top: the new top, and whether the window
    // is below the screen now.
    int StepOut(int top, bool* finished) const;
};
