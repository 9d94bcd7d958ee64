#pragma once

#include "platform/clock.h"
#include "scheduler/alert_orders.h"
#include "scheduler/due_checks.h"
#include "scheduler/file_exists.h"
#include "scheduler/minute_stamp.h"
#include "scheduler/player_loads.h"
#include "settings/app_settings.h"
#include "settings/language_table.h"
#include "store/records.h"

#include <optional>
#include <string>
#include <vector>

// Items whose moment passed while nobody was watching, and the one-time
// reminders among them. At start-up those leave their list at once, whatever
// the user answers; while running, only once the user has answered.
struct PassedCollection {
    std::vector<Gone> Items;
    // The passed reminders, by value, in list order: DeleteReminds removes
    // exactly these, however the list has changed meanwhile.
    std::vector<Remind> RemindsToDelete;

    bool operator==(const PassedCollection&) const = default;
};

Gone GoneFrom(const Remind& item);
Gone GoneFrom(const Everyday& item);
Gone GoneFrom(const Birthday& item);

// At start-up, "now" to the minute:
// - every reminder earlier than now (one due this very minute fires at the
//   first tick instead);
// - every weekly item flagged for today whose time of day lies strictly
//   between the last minute the previous run handled (LastCheckHour and
//   LastCheckMinute; the date of that run is not known) and now;
// - every birthday or holiday whose month and day lie strictly between the
//   day of the last birthday check (BirthdayCheckMonth, BirthdayCheckDay) and
//   today, without wrapping over the turn of the year.
PassedCollection CollectPassedItems(const DueLists& lists, const ClockReading& now,
                                    const AppSettings& settings);

// While running, after minutes were missed (the computer slept, or the clock
// was set forward): the items whose moment lay strictly after lastHandled and
// strictly before now, by the same kinds of rules but with the full dates,
// so a gap over midnight or the turn of the year loses nothing. A weekly item
// or a birthday that occurred more than once in a long gap is listed once.
PassedCollection CollectMissedItems(const DueLists& lists, MinuteStamp lastHandled,
                                    const ClockReading& now);

// The offered reminders whose moment is still before answeredAt, the moment
// the user answered the offer, in the order given. The caller deletes them by
// value (DeleteReminds); a reminder the clock has come back in front of stays.
std::vector<Remind> RemindsStillPassed(std::span<const Remind> offered, const ClockReading& answeredAt);

// The question that offers the passed items: entry 83, a line break, entry 84.
std::string PassedItemsQuestion(const LanguageTable& table);

// What "Show Item" of the passed-items window does for one row: the alert to
// show (a reminder without its date, a birthday with the texts of the day
// itself) and the sound to play, the item's own or, for birthdays and
// holidays, birthdaySound. Nothing for a record of no known kind.
struct ShowItemOrder {
    AlertOrder Alert;
    std::optional<SoundOrder> Sound;

    bool operator==(const ShowItemOrder&) const = default;
};
std::optional<ShowItemOrder> ShowPassedItem(const Gone& item, const std::string& birthdaySound,
                                            int currentYear, const FileExistsFn& exists);
