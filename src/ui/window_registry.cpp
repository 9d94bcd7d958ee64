/*
 * Keeps one Entry per WindowId, indexed by the id's value. Define records how to build a window,
 * Get builds it lazily and joins its tables once, and Built and Showing only look.
 */
#include "ui/window_registry.h"

#include "ui/program.h"

WindowRegistry::WindowRegistry(Program& program)
    : program_(program)
{
}

void WindowRegistry::Define(WindowId id, Maker make, std::vector<LanguageBinding> texts,
                            std::vector<ColorBinding> colors)
{
    Entry& entry = entries_[size_t(id)];
    // Once the window exists, a later Define is ignored.
    if (entry.Window)
        return;
    entry.Make = std::move(make);
    entry.Texts = std::move(texts);
    entry.Colors = std::move(colors);
}

bool WindowRegistry::Defined(WindowId id) const
{
    return id != WindowId::None && bool(entries_[size_t(id)].Make);
}

QWidget* WindowRegistry::Get(WindowId id)
{
    if (!Defined(id))
        return nullptr;
    Entry& entry = entries_[size_t(id)];
    // Window is a QPointer, which clears itself when the window is destroyed, so a destroyed
    // window is made and joined again.
    if (!entry.Window) {
        entry.Window = entry.Make();
        // If the maker returns null, the entry stays unbuilt and the next Get calls the maker
        // again.
        if (entry.Window)
            program_.JoinTables(entry.Window, entry.Texts, entry.Colors);
    }
    return entry.Window;
}

QWidget* WindowRegistry::Built(WindowId id) const
{
    return id == WindowId::None ? nullptr : entries_[size_t(id)].Window.data();
}

bool WindowRegistry::Showing(WindowId id) const
{
    const QWidget* window = Built(id);
    return window && window->isVisible();
}
