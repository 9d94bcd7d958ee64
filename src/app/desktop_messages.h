#pragma once

// Language entries of the program's place on the desktop.
inline constexpr int StartAtLoginEntry = 185;  // the Settings window's "Start when I log in"
inline constexpr int NoTrayEntry = 186;        // no notification area: what is missing, what still works
inline constexpr int NoHelpViewerEntry = 187;  // "Help Topics" found nothing to open the page
