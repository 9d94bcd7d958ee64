#pragma once

#include "app/work_area.h"

// Placement of the windows that appear near the middle of the work area and
// slide there diagonally from its bottom-right corner in about 15 steps.
// `stopMargin` is how close to the centre the slide may stop: 0 for the
// Information box, 10 for the quit confirmation.
struct CentreSlide {
    WorkArea Area;
    int Width = 0;
    int Height = 0;
    int StopMargin = 0;

    // Where the window rests when it does not slide.
    WindowPoint Resting() const;
    // Where the slide starts: the corner of the work area.
    WindowPoint Start() const;
    // One tick: the new position, and whether the slide is over.
    WindowPoint Step(WindowPoint from, bool* finished) const;
};
