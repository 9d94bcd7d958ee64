#pragma once

#include "store/file_error.h"

#include <string>

// Makes the data folder ready at start-up: creates dataFolder + "dat" if it
// is missing (one level only), then creates each missing file of "Str.cw",
// "Wallpaper.cw", "dat/Remind.cw", "dat/Everyday.cw" and "dat/Birthday.cw"
// empty. An existing file is never touched. Stops at the first error.
// dataFolder ends with '/'.
FileError PrepareDataFiles(const std::string& dataFolder);
