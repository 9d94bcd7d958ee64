/*
 * Builds the text of the passed-items grid and sizes it. Each Gone record becomes a row of
 * language-table words, a day.month and/or hour:minute moment, and the title.
 */
#include "scheduler/passed_grid.h"

#include "scheduler/two_digits.h"

namespace {

constexpr int GridLineWidth = 1;
constexpr int RowsWithoutScrolling = 13;

std::string FourDigits(int year)
{
    std::string digits = std::to_string(year);
    // Non-negative years are padded to four digits, so 970 gives "0970". A negative year keeps its
    // sign and is not padded.
    if (year >= 0 && digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    return digits;
}

} // namespace

PassedGridRow PassedGridHeadings(const LanguageTable& table)
{
    return {table.Entry(221), table.Entry(222), table.Entry(223)};
}

PassedGridRow PassedGridRowFor(const Gone& item, const LanguageTable& table)
{
    const std::string dayMonth = TwoDigits(item.Day) + "." + TwoDigits(item.Month);
    const std::string time = TwoDigits(item.Hour) + ":" + TwoDigits(item.Minute);
    switch (item.Kind) {
    case Gone::KindRemind:
        return {table.Entry(88), dayMonth + "   " + time, item.Title};
    case Gone::KindEveryday:
        return {table.Entry(89), time, item.Title};
    case Gone::KindBirthday:
        // A holiday holds HolidayYear instead of a real year, so its row shows only day and month.
        if (item.Year == Birthday::HolidayYear)
            return {table.Entry(57), dayMonth, item.Title};
        return {table.Entry(56), dayMonth + "." + FourDigits(item.Year), item.Title};
    default:
        return {};
    }
}

std::vector<PassedGridRow> FillPassedGrid(std::span<const Gone> items, const LanguageTable& table)
{
    if (items.empty())
        return {PassedGridRow{}};
    std::vector<PassedGridRow> rows;
    rows.reserve(items.size());
    for (const Gone& item : items)
        rows.push_back(PassedGridRowFor(item, table));
    return rows;
}

int PassedGridHeight(int rowCount)
{
    if (rowCount > RowsWithoutScrolling)
        return PassedGridMaxHeight;
    // Each row takes its height plus one grid line, plus 3 overall. Five rows give 21 × 5 + 3 =
    // 108, and thirteen give 276, which equals PassedGridMaxHeight.
    return (PassedGridRowHeight + GridLineWidth) * rowCount + 3;
}
