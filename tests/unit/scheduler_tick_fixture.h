/*
 * Shared fixture for check-timer tests. It owns the item lists, the settings, a fake clock, a set
 * of existing files and a CheckTimer built over them. Tick hands the current lists and clock time
 * to the timer. RunFor repeats this every two seconds and removes fired reminders between ticks,
 * as the caller does. The helpers build reminders and daily items and flatten alerts into titles
 * for comparison.
 */
#pragma once

#include "platform/fake_clock.h"
#include "scheduler/check_timer.h"
#include "settings/app_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <variant>
#include <vector>

// A check timer over lists the test fills, a fake clock and a program folder
// "/prog/" in which exactly the files of `files` exist.
class SchedulerTick : public ::testing::Test {
protected:
    static constexpr const char* Folder = "/prog/";
    static inline const std::string Bell = "/prog/sound/Bell.wav";
    static inline const std::string Horn = "/prog/sound/Horn.wav";
    static inline const std::string Applause = "/prog/sound/Applause.wav";
    static inline const std::string Missing = "/home/u/deleted.mp3"; // never exists

    SchedulerTick()
    {
        // Birthdays start unchecked and talking starts off, so tests see only what they enable.
        // The talk hours run from 8 to 22.
        settings.BirthdayCheckMonth = BirthdayNeverChecked;
        settings.BirthdayCheckDay = BirthdayNeverChecked;
        settings.BirthdaySound = Applause;
        settings.Talk = false;
        settings.TalkFrom = 8;
        settings.TalkTo = 22;
        // Makes all 24 voice files, 00.wav to 23.wav, exist. Hours below 10 get a leading zero.
        for (int hour = 0; hour < 24; ++hour)
            files.insert(std::string(Folder) + "voice/" + (hour < 10 ? "0" : "") + std::to_string(hour) + ".wav");
    }

    TickResult Tick() { return timer.Tick(clock.Now(), DueLists{reminds, everydays, birthdays}, settings); }

    // Ticks every two seconds for the given number of seconds and returns every
    // alert raised, deleting fired reminders as the caller does.
    std::vector<AlertOrder> RunFor(int seconds)
    {
        std::vector<AlertOrder> alerts;
        for (int t = 0; t < seconds; t += 2) {
            TickResult r = Tick();
            alerts.insert(alerts.end(), r.Alerts.begin(), r.Alerts.end());
            // Mirrors what the caller does with RemindsToDelete before the next tick.
            Delete(r.RemindsToDelete);
            clock.AdvanceSeconds(2);
        }
        return alerts;
    }

    void Delete(const std::vector<Remind>& gone)
    {
        // Each entry removes only the first equal reminder, so two listed twins remove two copies
        // and one listed twin removes one.
        for (const Remind& r : gone) {
            const auto found = std::find(reminds.begin(), reminds.end(), r);
            if (found != reminds.end())
                reminds.erase(found);
        }
    }

    // Tuesday 14 March 2006, 09:04:55.
    FakeClock clock{2006, 3, 14, 9, 4, 55};
    AppSettings settings;
    std::vector<Remind> reminds;
    std::vector<Everyday> everydays;
    std::vector<Birthday> birthdays;
    std::set<std::string> files{Bell, Horn, Applause};
    // The lambda reads files at each call, so a test may add or remove files after the timer is
    // built.
    CheckTimer timer{Folder, [this](const std::string& path) { return files.count(path) > 0; }};
};

// Prefixes each title with its kind, so lists of mixed alerts compare as plain strings. A birthday
// alert reads "eve" when its DayBefore flag is set.
inline std::vector<std::string> AlertTitles(const std::vector<AlertOrder>& alerts)
{
    std::vector<std::string> titles;
    for (const AlertOrder& a : alerts) {
        if (const auto* r = std::get_if<RemindAlertOrder>(&a))
            titles.push_back("remind " + r->Item.Title);
        else if (const auto* e = std::get_if<EverydayAlertOrder>(&a))
            titles.push_back("daily " + e->Item.Title);
        else if (const auto* b = std::get_if<BirthdayAlertOrder>(&a))
            titles.push_back((b->DayBefore ? "eve " : "birthday ") + b->Item.Name);
    }
    return titles;
}

inline Remind RemindAt(int year, int month, int day, int hour, int minute, const std::string& title,
                       const std::string& sound = "")
{
    // The details are derived from the title, so tests can check them without spelling them out.
    return Remind{year, month, day, hour, minute, sound, title, "details of " + title};
}

// flags: the seven day flags, Sunday first.
inline Everyday DailyAt(std::array<int, 7> flags, int hour, int minute, const std::string& title,
                        const std::string& sound = "")
{
    return Everyday{flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], flags[6],
                    hour,     minute,   sound,    title};
}
// All seven flags are set, so the item is due on every day of the week.
inline constexpr std::array<int, 7> EveryDay = {1, 1, 1, 1, 1, 1, 1};
