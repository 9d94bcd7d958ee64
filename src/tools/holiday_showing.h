#pragma once

#include "platform/clock.h"
#include "settings/app_settings.h"

// When the world holidays window opens by itself and what the tray command
// does. The check timer decides once per calendar day whether to offer the
// window (TickResult::OfferWorldHolidays: the day differs from
// BirthdayCheckMonth/BirthdayCheckDay and ShowHistory is on); the day is kept
// in the settings, so a restart on the same day does not offer it again.

// The tick's offer is taken when today has entries and the window is not
// already up.
bool ShowWorldHolidaysAtTick(bool offered, int holidayCount, bool windowVisible);

// The tray command "Today Holidays" (and its hot key).
enum class TodayHolidaysAction {
    ShowWindow,       // load succeeded with entries, window not up
    BringToFront,     // window already up: it shows the entries just loaded
    ReportNoHolidays, // entry 85 in the Information box, without Cancel
    Nothing,          // no entries and the Information box is already up
};

TodayHolidaysAction TodayHolidaysCommand(int holidayCount, bool windowVisible, bool informationBoxShown);

// Showing the window marks today as done, so the automatic showing does not
// come again today, also after a restart once the settings are written.
void MarkWorldHolidaysShown(AppSettings& settings, const ClockReading& today);
