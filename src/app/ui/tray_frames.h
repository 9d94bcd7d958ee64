#pragma once

#include <QIcon>

// The tray icon's two 16 by 16 frames: a bell at rest (frame 0, also the icon
// between alerts) and a ringing bell. They alternate while alerts are open.
inline constexpr int TrayFrameCount = 2;

QIcon TrayFrame(int frame);
