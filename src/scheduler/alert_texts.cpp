/*
 * Builds the strings of the reminder, weekly and birthday alert windows from an alert order and
 * the language table, picking entries by their fixed indices. Reminder and weekly captions share
 * the time format, and the reminder caption adds the date when asked. Birthday texts join today or
 * tomorrow, the day, the month name and the holiday or birthday word, and show an age line and the
 * upper name position only when BirthdayAge yields an age.
 */
#include "scheduler/alert_texts.h"

#include "scheduler/two_digits.h"
#include "settings/language_captions.h"

namespace {

// These are indices into the language table.
constexpr int Today = 8;
constexpr int Tomorrow = 9;
constexpr int RemindCaptionEnd = 73;
constexpr int BirthdayCaption = 74;
constexpr int DayBeforeCaption = 75;
constexpr int HolidayWord = 77;
constexpr int BirthdayWord = 78;
constexpr int YearsWord = 79;

std::string TimeCaption(int hour, int minute, const LanguageTable& table)
{
    return TwoDigits(hour) + ":" + TwoDigits(minute) + " " + table.Entry(RemindCaptionEnd);
}

} // namespace

RemindAlertText RemindAlertTexts(const RemindAlertOrder& alert, const LanguageTable& table)
{
    const Remind& r = alert.Item;
    std::string caption = TimeCaption(r.Hour, r.Minute, table);
    // The passed-items window sets WithDate false, leaving only the time.
    if (alert.WithDate)
        caption = TwoDigits(r.Day) + " " + MonthName(table, r.Month) + " " + caption;
    return {std::move(caption), r.Title, r.Details};
}

EverydayAlertText EverydayAlertTexts(const EverydayAlertOrder& alert, const LanguageTable& table)
{
    return {TimeCaption(alert.Item.Hour, alert.Item.Minute, table), alert.Item.Title};
}

std::optional<int> BirthdayAge(int year, int currentYear)
{
    // Born in 1988 and checked in 2024 gives 36; born in the current year gives 0 and so no age.
    // Computing in long long keeps extreme years from overflowing.
    const long long age = static_cast<long long>(currentYear) - year;
    if (age < 1)
        return std::nullopt;
    return int(age);
}

BirthdayAlertText BirthdayAlertTexts(const BirthdayAlertOrder& alert, const LanguageTable& table)
{
    const Birthday& b = alert.Item;
    BirthdayAlertText text;
    text.Caption = table.Entry(alert.DayBefore ? DayBeforeCaption : BirthdayCaption);
    // Unlike the reminder caption, the day here has no leading zero.
    text.Occasion = table.Entry(alert.DayBefore ? Tomorrow : Today) + " (" + std::to_string(b.Day)
                  + " " + MonthName(table, b.Month) + ") "
                  + table.Entry(b.IsHoliday() ? HolidayWord : BirthdayWord);
    text.Name = b.Name;
    if (const std::optional<int> age = BirthdayAge(b.Year, alert.CurrentYear)) {
        text.Years = std::to_string(*age) + " " + table.Entry(YearsWord);
        // The name moves down when the Years line stays empty.
        text.NameTop = BirthdayNameTopWithAge;
    } else {
        text.NameTop = BirthdayNameTopWithoutAge;
    }
    text.Picture = b.Picture;
    return text;
}
