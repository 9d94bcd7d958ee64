// The check timer over whatever the readers make of any bytes: a settings
// record and the three item files, a start-up collection, then ticks with
// the clock moving forward, back and across gaps, and every text built from
// the alerts and the passed items. Sanitizers turn any fault into a finding.
#include "platform/fake_clock.h"
#include "scheduler/alert_texts.h"
#include "scheduler/check_timer.h"
#include "scheduler/passed_grid.h"
#include "scheduler/passed_items.h"
#include "settings/settings_record.h"
#include "store/item_file_format.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Builds each alert's texts by its variant kind and drops them, so any fault shows up while they
// are built.
void ShowTexts(const std::vector<AlertOrder>& alerts, const LanguageTable& table)
{
    for (const AlertOrder& a : alerts) {
        if (const auto* b = std::get_if<BirthdayAlertOrder>(&a))
            BirthdayAlertTexts(*b, table);
        else if (const auto* r = std::get_if<RemindAlertOrder>(&a))
            RemindAlertTexts(*r, table);
        else if (const auto* e = std::get_if<EverydayAlertOrder>(&a))
            EverydayAlertTexts(*e, table);
    }
}

// Fills the passed grid, then shows each item with a fixed sound path and a callback that always
// answers true, so no file has to exist.
void ShowPassed(const std::vector<Gone>& items, const LanguageTable& table, int year)
{
    FillPassedGrid(items, table);
    for (const Gone& g : items)
        ShowPassedItem(g, "/prog/sound/b.wav", year, [](const std::string&) { return true; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    // Static, so it is built once per process and shared by every input.
    static const LanguageTable english = LanguageTable::BuiltInEnglish();

    AppSettings settings;
    // At most one record's worth of bytes goes to the settings decoder, and fewer when the input
    // runs short.
    DecodeSettingsRecord(in.ConsumeBytesAsString(SettingsRecordSize), settings);
    std::vector<Remind> reminds;
    std::vector<Everyday> everydays;
    std::vector<Birthday> birthdays;
    // Each item file takes a random-length slice of at most 4096 bytes, in this order.
    ParseItems(in.ConsumeRandomLengthString(4096), "Remind.cw", reminds);
    ParseItems(in.ConsumeRandomLengthString(4096), "Everyday.cw", everydays);
    ParseItems(in.ConsumeRandomLengthString(4096), "Birthday.cw", birthdays);

    // Any second from 1971 to about 2100.
    FakeClock clock{1971, 1, 1};
    // The upper bound is 130 × 365 × 86400 = 4,099,680,000 seconds, which is past the 32-bit int
    // range, hence long long.
    clock.AdvanceSeconds(in.ConsumeIntegralInRange<long long>(0, 130LL * 365 * 86400));

    // The start-up collection runs once before the timer exists, and the reminds it marks are
    // removed so that no tick sees them again.
    const PassedCollection atStart = CollectPassedItems(DueLists{reminds, everydays, birthdays}, clock.Now(), settings);
    ShowPassed(atStart.Items, english, clock.Now().Year);
    for (const Remind& r : atStart.RemindsToDelete)
        std::erase(reminds, r);

    // The timer starts from the state after this collection, so the first tick carries on from it.
    CheckTimer timer{"/prog/", [](const std::string&) { return true; }, CheckStateAfterCollecting(clock.Now())};
    // An input gets at most 64 ticks.
    for (int step = 0; step < 64; ++step) {
        const TickResult r = timer.Tick(clock.Now(), DueLists{reminds, everydays, birthdays}, settings);
        ShowTexts(r.Alerts, english);
        ShowPassed(r.PassedItems, english, clock.Now().Year);
        for (const Remind& gone : r.RemindsToDelete)
            std::erase(reminds, gone);
        // The loop stops once the input is used up, always after at least one tick.
        if (in.remaining_bytes() == 0)
            break;
        // A consumed flag decides whether the offer is answered at this step, and the reminds it
        // returns leave the list like tick deletions.
        if (in.ConsumeBool()) {
            for (const Remind& gone : timer.OfferAnswered(clock.Now()))
                std::erase(reminds, gone);
        }
        // Cases 0 and 3 step 2 and 60 seconds. Case 1 moves up to two days either way, and case 2
        // up to 400 days either way, which is enough to cross a year end.
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: clock.AdvanceSeconds(2); break;
        case 1: clock.AdvanceSeconds(in.ConsumeIntegralInRange<long long>(-2 * 86400, 2 * 86400)); break;
        case 2: clock.AdvanceSeconds(in.ConsumeIntegralInRange<long long>(-400LL * 86400, 400LL * 86400)); break;
        default: clock.AdvanceSeconds(60); break;
        }
    }
    return 0;
}
