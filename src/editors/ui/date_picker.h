#pragma once

#include "editors/calendar_date.h"
#include "editors/picker_date.h"

#include <QDateEdit>

// The date pickers of the editors and lists: a date-only box with a calendar
// to drop down, over the years the rules let it show. Tab leaves the picker
// as it leaves any other control; the arrow keys and typing move between
// day, month and year.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    DatePicker(QWidget* parent, const char* format, int lastYear = PickerLastYear);

protected:
    bool focusNextPrevChild(bool next) override;
};

CalendarDate PickerDate(const QDateEdit* picker);

// The rules only hand over days that exist; anything else leaves the picker as it was.
void SetPickerDate(QDateEdit* picker, const CalendarDate& date);
