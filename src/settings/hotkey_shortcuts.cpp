/*
 * Links the hot key table to a desktop's global shortcuts service. Table identifiers map to stable
 * shortcut names and back, and each combination becomes the trigger text offered to the desktop.
 * Trigger descriptions the desktop reports are normalised into the "Alt+F6" form the menu shows,
 * and menu captions lose their '&' marks to become shortcut descriptions. ChooseHotKeyService
 * decides between this service and X11 key grabs from the session's environment.
 */
#include "settings/hotkey_shortcuts.h"

#include <array>
#include <cctype>

namespace {

// Position i holds the name of table identifier i + 1. ShortcutIdOf and HotKeyIdOfShortcut both
// rely on that, so the order must follow the table.
constexpr std::array<std::string_view, HotKeyCount> ShortcutIds = {
    "add-remind",   "add-daily",      "add-birthday",    "show-all",
    "show-remind",  "show-daily",     "show-birthday",   "calendar",
    "today-holidays", "shut-down",    "wallpaper-changer",
};

// std::tolower follows the C locale in force, so letters beyond ASCII depend on it.
std::string Lower(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// A modifier's name as Qt's portable key text writes it; empty when the word
// is not a modifier.
std::string_view ModifierName(std::string_view word)
{
    // Matching ignores case, so "ALT", "alt" and "Alt" all give "Alt". Several desktop spellings
    // of the control and logo keys collapse to Qt's "Ctrl" and "Meta".
    const std::string lower = Lower(word);
    if (lower == "alt")
        return "Alt";
    if (lower == "shift")
        return "Shift";
    if (lower == "ctrl" || lower == "control" || lower == "primary")
        return "Ctrl";
    if (lower == "logo" || lower == "super" || lower == "meta")
        return "Meta";
    return {};
}

std::string KeyName(std::string_view key)
{
    std::string result(key);
    // A single character is a letter, digit or symbol key and is only raised to upper case: "a"
    // gives "A".
    if (result.size() == 1) {
        result[0] = char(std::toupper(static_cast<unsigned char>(result[0])));
        return result;
    }
    // Function keys and named keys: first letter upper, the rest as given
    // when it mixes cases, lower when the notation shouts ("F6", "Escape").
    bool allUpper = true;
    for (char c : result)
        allUpper = allUpper && !std::islower(static_cast<unsigned char>(c));
    // An all-upper name of up to three characters starting with 'F' is kept as a function key
    // ("F6", "F12"). Any other all-upper name is lowered first, so "ESCAPE" ends as "Escape".
    if (allUpper && !(result[0] == 'F' && result.size() <= 3))
        result = Lower(result);
    result[0] = char(std::toupper(static_cast<unsigned char>(result[0])));
    return result;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string_view ShortcutIdOf(int id)
{
    if (id < 1 || id > HotKeyCount)
        return {};
    return ShortcutIds[std::size_t(id - 1)];
}

int HotKeyIdOfShortcut(std::string_view shortcutId)
{
    for (std::size_t i = 0; i < ShortcutIds.size(); ++i) {
        if (ShortcutIds[i] == shortcutId)
            return int(i + 1);
    }
    return 0;
}

std::string PreferredTrigger(const HotKey& key)
{
    return std::string(key.Modifier == HotKeyModifier::Alt ? "ALT" : "SHIFT") + "+F"
        + std::to_string(key.FunctionKey);
}

std::string TriggerMenuText(std::string_view description)
{
    std::string_view rest = Trimmed(description);
    std::string modifiers;
    // "<Alt><Shift>F6": the accelerator notation of some desktops.
    while (!rest.empty() && rest.front() == '<') {
        const std::size_t close = rest.find('>');
        if (close == std::string_view::npos)
            break;
        // The text between '<' and '>' is the modifier name. An unknown name stops the loop and
        // leaves the rest for the '+' notation.
        const std::string_view name = ModifierName(rest.substr(1, close - 1));
        if (name.empty())
            break;
        modifiers += std::string(name) + "+";
        rest.remove_prefix(close + 1);
    }
    // "ALT+SHIFT+F6" or "Alt+F6"; a lone "+" is the plus key.
    for (std::size_t plus = rest.find('+'); plus != std::string_view::npos && plus + 1 < rest.size();
         plus = rest.find('+')) {
        // "ALT+SHIFT+F6" takes Alt, then Shift, leaving "F6". A word before '+' that is no
        // modifier stops the loop, and it stays part of the key name.
        const std::string_view name = ModifierName(Trimmed(rest.substr(0, plus)));
        if (name.empty())
            break;
        modifiers += std::string(name) + "+";
        rest.remove_prefix(plus + 1);
    }
    rest = Trimmed(rest);
    // A description of only modifiers or blanks gives no trigger, and so no menu text.
    if (rest.empty())
        return {};
    return modifiers + KeyName(rest);
}

std::string ShortcutDescription(std::string_view submenuCaption, std::string_view caption)
{
    const auto plain = [](std::string_view text) {
        std::string result;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // "&Add" gives "Add" and "A&&B" gives "A&B". A single '&' that ends the text has no
            // letter after it and is kept.
            if (text[i] == '&' && i + 1 < text.size()) {
                ++i; // "&&" is a literal '&'; a single one marks the next letter
                if (text[i] != '&') {
                    result += text[i];
                    continue;
                }
            }
            result += text[i];
        }
        return result;
    };
    const std::string entry = plain(caption);
    if (submenuCaption.empty())
        return entry;
    return plain(submenuCaption) + ": " + entry;
}

HotKeyService ChooseHotKeyService(std::string_view waylandDisplay, std::optional<unsigned> portalVersion)
{
    // A portal version of 0 counts the same as no answer, as does an empty Wayland display.
    if (waylandDisplay.empty() || !portalVersion || *portalVersion < 1)
        return HotKeyService::X11Grabs;
    return HotKeyService::Portal;
}
