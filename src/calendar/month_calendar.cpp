/*
 * Builds the data of the month calendar window and answers its pixel questions without any widget.
 * LayMonthCalendar fills a MonthCalendar from the shown month, today and the three item lists.
 * MonthCellX/Y, MonthMarkerPlace and MonthMarkerAt turn cells and markers into window pixels and
 * back. MonthCellDate and MonthCellFromName map a cell back to its date, or read it out of a
 * marker name. Every later query reads the returned MonthCalendar, so its FirstCell and Visible
 * flags must come from the same LayMonthCalendar call.
 */
#include "calendar/month_calendar.h"

#include "settings/language_captions.h"

namespace {

// Entry numbers in the language table for the hints of the three marker kinds.
constexpr int RemindHintEntry = 118;
constexpr int EverydayHintEntry = 126;
constexpr int BirthdayHintEntry = 127;

// The cell of day d, or nullptr when the month has no such day.
MonthCell* CellOfDay(MonthCalendar& calendar, int day)
{
    // This month-length check is why an item on a day the month lacks, such as 31 April, marks
    // nothing.
    if (day < 1 || day > DaysInMonth(calendar.Shown.Year, calendar.Shown.Month))
        return nullptr;
    // Day d sits in cell d + FirstCell - 1, which is stored one lower in Cells. With FirstCell 7,
    // day 31 lands in cell 37, that is Cells[36].
    return &calendar.Cells[day + calendar.FirstCell - 2];
}

} // namespace

int MonthCellX(int cell)
{
    // The column is (cell - 1) % 7 times the pitch. Cell 10 is in column 2, so it stands at x = 24
    // + 64 * 2 = 152.
    return MonthGridLeft + MonthCellPitch * ((cell - 1) % 7);
}

int MonthCellY(int cell)
{
    // The row is (cell - 1) / 7. Cell 10 is in row 1, so it stands at y = 80 + 64 = 144.
    return MonthGridTop + MonthCellPitch * ((cell - 1) / 7);
}

MonthCalendar LayMonthCalendar(CalendarMonth shown, const CalendarDate& today,
                               const std::vector<Remind>& reminds,
                               const std::vector<Everyday>& everydays,
                               const std::vector<Birthday>& birthdays, const LanguageTable& table)
{
    MonthCalendar calendar;
    calendar.Shown = shown;
    calendar.MonthLabel = MonthNameCapitals(table, shown.Month);
    calendar.YearLabel = CalendarYearText(shown.Year);
    calendar.Caption = MonthCalendarCaption(table, shown);
    calendar.EverydayHint = table.Entry(EverydayHintEntry);
    calendar.RemindHint = table.Entry(RemindHintEntry);
    calendar.BirthdayHint = table.Entry(BirthdayHintEntry);

    // A month that has no dates (a year outside 1..9999 included) shows no cells.
    const int firstCell = CalendarYearInRange(shown.Year) ? DayOfWeek({shown.Year, shown.Month, 1}) : 0;
    // Returning here leaves FirstCell at 1 and every cell hidden, so MonthCellDate and
    // MonthMarkerAt then find nothing.
    if (firstCell == 0)
        return calendar;
    calendar.FirstCell = firstCell;
    const int days = DaysInMonth(shown.Year, shown.Month);
    for (int d = 1; d <= days; ++d) {
        // d stays within 1..days, so CellOfDay cannot return nullptr here.
        MonthCell& cell = *CellOfDay(calendar, d);
        cell.Visible = true;
        cell.Day = d;
    }

    for (const Remind& r : reminds) {
        // Reminders must match both year and month. Birthdays below match on month only, so they
        // recur every year.
        if (r.Year != shown.Year || r.Month != shown.Month)
            continue;
        if (MonthCell* cell = CellOfDay(calendar, r.Day)) {
            cell->RemindMarker = true;
            cell->NumberColor = MonthNumberRed;
        }
    }

    for (const Everyday& e : everydays) {
        for (int weekday = 1; weekday <= 7; ++weekday) {
            if (e.DayFlag(weekday) != 1)
                continue;
            // Cells weekday, weekday + 7 and so on all lie in that weekday's column. Hidden cells,
            // before the 1st or after the last day, are skipped. Only a DayFlag of exactly 1
            // counts.
            for (int c = weekday; c <= MonthCellCount; c += 7) {
                MonthCell& cell = calendar.Cells[c - 1];
                if (!cell.Visible)
                    continue;
                cell.EverydayMarker = true;
                cell.NumberColor = MonthNumberRed;
            }
        }
    }

    for (const Birthday& b : birthdays) {
        if (b.Month != shown.Month)
            continue;
        if (MonthCell* cell = CellOfDay(calendar, b.Day)) {
            cell->BirthdayMarker = true;
            cell->NumberColor = MonthNumberRed;
        }
    }

    // This runs last, so today's white number replaces the red that any marker above has set.
    if (today.Year == shown.Year && today.Month == shown.Month)
        if (MonthCell* cell = CellOfDay(calendar, today.Day))
            cell->NumberColor = MonthNumberWhite;
    return calendar;
}

std::optional<CalendarDate> MonthCellDate(const MonthCalendar& calendar, int cell)
{
    if (cell < 1 || cell > MonthCellCount || !calendar.Cell(cell).Visible)
        return std::nullopt;
    // This is the inverse of CellOfDay. With FirstCell 4, cell 10 gives day 10 - 4 + 1 = 7.
    return CalendarDate{calendar.Shown.Year, calendar.Shown.Month, cell - calendar.FirstCell + 1};
}

MarkerPlace MonthMarkerPlace(MonthMarker marker)
{
    switch (marker) {
    case MonthMarker::Everyday:
        return {7, 7};
    case MonthMarker::Remind:
        return {7, 35};
    case MonthMarker::Birthday:
        return {35, 35};
    }
    // Reached only for a value outside the enum, and gives (0, 0).
    return {};
}

std::optional<MarkerHit> MonthMarkerAt(const MonthCalendar& calendar, int x, int y)
{
    // Worked example: x 162 and y 184 give grid offsets 138 and 104, so column 2, row 1 and cell
    // 10. Inside that cell the point is at (10, 40), which falls within the remind marker at (7,
    // 35), 16 pixels square.
    const int gridX = x - MonthGridLeft;
    const int gridY = y - MonthGridTop;
    if (gridX < 0 || gridY < 0)
        return std::nullopt;
    const int column = gridX / MonthCellPitch;
    const int row = gridY / MonthCellPitch;
    // Points right of the seventh column are outside the grid; rows are bounded by the cell-count
    // check below. Offsets 57..63 fall in the gap between cells, where no marker reaches, since
    // markers end by 51.
    if (column > 6)
        return std::nullopt;
    const int cell = row * 7 + column + 1;
    if (cell > MonthCellCount)
        return std::nullopt;
    const MonthCell& shown = calendar.Cell(cell);
    if (!shown.Visible)
        return std::nullopt;
    const int inX = gridX - column * MonthCellPitch;
    const int inY = gridY - row * MonthCellPitch;
    const std::pair<MonthMarker, bool> markers[] = {{MonthMarker::Everyday, shown.EverydayMarker},
                                                    {MonthMarker::Remind, shown.RemindMarker},
                                                    {MonthMarker::Birthday, shown.BirthdayMarker}};
    // Markers are checked in the fixed order everyday, remind, birthday. Only a marker the cell
    // actually shows can be hit.
    for (const auto& [marker, visible] : markers) {
        const MarkerPlace place = MonthMarkerPlace(marker);
        if (visible && inX >= place.X && inX < place.X + MonthMarkerSize && inY >= place.Y
            && inY < place.Y + MonthMarkerSize)
            return MarkerHit{cell, marker};
    }
    return std::nullopt;
}

std::optional<int> MonthCellFromName(const std::string& name)
{
    // Only the last two characters are read, so "imgRemind07" and "x07" both give 7, while "00"
    // and "39" give none.
    if (name.size() < 2)
        return std::nullopt;
    const char tens = name[name.size() - 2];
    const char ones = name[name.size() - 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9')
        return std::nullopt;
    const int cell = (tens - '0') * 10 + (ones - '0');
    if (cell < 1 || cell > MonthCellCount)
        return std::nullopt;
    return cell;
}
