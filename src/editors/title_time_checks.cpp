#include "editors/title_time_checks.h"

#include "editors/time_boxes.h"

namespace {

// false when the text did not convert: the check stops there.
bool CheckBox(const std::string& text, int last, const char* control, int& value, TitleTimeCheck& check)
{
    std::string error;
    if (!ParseTimeBox(text, value, error)) {
        check.Problems.push_back({EditorProblem::NoEntry, error, control});
        check.Stopped = true;
        return false;
    }
    // Negative values come from pasted text; they are as wrong as 24 or 60.
    if (value < 0 || value > last)
        check.Problems.push_back({TimeOutOfRangeEntry, {}, control});
    return true;
}

} // namespace

TitleTimeCheck CheckTitleAndTime(const std::string& title, const std::string& hours,
                                 const std::string& minutes)
{
    TitleTimeCheck check;
    if (title.empty())
        check.Problems.push_back({TitleEmptyEntry, {}, EditorControl::Title});
    if (CheckBox(hours, 23, EditorControl::Hours, check.Hour, check))
        CheckBox(minutes, 59, EditorControl::Minutes, check.Minute, check);
    return check;
}
