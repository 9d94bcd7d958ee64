// Building the rows of each item list for 10,000 items, as a list window's
// refill does before handing them to its model. Goal: under 50 ms per list
// (the model's own fill is measured with the windows).

#include "editors/birthday_list_rules.h"
#include "editors/everyday_list_rules.h"
#include "editors/remind_list_rules.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kItems = 10000;

// snprintf cuts text longer than 79 characters. Every pattern used here stays far below that.
std::string Numbered(const char* pattern, int n)
{
    char text[80];
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}

std::vector<Remind> MakeReminds()
{
    std::vector<Remind> items;
    // Reserving first keeps the vector from reallocating while the 10,000 items are built.
    items.reserve(kItems);
    for (int i = 0; i < kItems; ++i) {
        const int minutes = i * 97;
        // Day and month stay in range: the day is 1 to 28 and the month 1 to 12. For i = 100,
        // minutes is 9700, which gives 2026-01-07 17:40. The last item, i = 9999, falls in 2027.
        items.push_back(Remind{2026 + minutes / (60 * 24 * 365), 1 + minutes / (60 * 24 * 28) % 12,
                               1 + minutes / (60 * 24) % 28, minutes / 60 % 24, minutes % 60,
                               Numbered("/home/anna/sound/bell%05d.wav", i), Numbered("Call the office %04d", i),
                               Numbered("Bring the signed forms and card no. %04d", i)});
    }
    return items;
}

std::vector<Everyday> MakeEverydays()
{
    std::vector<Everyday> items;
    items.reserve(kItems);
    for (int i = 0; i < kItems; ++i)
        items.push_back(Everyday{i % 2, 1, 0, 1, 0, 1, i % 3 == 0, i / 60 % 24, i % 60,
                                 Numbered("/opt/cw/sound/Bell%d.wav", i % 7), Numbered("Take the pills %05d", i)});
    return items;
}

std::vector<Birthday> MakeBirthdays()
{
    std::vector<Birthday> items;
    items.reserve(kItems);
    for (int i = 0; i < kItems; ++i)
        items.push_back(Birthday{i % 5 == 0 ? Birthday::HolidayYear : 1940 + i % 80, 1 + i / 834 % 12,
                                 1 + i % 28, Numbered("/home/anna/Pictures/friend%05d.jpeg", i),
                                 Numbered("Friend number %05d", i)});
    return items;
}

// Built once at namespace scope and shared by every benchmark, so the table's construction is
// never timed.
const LanguageTable English = LanguageTable::BuiltInEnglish();

void BM_FillRemindRows(benchmark::State& state)
{
    const std::vector<Remind> items = MakeReminds();
    for (auto _ : state)
        benchmark::DoNotOptimize(FillRemindRows(items, English, std::nullopt, 0));
    // Reports items per second, so a list of a different size can be compared.
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_FillRemindRows)->Unit(benchmark::kMillisecond);

// The chosen-date filter still reads every item.
void BM_FillRemindRowsChosenDate(benchmark::State& state)
{
    const std::vector<Remind> items = MakeReminds();
    // The date of the middle item, so the filter has real matches while still scanning all 10,000
    // items.
    const CalendarDate day{items[kItems / 2].Year, items[kItems / 2].Month, items[kItems / 2].Day};
    for (auto _ : state)
        benchmark::DoNotOptimize(FillRemindRows(items, English, day, 0));
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_FillRemindRowsChosenDate)->Unit(benchmark::kMillisecond);

void BM_FillEverydayRows(benchmark::State& state)
{
    const std::vector<Everyday> items = MakeEverydays();
    for (auto _ : state)
        benchmark::DoNotOptimize(FillEverydayRows(items, 0));
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_FillEverydayRows)->Unit(benchmark::kMillisecond);

void BM_FillBirthdayRows(benchmark::State& state)
{
    const std::vector<Birthday> items = MakeBirthdays();
    for (auto _ : state)
        benchmark::DoNotOptimize(FillBirthdayRows(items, English, std::nullopt, 2026, 0));
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_FillBirthdayRows)->Unit(benchmark::kMillisecond);

} // namespace
