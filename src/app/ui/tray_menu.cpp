/*
 * Builds the tray command menu from named submenus, entries and separators, and lets callers find
 * any of them by object name. A submenu's name is set on the QMenu itself, not on the action that
 * opens it, so lookups check submenus first and then return that submenu's menu action. "Default"
 * marks are nothing but a bold font on the action: MarkDefaultEntries clears every entry and
 * submenu action before bolding the named ones, and IsDefaultEntry reads the font back.
 * TrayMenuLanguageBindings ties the same names to language table entries.
 */
#include "app/ui/tray_menu.h"

#include <QAction>
#include <QMenu>

namespace {

QMenu* AddSubmenu(QMenu* parent, const char* name, const QString& caption)
{
    // Making the parent menu the parent of the submenu means it is deleted with it, and findChild
    // on the root can still reach it.
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(QLatin1String(name));
    parent->addMenu(menu);
    return menu;
}

void AddEntry(QMenu* menu, const char* name, const QString& caption)
{
    // Because the action is created by the menu, it is that menu's child, and findChildren from
    // the root finds it.
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    // Hot key texts are shown beside entries; the keys themselves are grabbed
    // system-wide, not taken from the menu.
    action->setShortcutContext(Qt::WidgetShortcut);
}

void AddSeparator(QMenu* menu, const char* name)
{
    // Separators are actions too and carry names, so AllEntries includes them; setting their font
    // has no visible effect.
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

QList<QAction*> AllEntries(QMenu* root)
{
    // findChildren searches recursively, so this also reaches entries inside submenus.
    QList<QAction*> actions = root->findChildren<QAction*>();
    for (QMenu* submenu : root->findChildren<QMenu*>())
        actions << submenu->menuAction();
    return actions;
}

void SetBold(QAction* action, bool bold)
{
    // QAction::font returns a copy, so the change takes effect only when setFont writes it back.
    QFont font = action->font();
    font.setBold(bold);
    action->setFont(font);
}

} // namespace

QMenu* BuildTrayMenu(QWidget* owner)
{
    auto* root = new QMenu(owner);
    root->setObjectName(QStringLiteral("commandMenu"));

    QMenu* show = AddSubmenu(root, "btnShowItems", QStringLiteral("Show Items"));
    AddEntry(show, "btnShowAll", QStringLiteral("All"));
    AddSeparator(show, "N6");
    AddEntry(show, "btnShowRemind", QStringLiteral("Remind"));
    AddEntry(show, "btnShowDaily", QStringLiteral("Daily"));
    AddEntry(show, "btnShowBirthday", QStringLiteral("Birthday/Holiday"));

    QMenu* add = AddSubmenu(root, "btnAddItem", QStringLiteral("Add Item"));
    AddEntry(add, "btnAddRemind", QStringLiteral("Remind"));
    AddEntry(add, "btnAddDaily", QStringLiteral("Daily"));
    AddEntry(add, "btnAddBirthday", QStringLiteral("Birthday/Holiday"));
    AddSeparator(root, "N4");

    QMenu* features = AddSubmenu(root, "btnFeatures", QStringLiteral("Features"));
    AddEntry(features, "btnCalendar", QStringLiteral("Show Calendar"));
    AddEntry(features, "btnTodayHolidays", QStringLiteral("Today Holidays"));
    AddSeparator(features, "N5");
    AddEntry(features, "btnShutDown", QStringLiteral("ShutDown PC"));
    AddEntry(features, "btnWallpaperChanger", QStringLiteral("Wallpaper Changer"));
    AddSeparator(root, "N3");

    QMenu* help = AddSubmenu(root, "btnHelp", QStringLiteral("Help"));
    AddEntry(help, "btnHelpTopics", QStringLiteral("Help Topics"));
    AddEntry(help, "btnAbout", QStringLiteral("About"));

    AddEntry(root, "btnSettings", QStringLiteral("Settings"));
    AddSeparator(root, "N1");
    AddEntry(root, "btnExit", QStringLiteral("Exit"));
    return root;
}

QAction* TrayMenuEntry(QMenu* menu, std::string_view name)
{
    // A string_view need not end with a null character, so its size is passed explicitly.
    const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size()));
    // Submenus come first: their opening action has no object name, so findChild<QAction*> would
    // not find a submenu's name.
    if (auto* submenu = menu->findChild<QMenu*>(wanted))
        return submenu->menuAction();
    // Null when no action has that name.
    return menu->findChild<QAction*>(wanted);
}

void MarkDefaultEntries(QMenu* menu, const std::vector<std::string_view>& names)
{
    // By the entries' fonts: menus draw their default entry bold only when it
    // is not a submenu, and a submenu is marked too.
    for (QAction* action : AllEntries(menu))
        SetBold(action, false);
    // Names that match nothing are skipped, so stale names in a setting are harmless.
    for (const std::string_view name : names) {
        if (QAction* action = TrayMenuEntry(menu, name))
            SetBold(action, true);
    }
}

bool IsDefaultEntry(QMenu* menu, std::string_view name)
{
    QAction* action = TrayMenuEntry(menu, name);
    // An unknown name counts as not default.
    return action && action->font().bold();
}

const std::vector<LanguageBinding>& TrayMenuLanguageBindings()
{
    // The Show and Add submenus reuse the entries 88 to 90 for their Remind, Daily and Birthday
    // entries, and btnShowItems and btnShowAll share entry 86.
    static const std::vector<LanguageBinding> bindings = {
        {"btnShowItems", LanguageBinding::Caption, 86},
        {"btnShowAll", LanguageBinding::Caption, 86},
        {"btnShowRemind", LanguageBinding::Caption, 88},
        {"btnShowDaily", LanguageBinding::Caption, 89},
        {"btnShowBirthday", LanguageBinding::Caption, 90},
        {"btnAddItem", LanguageBinding::Caption, 87},
        {"btnAddRemind", LanguageBinding::Caption, 88},
        {"btnAddDaily", LanguageBinding::Caption, 89},
        {"btnAddBirthday", LanguageBinding::Caption, 90},
        {"btnFeatures", LanguageBinding::Caption, 91},
        {"btnTodayHolidays", LanguageBinding::Caption, 92},
        {"btnCalendar", LanguageBinding::Caption, 93},
        {"btnShutDown", LanguageBinding::Caption, 94},
        {"btnWallpaperChanger", LanguageBinding::Caption, 95},
        {"btnHelp", LanguageBinding::Caption, 96},
        {"btnHelpTopics", LanguageBinding::Caption, 97},
        {"btnAbout", LanguageBinding::Caption, 98},
        {"btnSettings", LanguageBinding::Caption, 99},
        {"btnExit", LanguageBinding::Caption, 100},
    };
    return bindings;
}
