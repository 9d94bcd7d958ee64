#pragma once

#include "store/file_error.h"

class QWidget;

// A list file that could not be rewritten. The change stays in the list and
// the next change writes the file again.
void ReportWriteError(QWidget* parent, const char* fileName, const FileError& error);
