#pragma once

#include "platform/clock.h"
#include "scheduler/alert_orders.h"
#include "scheduler/due_checks.h"
#include "scheduler/file_exists.h"
#include "scheduler/handled_moments.h"
#include "scheduler/minute_stamp.h"
#include "scheduler/player_loads.h"
#include "settings/app_settings.h"
#include "store/records.h"

#include <optional>
#include <string>
#include <vector>

// What the check timer remembers between ticks. LastDay and LastMinute start
// at 100, so the first tick always does the minute work, and the date work
// unless the date matches.
struct CheckState {
    int LastYear = 0;
    int LastMonth = 0;
    int LastDay = 100;
    int LastHour = 0;
    int LastMinute = 100;
    // The desktop calendar was just drawn by start-up: the first date change
    // does not draw it again.
    bool SkipCalendarRedraw = true;

    // The minute whose work was done last; none before the first tick. The
    // minute work runs whenever the clock shows another minute, also when the
    // minute's number happens to be the same an hour later.
    std::optional<MinuteStamp> LastHandledMinute;
    // The wall-clock minutes already handled and the dates already checked
    // for birthdays. A minute among them is a repeat (the clock was set back):
    // what fired then stays quiet. A clock that moves on from the last
    // handled minute past minutes it never showed has missed those.
    HandledMoments Handled;
    // Reminders offered as missed and not yet answered. They stay in the list
    // until the user answers (OfferAnswered), and are not offered again meanwhile.
    std::vector<Remind> OfferedReminds;
};

// The state for the first tick after CollectPassedItems ran at collectedAt:
// the minute before it counts as handled (what lay before was collected), so
// a minute that turns between the collection and the first tick is caught as
// missed instead of lost.
CheckState CheckStateAfterCollecting(const ClockReading& collectedAt);

// The span of minutes a tick found missed, first and last, both included.
struct MissedMinutes {
    ClockReading First;
    ClockReading Last;
};

// Everything one tick asks of the windows and the player. Carried out in this
// order: redraw and refresh the calendars, world holidays, open the alerts,
// play Sound, DeleteReminds(RemindsToDelete), then anything that may ask or
// wait (file errors, the passed-items question, the shutdown countdown), so
// that nothing modal holds up an alert or a deletion. A nested tick during a
// modal window is safe: this tick's state is already stored.
struct TickResult {
    // Date work: the date differs from the last one seen.
    bool DateChanged = false;
    bool RedrawDesktopCalendar = false;
    std::optional<int> RefreshYearCalendar; // the year to show; set on every date change
    bool BirthdayCheckRan = false;
    // The birthday check ran with ShowHistory on: show today's world holidays
    // if there are any for today and their window is not already showing.
    bool OfferWorldHolidays = false;

    // Minute work: the clock shows a minute not handled yet.
    bool MinuteChanged = false;
    int Hour = 0;   // that minute, for the scheduled-shutdown countdown
    int Minute = 0;
    // The clock was set back and this wall-clock minute had its turn before:
    // weekly items and the talking clock stay quiet (one-time reminders still
    // fire, since a fired one is gone).
    bool RepeatedMinute = false;
    std::optional<int> SpokenHour; // the talking clock announces this hour

    // The alerts to open, each with StartAlertCycling(): birthdays of the
    // date change first, then reminders, then weekly items, each in list order.
    std::vector<AlertOrder> Alerts;
    // What the shared player plays once the alerts are up: the last file
    // loaded: the birthday sound, the hour's voice, then the reminders' and the
    // weekly items' sounds, each replacing the one before.
    std::optional<SoundOrder> Sound;
    // The fired reminders; give them to DeleteReminds.
    std::vector<Remind> RemindsToDelete;

    // Minutes were missed (the computer slept or the clock jumped forward):
    // what fell due in them, to be offered like the passed items at start-up.
    std::optional<MissedMinutes> Missed;
    std::vector<Gone> PassedItems;
    // The reminders among PassedItems. They are not deleted now: a clock that
    // jumped forward by mistake and came back would take future reminders
    // with it. They go when the user answers the offer (OfferAnswered).
    std::vector<Remind> OfferedReminds;
};

// The check timer's tick as plain code: given one reading of the clock, the
// item lists and the settings, it updates its state and the settings fields
// it keeps (BirthdayCheckMonth, BirthdayCheckDay, LastCheckHour,
// LastCheckMinute) and returns what to do. It touches no window, file or
// player, so nothing the caller does with the result can stop the rules.
class CheckTimer {
public:
    // programFolder ends with '/'; exists tells which sound and voice files are there.
    explicit CheckTimer(std::string programFolder, FileExistsFn exists = IsExistingFile,
                        CheckState state = {});

    TickResult Tick(const ClockReading& now, const DueLists& lists, AppSettings& settings);

    // The user answered the offer of passed items (Ok or Cancel) at
    // answeredAt: the reminders offered since the last answer whose moment is
    // still before answeredAt, for DeleteReminds. The others stay in the list
    // and fire when due. Forgets what was offered.
    std::vector<Remind> OfferAnswered(const ClockReading& answeredAt);

    CheckState State;

private:
    // How a tick's minute stands to the minutes already covered.
    struct MinuteStanding {
        bool Repeated = false;
        std::optional<MinuteStamp> MissedAfter; // the minutes after this one, up to now, were missed
    };

    MinuteStanding Stand(MinuteStamp now) const;
    void MinuteWork(const ClockReading& now, MinuteStamp stamp, const MinuteStanding& standing,
                    const DueLists& lists, AppSettings& settings, PlayerLoads& player,
                    TickResult& result);

    std::string programFolder_;
    FileExistsFn exists_;
};
