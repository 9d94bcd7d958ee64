// The calendar rules: the desktop calendar's layout, redrawn on every change
// of date and setting; the year calendar's 365 days; the month calendar's 38
// cells from 10,000 items of each kind, rebuilt after every list change while
// it shows. Goal: each well under 1 ms, so painting is all the windows spend.

#include "calendar/desktop_calendar.h"
#include "calendar/month_calendar.h"
#include "calendar/year_calendar.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kItems = 10000;
constexpr CalendarDate kToday{2026, 3, 15};

void BM_LayDesktopCalendar(benchmark::State& state)
{
    const AppSettings settings = FirstStartSettings("/opt/chimewell/", 12, 0);
    const LanguageTable table = LanguageTable::BuiltInEnglish();
    for (auto _ : state)
        benchmark::DoNotOptimize(LayDesktopCalendar(settings, table, kToday));
}
BENCHMARK(BM_LayDesktopCalendar);

void BM_LayYearCalendar(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LayYearCalendar(2026, kToday));
}
BENCHMARK(BM_LayYearCalendar);

void BM_LayMonthCalendar(benchmark::State& state)
{
    std::vector<Remind> reminds;
    std::vector<Everyday> everydays;
    std::vector<Birthday> birthdays;
    for (int i = 0; i < kItems; ++i) {
        reminds.push_back(Remind{2026 + i % 3, 1 + i % 12, 1 + i % 31, 9, 0, "", "r", ""});
        Everyday e;
        e.Monday = i % 2;
        e.Friday = 1;
        everydays.push_back(e);
        birthdays.push_back(Birthday{1950 + i % 60, 1 + i % 12, 1 + i % 31, "", "b"});
    }
    const LanguageTable table = LanguageTable::BuiltInEnglish();
    for (auto _ : state)
        benchmark::DoNotOptimize(LayMonthCalendar({2026, 3}, kToday, reminds, everydays, birthdays, table));
}
BENCHMARK(BM_LayMonthCalendar);

} // namespace
