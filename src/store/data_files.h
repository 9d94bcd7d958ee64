#pragma once

#include "store/file_error.h"

#include <string>

// Makes the data folder ready at start-up: creates dataFolder + "dat" if it
// is missing (one level only), then creates each missing file of "Str.cw",
// "Wallpaper.cw", "dat/Remind.cw", "dat/Everyday.cw" and "dat/Birthday.cw"
// empty. An existing file is never touched. Stops at the first error.
// Then clears what interrupted saves left behind (RemoveStaleTemporaries).
// dataFolder ends with '/'.
FileError PrepareDataFiles(const std::string& dataFolder);

// Removes, from dataFolder and its "dat" folder, the temporary files of our
// own naming ("<name>.tmp-<pid>-<n>", see WriteFileAtomically) whose writer is
// no longer running: a save killed half-way leaves its temporary file for
// good. Only regular files of that exact form go; files of a running process
// (this one included), the item files and every .bak stay. Best effort: a
// file that cannot be removed is left. Returns how many were removed.
int RemoveStaleTemporaries(const std::string& dataFolder);
