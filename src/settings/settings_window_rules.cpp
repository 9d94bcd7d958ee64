/*
 * Table-driven rules for the Settings window. Fixed tables map each check box and calendar colour
 * box to the AppSettings member it writes. Small functions turn stored values into control items
 * and back, update the colour scheme, decide hot-key registration and language changes, and step
 * the group slide. No function here touches a widget; each takes and returns plain values or
 * writes into the AppSettings it is given.
 */
#include "settings/settings_window_rules.h"

#include "settings/color_palette.h"

#include <algorithm>
#include <cstring>

namespace {

// Effect tells the caller what to do after writing Field; SettingsCheckBoxes returns the entries
// in this order.
constexpr SettingsCheckBox CheckBoxes[] = {
    {"chBoxShowCalendar", "lblShowCalendar", &AppSettings::ShowCalendar, SettingEffect::RedrawCalendar},
    {"chBoxStayOnTop", "lblStayOnTop", &AppSettings::CalendarStayOnTop, SettingEffect::RedrawCalendar},
    {"chBoxShowYear", "lblShowYear", &AppSettings::ShowYear, SettingEffect::RedrawCalendar},
    {"chBoxShowMonth", "lblShowMonth", &AppSettings::ShowMonth, SettingEffect::RedrawCalendar},
    {"chBoxShowDaysOfWeek", "lblShowDaysOfWeek", &AppSettings::ShowDaysOfWeek, SettingEffect::RedrawCalendar},
    {"chBoxBold", "lblBold", &AppSettings::CalendarBold, SettingEffect::RedrawCalendar},
    {"chBoxItalic", "lblItalic", &AppSettings::CalendarItalic, SettingEffect::RedrawCalendar},
    {"chBoxHotKeys", "lblHotKeys", &AppSettings::UseHotKeys, SettingEffect::HotKeys},
    {"chBoxShowHistory", "lblShowHistory", &AppSettings::ShowHistory, SettingEffect::None},
    {"chBoxDontAskAtClosing", "lblDontAskAtClosing", &AppSettings::DontAskAtClosing, SettingEffect::None},
    {"chBoxTalk", "lblTalk", &AppSettings::Talk, SettingEffect::TalkControls},
    {"chBoxTalkAtTime", "lblTalkAtTime", &AppSettings::TalkAtTime, SettingEffect::TalkControls},
};

constexpr SettingsColorBox ColorBoxes[] = {
    {"clBoxMonthYear", &AppSettings::MonthYearColor},
    {"clBoxDaysOfWeek", &AppSettings::DaysOfWeekColor},
    {"clBoxDaysOfMonth", &AppSettings::DaysOfMonthColor},
    {"clBoxToday", &AppSettings::TodayColor},
};

} // namespace

std::span<const SettingsCheckBox> SettingsCheckBoxes()
{
    return CheckBoxes;
}

const SettingsCheckBox* FindSettingsCheckBox(const char* control)
{
    // A linear search by exact name gives null for any control not in the table, such as
    // "chBoxAnimation".
    for (const SettingsCheckBox& box : CheckBoxes) {
        if (std::strcmp(box.Control, control) == 0)
            return &box;
    }
    return nullptr;
}

std::span<const SettingsColorBox> CalendarColorBoxes()
{
    return ColorBoxes;
}

ColorBoxShown ColorBoxFor(int storedIndex, int fallbackIndex)
{
    // An index inside the palette is selected with no fallback; any other, such as -1 or
    // PaletteSize, selects nothing and passes fallbackIndex on for display.
    if (storedIndex >= 0 && storedIndex < PaletteSize)
        return {storedIndex, -1};
    return {-1, fallbackIndex};
}

std::optional<int> FontSizeItem(int size)
{
    // Only an exact match counts: 12 gives item 4, while 11 gives none.
    for (std::size_t i = 0; i < CalendarFontSizes.size(); ++i) {
        if (CalendarFontSizes[i] == size)
            return int(i);
    }
    return std::nullopt;
}

std::optional<int> FontSizeOfItem(int item)
{
    if (item < 0 || item >= int(CalendarFontSizes.size()))
        return std::nullopt;
    return CalendarFontSizes[std::size_t(item)];
}

std::optional<int> SchemeButtonFor(int colorScheme)
{
    if (colorScheme < SchemeSilver || colorScheme > SchemeChanged)
        return std::nullopt;
    // The item is the scheme number minus one, so scheme 1 gives button 0.
    return colorScheme - 1;
}

bool ChooseFixedScheme(AppSettings& settings, int scheme)
{
    // FixedSchemeIndices decides which numbers are fixed; when it gives none, all four fields stay
    // as they were.
    const std::optional<SchemeIndices> indices = FixedSchemeIndices(scheme);
    if (!indices)
        return false;
    settings.BeginColor = indices->Begin;
    settings.EndColor = indices->End;
    settings.FontColor = indices->Font;
    settings.ColorScheme = scheme;
    return true;
}

void ChooseSchemeColor(AppSettings& settings, SchemeSlot slot, int index)
{
    switch (slot) {
    case SchemeSlot::Begin:
        settings.BeginColor = index;
        break;
    case SchemeSlot::End:
        settings.EndColor = index;
        break;
    case SchemeSlot::Font:
        settings.FontColor = index;
        break;
    }
    // Any slot change, even to the same index, marks the scheme Changed; the index is stored as
    // given.
    settings.ColorScheme = SchemeChanged;
}

SchemeIndices SchemeIndicesOf(const AppSettings& settings)
{
    return {settings.BeginColor, settings.EndColor, settings.FontColor};
}

HotKeyChange HotKeyChangeFor(bool useHotKeys, bool registered)
{
    // Comparing the wanted state with the current one keeps a registered set from being registered
    // twice.
    if (useHotKeys && !registered)
        return HotKeyChange::Register;
    if (!useHotKeys && registered)
        return HotKeyChange::Unregister;
    return HotKeyChange::None;
}

std::optional<std::string> LanguageChoice(const std::string& current, const std::string* clicked)
{
    // A null pointer stands for no selection in the list.
    if (!clicked || *clicked == current)
        return std::nullopt;
    return *clicked;
}

bool GroupSwitchTick(std::array<GroupPlace, SettingsGroupCount>& groups, int chosen, bool animate)
{
    // This starts true and turns false if any other group is still visible after this tick.
    bool othersHidden = true;
    for (int i = 0; i < SettingsGroupCount; ++i) {
        if (i == chosen)
            continue;
        GroupPlace& group = groups[std::size_t(i)];
        // For example, a visible group at 36 moves to 56, 76 and so on, reaches 636 after 30 ticks
        // (a step past 636 is clamped), and hides on the next tick.
        if (group.Visible && group.Left < GroupAwayLeft && animate)
            group.Left = std::min(group.Left + GroupSlideStep, GroupAwayLeft);
        else
            group.Visible = false;
        othersHidden = othersHidden && !group.Visible;
    }
    // The chosen group waits until every other group is hidden, so only one group moves at a time.
    if (!othersHidden)
        return false;
    GroupPlace& shown = groups[std::size_t(chosen)];
    shown.Visible = true;
    // For example, the chosen group at 636 slides to 616, 596 and so on, and the switch is done on
    // the tick it reaches 36; without animation, or when already at rest, it jumps to 36 and is
    // done at once.
    if (shown.Left > GroupRestLeft && animate) {
        shown.Left = std::max(shown.Left - GroupSlideStep, GroupRestLeft);
        return shown.Left == GroupRestLeft;
    }
    shown.Left = GroupRestLeft;
    return true;
}

int CalendarGroupLeftFor(bool useAnimation)
{
    // This matches GroupSwitchTick: from GroupAwayLeft the group slides in, and at GroupRestLeft
    // it simply shows.
    return useAnimation ? GroupAwayLeft : GroupRestLeft;
}

RevertSteps StepsAfterRevert(const AppSettings& reloaded, bool hotKeysRegistered, int mainLeft, int mainTop)
{
    RevertSteps steps;
    // Only the hot keys depend on the reloaded settings; the redraw, scheme and tray steps keep
    // their defaults of true, and the caller supplies the window position.
    steps.HotKeys = HotKeyChangeFor(reloaded.UseHotKeys, hotKeysRegistered);
    steps.MainLeft = mainLeft;
    steps.MainTop = mainTop;
    return steps;
}
