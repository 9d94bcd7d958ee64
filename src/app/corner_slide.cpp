#include "app/corner_slide.h"

WindowPoint CornerSlide::Resting() const
{
    return {Area.Right - Width - Margin, Area.Bottom - Height - Margin};
}

WindowPoint CornerSlide::Start() const
{
    return {Resting().Left, ScreenBottom};
}

int CornerSlide::StepIn(int top, bool* finished) const
{
    const int next = top - Step;
    const int target = Resting().Top;
    // Only once the step has gone past the resting place does it snap there.
    *finished = target > next;
    return *finished ? target : next;
}

bool CornerSlide::SlideOutNeeded(int top) const
{
    return ScreenBottom > top;
}

int CornerSlide::StepOut(int top, bool* finished) const
{
    const int next = top + Step;
    *finished = ScreenBottom <= next;
    return next;
}
