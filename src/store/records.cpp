/*
 * Maps a weekday number to the matching flag field, so callers can test days by number.
 */
#include "store/records.h"

int Everyday::DayFlag(int dayOfWeek) const
{
    switch (dayOfWeek) {
    case 1: return Sunday;
    case 2: return Monday;
    case 3: return Tuesday;
    case 4: return Wednesday;
    case 5: return Thursday;
    case 6: return Friday;
    case 7: return Saturday;
    default: return 0;
    }
}
