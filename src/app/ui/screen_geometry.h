#pragma once

#include "app/work_area.h"

// The primary screen's work area and full height, as the window manager
// reports them now (panels may have moved since the last reading).
WorkArea ReadWorkArea();
int ScreenHeight();
