/*
 * Pads a single-digit number with a leading zero for time and date fields.
 */
#include "scheduler/two_digits.h"

std::string TwoDigits(int number)
{
    if (number >= 0 && number < 10)
        return "0" + std::to_string(number);
    return std::to_string(number);
}
