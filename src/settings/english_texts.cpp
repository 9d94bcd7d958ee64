/*
 * Holds the built-in English texts as one array whose position is the entry number: entry 0 is
 * "Ok" and entry 239 is the last of 240. Other code reaches texts only by these numbers, for
 * example 81 and 82 for the Styles captions, 184 for the held hot keys message, 16 and 28 for the
 * first month names and 40 for Sunday. Month 3 therefore reads entry 27 + 3 = 30, "March". Empty
 * strings keep later entries at their numbers, so they are left in place rather than removed. The
 * group comments give the range each run of texts fills, and the static_assert checks the total.
 */
#include "settings/english_texts.h"

namespace {

// Empty entries are numbers no text uses. data/language/README.md tells where
// each entry appears.
constexpr auto Texts = std::to_array<std::string_view>({
    // 0..15: buttons, captions, column headings
    "Ok", "Cancel", "Add", "Edit", "Defaults", "Apply", "Name", "Date",
    "Today", "Tomorrow", "Time", "Hours", "Minutes", "Time (hh:mm)", "Date", "Date",
    // 16..27: month names in capitals
    "JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE",
    "JULY", "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER",
    // 28..39: month names inside texts
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December",
    // 40..46: weekdays, Sunday first
    "Su", "Mo", "Tu", "We", "Th", "Fr", "Sa",
    // 47..55: sounds
    "Sound", "None", "Alert", "Applause", "Bell", "Bird", "Drum", "Horn", "Siren",
    // 56..65: birthday editor, pictures
    "Birthday", "Holiday", "Image",
    "Champagne", "Flowers", "Chess", "Heart", "Gift", "Cat", "Browse...",
    // 66..72: first-start question
    "", "", "",
    "Chimewell can tell you the time at every full hour.",
    "Do you want to switch the talking clock on?",
    "", "",
    // 73..79: alert windows
    "It's time to remind you...",
    "It's time to buy gifts...",
    "Tomorrow is a special day...",
    "",
    "is the holiday", "is the birthday of", "years old",
    // 80..85: messages
    "Please close the open Chimewell window first.",
    "Styles",
    "Styles (not available in the classic look)",
    "Some reminders came due while Chimewell was not running.",
    "Do you want to see them now?",
    "There are no world holidays to show for today.",
    // 86..100: tray menu
    "Show Items", "Add Item", "Remind", "Daily", "Birthday/Holiday", "Features",
    "Today Holidays", "Show Calendar", "ShutDown PC", "Wallpaper Changer", "Help",
    "Help Topics", "About", "Settings", "Exit",
    // 101..117: editors
    "Add Remind Item", "Edit Remind Item", "Play sound", "Title", "Details",
    "Please enter a title.",
    "Please enter a valid time: hours from 00 to 23 and minutes from 00 to 59.",
    "This time has already passed. Please choose a later time.",
    "There is already a reminder at this date and time.",
    "Add Daily Item", "Edit Daily Item",
    "Add Birthday/Holiday Item", "Edit Birthday/Holiday Item", "Image preview",
    "Please enter a name.",
    "This name is already in your list. Please enter another name for the birthday.",
    "This name is already in your list. Please enter another name for the holiday.",
    // 118..127: item lists
    "Show Remind Items", "All items", "Chosen date", "There are no items in your list",
    "There are no items on the chosen date", "", "Delete",
    "Do you really want to delete this item?",
    "Show Daily Items", "Show Birthday/Holiday Items",
    // 128..136: Information box, quit question, About
    "Information", "Are you sure?", "I can't remind you anything if you close me!",
    "Do you really want to quit?", "Don't show in future",
    "About Chimewell", "Version", "", "",
    // 137..183: Settings window
    "Groups", "DeskTop Calendar", "General", "Sound / Language",
    "Desktop calendar settings", "Main", "Colors", "Font",
    "Show calendar on desktop", "Stay on top", "Show year", "Show month",
    "Show days of week", "Month/Year", "Days of week", "Days of month",
    "Size", "Bold", "Italic", "General settings", "Styles",
    "Use hot keys", "Use animation", "Show world holidays at startup",
    "Don't ask when exiting", "When icon double click",
    "Silver", "Aqua", "Black", "Navy", "Blue", "Changed",
    "Begin color", "End color", "Font color",
    "Sound / Language settings", "Language",
    "Tell time every hour", "Tell time only", "from", "to", "o'clock",
    "Sound when Birthday/Holiday", "Name",
    "Animation may make the windows slow on",
    "Do you want to use it anyway?",
    "Do you want to restore the default settings?",
    // 184: hot keys held by other programs
    "These hot keys are used by another program and do not work in Chimewell:",
    // 185..187: starting at login, no notification area, no help viewer; 188..195 not used
    "Start when I log in",
    "No notification area was found, so the Chimewell icon cannot be shown. The hot keys still work, "
    "and starting Chimewell again opens its menu.",
    "The help could not be opened: no program to show web pages was found.",
    "", "", "", "", "", "", "", "",
    // 196: a browsed picture that cannot be read
    "This picture cannot be read, so the previous one is kept:",
    // 197..211: shutdown
    "ShutDown Computer", "Reboot Computer", "Log Off", "Action",
    "ShutDown", "Reboot", "LogOFF", "Do Now",
    "The computer could not be shut down: permission was refused.",
    "The computer could not be restarted: permission was refused.",
    "Could not log off: permission was refused.",
    "seconds", "to ShutDown the computer!", "to Reboot the computer!", "to Log Off the user!",
    // 212..223: calendars, world holidays, passed reminders
    "Calendar", "The World Holidays Today", "Country", "Show at Startup",
    "Prev", "Next", "of", "Passed Reminders", "Show Item",
    "Type", "Date/Time", "Title",
    // 224..237: wallpaper changer, calendars
    "List of Wallpapers", "Change", "Desktop Wallpaper every", "Seconds",
    "Wallpaper style", "Center", "Tile", "Stretch",
    "Add Item(s)", "Clear List", "Set this Wallpaper to Desktop", "Today",
    "Do you want to clear the list of wallpapers?", "Year",
    // 238..239
    "", "",
});

// A text added or dropped above would shift every entry after it.
static_assert(Texts.size() == LanguageEntryCount);

} // namespace

// std::to_array sizes Texts from the list itself. Copying it into the fixed LanguageEntryCount
// array only compiles when both sizes agree, so this copy and the static_assert above guard the
// same count. Readers index EnglishTexts by entry number without a range check of their own.
const std::array<std::string_view, LanguageEntryCount> EnglishTexts = Texts;
