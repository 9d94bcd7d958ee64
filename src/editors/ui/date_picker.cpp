/*
 * Builds the editors' date pickers as calendar-popup date edits limited to PickerFirstYear through
 * lastYear, and converts between QDate and CalendarDate.
 */
#include "editors/ui/date_picker.h"

DatePicker::DatePicker(QWidget* parent, const char* format, int lastYear)
    : QDateEdit(parent)
{
    setObjectName(QStringLiteral("DateTimePicker01"));
    setCalendarPopup(true);
    setDisplayFormat(QLatin1String(format));
    setDateRange(QDate(PickerFirstYear, 1, 1), QDate(lastYear, 12, 31));
}

// Skips QDateEdit's override, which would step between sections.
bool DatePicker::focusNextPrevChild(bool next)
{
    // Past the date edit's own step from section to section.
    return QWidget::focusNextPrevChild(next);
}

CalendarDate PickerDate(const QDateEdit* picker)
{
    const QDate date = picker->date();
    return {date.year(), date.month(), date.day()};
}

void SetPickerDate(QDateEdit* picker, const CalendarDate& date)
{
    const QDate value(date.Year, date.Month, date.Day);
    // A day that does not exist, such as 30 February, gives an invalid QDate and is ignored.
    if (value.isValid())
        picker->setDate(value);
}
