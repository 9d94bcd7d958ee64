#pragma once

#include "settings/language_table.h"

#include <QPointer>
#include <QWidget>

#include <span>
#include <vector>

// Which control of a window takes which entry of the language table. A
// window declares its table once and registers it; ApplyLanguage then writes
// every registered window the same way, so no window sets texts by hand.
struct LanguageBinding {
    enum Kind {
        Caption, // label, button, check box, menu entry: the entry as it is
        Framed,  // group box: the entry with a space before and after
        Items,   // drop-down list: one entry per item, the selection kept
        Title,   // the window's caption
    };

    const char* Control; // objectName of the control; ignored for Title
    Kind How;
    int Entry = -1;               // Caption, Framed, Title
    std::span<const int> Entries; // Items
};

class LanguageTargets {
public:
    // Windows are written in the order they were registered.
    void Register(QWidget* window, std::vector<LanguageBinding> bindings);

    void Apply(const LanguageTable& table) const;

    // Writes one window; for windows made at run time and for tests.
    static void ApplyTo(QWidget* window, const std::vector<LanguageBinding>& bindings,
                        const LanguageTable& table);

private:
    struct Target {
        QPointer<QWidget> Window;
        std::vector<LanguageBinding> Bindings;
    };
    std::vector<Target> targets_;
};
