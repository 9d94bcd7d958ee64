/*
 * Tests the rules the settings window follows, each checked as a plain function or table. These
 * cover the check-box table that ties each control name to one AppSettings flag, a label and an
 * effect, and the calendar colour boxes. They also cover the font-size list, colour and scheme
 * choices, hot-key registration, language choice, the tick-by-tick sliding between option groups,
 * and what must be redone after settings are reloaded.
 */
#include "settings/settings_window_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// All-default settings, the baseline against which each check-box write is compared.
AppSettings Cleared()
{
    return AppSettings{};
}

TEST(SettingsWindowRules, EachCheckBoxWritesItsOwnFlagOnly)
{
    struct Case {
        const char* Control;
        // Member pointer to the single flag this control is expected to write.
        bool AppSettings::*Field;
        SettingEffect Effect;
    };
    const Case cases[] = {
        {"chBoxShowCalendar", &AppSettings::ShowCalendar, SettingEffect::RedrawCalendar},
        {"chBoxStayOnTop", &AppSettings::CalendarStayOnTop, SettingEffect::RedrawCalendar},
        {"chBoxShowYear", &AppSettings::ShowYear, SettingEffect::RedrawCalendar},
        {"chBoxShowMonth", &AppSettings::ShowMonth, SettingEffect::RedrawCalendar},
        {"chBoxShowDaysOfWeek", &AppSettings::ShowDaysOfWeek, SettingEffect::RedrawCalendar},
        {"chBoxBold", &AppSettings::CalendarBold, SettingEffect::RedrawCalendar},
        {"chBoxItalic", &AppSettings::CalendarItalic, SettingEffect::RedrawCalendar},
        {"chBoxHotKeys", &AppSettings::UseHotKeys, SettingEffect::HotKeys},
        {"chBoxShowHistory", &AppSettings::ShowHistory, SettingEffect::None},
        {"chBoxDontAskAtClosing", &AppSettings::DontAskAtClosing, SettingEffect::None},
        {"chBoxTalk", &AppSettings::Talk, SettingEffect::TalkControls},
        {"chBoxTalkAtTime", &AppSettings::TalkAtTime, SettingEffect::TalkControls},
    };
    // The table must hold exactly these twelve boxes, so a box added to the table also needs a
    // case here.
    EXPECT_EQ(SettingsCheckBoxes().size(), std::size(cases));
    std::set<std::string> labels;
    for (const Case& c : cases) {
        const SettingsCheckBox* box = FindSettingsCheckBox(c.Control);
        ASSERT_NE(box, nullptr) << c.Control;
        EXPECT_EQ(box->Effect, c.Effect) << c.Control;
        // Each label is "lbl" + the box's name without "chBox", and no two share one.
        EXPECT_EQ(std::string(box->Label), "lbl" + std::string(c.Control + 5)) << c.Control;
        EXPECT_TRUE(labels.insert(box->Label).second) << c.Control;
        AppSettings settings = Cleared();
        // Sets the flag through the table's own member pointer and compares whole structs, so a
        // box pointing at any other field fails.
        settings.*box->Field = true;
        AppSettings expected = Cleared();
        expected.*c.Field = true;
        EXPECT_EQ(settings, expected) << c.Control;
    }
    // A name missing from the table gives nullptr; there is no box for the UseAnimation flag.
    EXPECT_EQ(FindSettingsCheckBox("chBoxAnimation"), nullptr);
}

TEST(SettingsWindowRules, CalendarColourBoxesWriteTheirColour)
{
    // The table must list the colour boxes in this order, month-and-year first and today last.
    const int AppSettings::*fields[] = {&AppSettings::MonthYearColor, &AppSettings::DaysOfWeekColor,
                                        &AppSettings::DaysOfMonthColor, &AppSettings::TodayColor};
    ASSERT_EQ(CalendarColorBoxes().size(), std::size(fields));
    for (std::size_t i = 0; i < std::size(fields); ++i)
        EXPECT_EQ(CalendarColorBoxes()[i].Field, fields[i]) << CalendarColorBoxes()[i].Control;
}

TEST(SettingsWindowRules, FontSizeListMapsBothWays)
{
    // The list item is the position in this array; for example, item 4 is size 12 and size 22 is
    // item 9.
    const int sizes[] = {6, 8, 9, 10, 12, 14, 16, 18, 20, 22};
    for (int item = 0; item < int(std::size(sizes)); ++item) {
        EXPECT_EQ(FontSizeItem(sizes[item]), item);
        EXPECT_EQ(FontSizeOfItem(item), sizes[item]);
    }
    // Any other size leaves the box where it is.
    for (const int size : {0, 7, 11, 23, 24, -6, 100})
        EXPECT_FALSE(FontSizeItem(size)) << size;
    for (const int item : {-1, 10, 99})
        EXPECT_FALSE(FontSizeOfItem(item)) << item;
}

TEST(SettingsWindowRules, ColourIndexOutsideThePaletteShowsTheFallbackAndIsNoChoice)
{
    // An in-range index selects its own item and carries -1 as the second member; an out-of-range
    // one selects -1 and carries the given fallback (8, then 0) instead.
    EXPECT_EQ(ColorBoxFor(0, 8), (ColorBoxShown{0, -1}));
    EXPECT_EQ(ColorBoxFor(15, 8), (ColorBoxShown{15, -1}));
    EXPECT_EQ(ColorBoxFor(16, 8), (ColorBoxShown{-1, 8}));
    EXPECT_EQ(ColorBoxFor(-1, 0), (ColorBoxShown{-1, 0}));
}

TEST(SettingsWindowRules, SchemeButtons)
{
    // Scheme numbers 1..6 map to buttons 0..5, and any other number gives no button.
    for (int scheme = 1; scheme <= 6; ++scheme)
        EXPECT_EQ(SchemeButtonFor(scheme), scheme - 1);
    for (const int scheme : {0, 7, -1})
        EXPECT_FALSE(SchemeButtonFor(scheme));

    AppSettings s = Cleared();
    // SchemeNavy fixes the begin, end and font indices at 4, 11 and 15 and records itself as the
    // scheme.
    ASSERT_TRUE(ChooseFixedScheme(s, SchemeNavy));
    EXPECT_EQ(SchemeIndicesOf(s), (SchemeIndices{4, 11, 15}));
    EXPECT_EQ(s.ColorScheme, SchemeNavy);

    // "Changed" on its own changes no colour and keeps the scheme number.
    const AppSettings before = s;
    EXPECT_FALSE(ChooseFixedScheme(s, SchemeChanged));
    EXPECT_EQ(s, before);
}

TEST(SettingsWindowRules, SchemeColourByHandMakesTheSchemeChangedAndKeepsTheOthers)
{
    AppSettings s = Cleared();
    ChooseFixedScheme(s, SchemeBlack);
    // Only the begin slot changes; 8 and 11 are the end and font indices that SchemeBlack set, and
    // the scheme number turns into SchemeChanged.
    ChooseSchemeColor(s, SchemeSlot::Begin, 9);
    EXPECT_EQ(SchemeIndicesOf(s), (SchemeIndices{9, 8, 11}));
    EXPECT_EQ(s.ColorScheme, SchemeChanged);
    ChooseSchemeColor(s, SchemeSlot::End, 1);
    ChooseSchemeColor(s, SchemeSlot::Font, 2);
    EXPECT_EQ(SchemeIndicesOf(s), (SchemeIndices{9, 1, 2}));
}

TEST(SettingsWindowRules, HotKeysFollowTheSetting)
{
    // Only differing arguments ask for a change, and the first argument decides whether to
    // register or unregister.
    EXPECT_EQ(HotKeyChangeFor(true, false), HotKeyChange::Register);
    EXPECT_EQ(HotKeyChangeFor(false, true), HotKeyChange::Unregister);
    EXPECT_EQ(HotKeyChangeFor(true, true), HotKeyChange::None);
    EXPECT_EQ(HotKeyChangeFor(false, false), HotKeyChange::None);
}

TEST(SettingsWindowRules, LanguageChoice)
{
    const std::string german = "German", english = "English";
    // A listed language is chosen only when it differs from the current one; the same language, or
    // no listed one, gives no choice.
    EXPECT_EQ(LanguageChoice(english, &german), german);
    EXPECT_FALSE(LanguageChoice(english, &english));
    EXPECT_FALSE(LanguageChoice(english, nullptr));
    // A language whose file went missing is left for any listed one.
    EXPECT_EQ(LanguageChoice("Klingon", &english), english);
}

using Places = std::array<GroupPlace, SettingsGroupCount>;

TEST(SettingsWindowRules, GroupSwitchWithoutAnimationIsOneTick)
{
    // The second member is a left position: 36 on the window and 636 off it, matching
    // CalendarGroupLeftFor.
    Places places = {GroupPlace{true, 36}, GroupPlace{false, 636}, GroupPlace{false, 36}};
    // Without animation, one call hides the shown group, shows the chosen one at 36 and reports
    // the switch as done.
    EXPECT_TRUE(GroupSwitchTick(places, 1, false));
    EXPECT_EQ(places, (Places{GroupPlace{false, 36}, GroupPlace{true, 36}, GroupPlace{false, 36}}));
}

TEST(SettingsWindowRules, GroupSwitchWithAnimationSlidesOutThenIn)
{
    Places places = {GroupPlace{true, 36}, GroupPlace{false, 636}, GroupPlace{false, 636}};
    int ticks = 0;
    bool done = false;
    while (!done) {
        // Caps the loop, so a switch that never finishes fails instead of hanging.
        ASSERT_LT(++ticks, 200);
        done = GroupSwitchTick(places, 2, true);
        // Never two groups on show at once.
        EXPECT_FALSE(places[0].Visible && places[2].Visible);
    }
    // 30 ticks out; the next hides it and takes the first step in; 29 more in.
    EXPECT_EQ(ticks, 60);
    // Each slide covers 636 - 36 = 600 in 30 steps. Afterwards, the old group rests hidden at 636
    // and the new one shows at 36.
    EXPECT_EQ(places, (Places{GroupPlace{false, 636}, GroupPlace{false, 636}, GroupPlace{true, 36}}));
    // Choosing the group that shows is done at once.
    EXPECT_TRUE(GroupSwitchTick(places, 2, true));
}

TEST(SettingsWindowRules, CalendarGroupWaitsOffTheWindowOnlyWithAnimation)
{
    // With animation, the calendar group starts at 636, ready to slide in; without it, the group
    // sits in place at 36.
    EXPECT_EQ(CalendarGroupLeftFor(true), 636);
    EXPECT_EQ(CalendarGroupLeftFor(false), 36);
}

TEST(SettingsWindowRules, RevertRedoesEveryLiveEffectAndKeepsTheWindowWhereItIs)
{
    AppSettings reloaded = Cleared();
    reloaded.UseHotKeys = true;
    reloaded.MainLeft = 100;
    // The reloaded MainLeft of 100 gives way to the passed 300 and 400, so the window stays put.
    // The hot-key step follows HotKeyChangeFor with the reloaded UseHotKeys and the passed flag.
    const RevertSteps steps = StepsAfterRevert(reloaded, false, 300, 400);
    EXPECT_TRUE(steps.RedrawCalendar);
    EXPECT_TRUE(steps.ApplyScheme);
    EXPECT_TRUE(steps.TrayDefault);
    EXPECT_EQ(steps.HotKeys, HotKeyChange::Register);
    EXPECT_EQ(steps.MainLeft, 300);
    EXPECT_EQ(steps.MainTop, 400);
    reloaded.UseHotKeys = false;
    EXPECT_EQ(StepsAfterRevert(reloaded, true, 0, 0).HotKeys, HotKeyChange::Unregister);
}

} // namespace
