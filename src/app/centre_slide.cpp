#include "app/centre_slide.h"

WindowPoint CentreSlide::Resting() const
{
    return {(Area.Right - Width) / 2 + StopMargin, (Area.Bottom - Height) / 2 + StopMargin};
}

WindowPoint CentreSlide::Start() const
{
    return {Area.Right, Area.Bottom};
}

WindowPoint CentreSlide::Step(WindowPoint from, bool* finished) const
{
    const int up = (Area.Bottom - (Area.Bottom - Height) / 2) / 15;
    const int left = (Area.Right - (Area.Right - Width) / 2) / 15;
    const WindowPoint next{from.Left - left, from.Top - up};
    // The halves are compared as real numbers, so an odd size stops half a pixel earlier.
    const double topStop = (Area.Bottom - Height) / 2.0 + StopMargin;
    const double leftStop = (Area.Right - Width) / 2.0 + StopMargin;
    *finished = next.Top <= topStop || next.Left <= leftStop
        || (up <= 0 && left <= 0); // a degenerate area would never arrive
    return next;
}
