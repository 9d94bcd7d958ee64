#pragma once

#include "settings/app_settings.h"
#include "settings/color_scheme.h"

#include <array>
#include <optional>
#include <span>

// What the Settings window's controls do to AppSettings, as plain rules: the
// window only shows the record and hands each change to these.

// What else has to happen, at once, after a control wrote its setting.
enum class SettingEffect {
    None,
    RedrawCalendar,  // the desktop calendar shows the setting
    HotKeys,         // register or unregister the global hot keys
    TrayDefault,     // mark the tray menu's default entry again
    TalkControls,    // enable or disable the dependent talking-clock controls
};

// A check box of the window and the flag it writes.
struct SettingsCheckBox {
    const char* Control; // objectName of the check box
    const char* Label;   // objectName of the label that toggles it
    bool AppSettings::*Field;
    SettingEffect Effect;
};
// chBoxAnimation is not in the table: it moves a group box as well.
std::span<const SettingsCheckBox> SettingsCheckBoxes();
const SettingsCheckBox* FindSettingsCheckBox(const char* control);

// A colour box and the colour index it writes.
struct SettingsColorBox {
    const char* Control;
    int AppSettings::*Field;
};
// The four desktop calendar colours; each change redraws the calendar.
std::span<const SettingsColorBox> CalendarColorBoxes();

// The three colour boxes of the window's own scheme, in the order begin, end, font.
enum class SchemeSlot { Begin, End, Font };
inline constexpr int SchemeSlotCount = 3;

// What a colour box shows for a stored index. An index outside the palette
// (a hand-edited file) shows as the colour the windows paint for it, and is
// not a choice of the box: nothing is written back unless the user picks.
struct ColorBoxShown {
    int Index = -1;     // the item to select; -1 for none
    int Fallback = -1;  // the palette index of the colour shown instead; -1 when Index is valid
    bool operator==(const ColorBoxShown&) const = default;
};
ColorBoxShown ColorBoxFor(int storedIndex, int fallbackIndex);

// The ten sizes of the calendar font list, in item order.
inline constexpr std::array<int, 10> CalendarFontSizes = {6, 8, 9, 10, 12, 14, 16, 18, 20, 22};
// The item of a stored size; none for any other size (the box then stays as it was).
std::optional<int> FontSizeItem(int size);
// The size of an item; none outside the list.
std::optional<int> FontSizeOfItem(int item);

// The scheme radio buttons in order: Silver .. Blue, then Changed (item = ColorScheme - 1).
inline constexpr int SchemeButtonCount = 6;
// The button of a stored scheme; none for a number outside 1..6 (the buttons then stay).
std::optional<int> SchemeButtonFor(int colorScheme);

// A fixed scheme chosen: its three indices and its number go into the
// settings. False (nothing changed) for Changed or an unknown number.
bool ChooseFixedScheme(AppSettings& settings, int scheme);
// A scheme colour box changed by hand: the colour goes into its slot and the
// scheme becomes Changed. The other two colours stay.
void ChooseSchemeColor(AppSettings& settings, SchemeSlot slot, int index);
// The three indices the windows are painted with now.
SchemeIndices SchemeIndicesOf(const AppSettings& settings);

// What to do with the global hot keys so that they match the setting.
enum class HotKeyChange { None, Register, Unregister };
HotKeyChange HotKeyChangeFor(bool useHotKeys, bool registered);

// A click in the language list: the chosen name when it is another language,
// none when nothing is selected or it is the language of now.
std::optional<std::string> LanguageChoice(const std::string& current, const std::string* clicked);

// The groups of the window and their switch.
inline constexpr int SettingsGroupCount = 3;
inline constexpr int GroupRestLeft = 36;   // where the group shown stands
inline constexpr int GroupAwayLeft = 636;  // off the window's right edge
inline constexpr int GroupSlideStep = 20;

struct GroupPlace {
    bool Visible = false;
    int Left = GroupRestLeft;
    bool operator==(const GroupPlace&) const = default;
};
// One tick of the group switch: the other two slide out to the right (or
// hide at once without animation); once both are hidden the chosen one shows
// and slides in from where it stands. Returns true when the switch is done.
bool GroupSwitchTick(std::array<GroupPlace, SettingsGroupCount>& groups, int chosen, bool animate);

// Where the desktop calendar group waits while another group shows: off to
// the right with animation, so it slides in, at its place without.
int CalendarGroupLeftFor(bool useAnimation);

// After the window was closed with changes not applied, the settings were
// read again: what the program has to redo so that everything shows the
// stored values again. The main window stays where it is now.
struct RevertSteps {
    bool RedrawCalendar = true;
    bool ApplyScheme = true;
    HotKeyChange HotKeys = HotKeyChange::None;
    bool TrayDefault = true;
    int MainLeft = 0; // where the main window is put back
    int MainTop = 0;
    bool operator==(const RevertSteps&) const = default;
};
RevertSteps StepsAfterRevert(const AppSettings& reloaded, bool hotKeysRegistered, int mainLeft, int mainTop);
