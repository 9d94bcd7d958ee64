#pragma once

// The desktop work area (the screen less panels and docks), in screen
// coordinates. Right and Bottom are one past the last pixel.
struct WorkArea {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

struct WindowPoint {
    int Left = 0;
    int Top = 0;

    bool operator==(const WindowPoint&) const = default;
};
