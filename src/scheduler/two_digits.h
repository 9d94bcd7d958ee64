#pragma once

#include <string>

// A two-digit field of a time or date: 7 becomes "07". Numbers from a
// hand-edited file that do not fit (125, -3) are written as they are.
std::string TwoDigits(int number);
