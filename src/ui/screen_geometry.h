#pragma once

#include "app/work_area.h"

// The primary screen's work area and lower edge (one past its last row: where
// slides start and end), as the window manager reports them now; panels may
// have moved since the last reading.
WorkArea ReadWorkArea();
int ScreenBottom();
