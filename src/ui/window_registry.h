#pragma once

#include "app/window_id.h"
#include "ui/color_binding.h"
#include "ui/language_binding.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class Program;

// Makes each window the first time something needs it (a command, a hot key,
// a tick or another window), joins it to the language table and the colour
// scheme at that moment, and keeps it for reuse, so it keeps its state
// between showings. Start-up only says how each window is made.
class WindowRegistry {
public:
    using Maker = std::function<QWidget*()>;

    explicit WindowRegistry(Program& program);

    // How a window is made, and the texts and colours it takes. A second
    // definition replaces the first while the window is not built yet.
    void Define(WindowId id, Maker make, std::vector<LanguageBinding> texts = {},
                std::vector<ColorBinding> colors = {});

    // Whether the program has the window at all: its menu entry is enabled.
    bool Defined(WindowId id) const;

    // The window, made now if this is its first use; null if it is not defined.
    QWidget* Get(WindowId id);
    template <class Window>
    Window* Get(WindowId id)
    {
        return qobject_cast<Window*>(Get(id));
    }

    // The window if it was made already; null otherwise. For questions that
    // a window not yet made answers by itself (is it showing?).
    QWidget* Built(WindowId id) const;
    template <class Window>
    Window* Built(WindowId id) const
    {
        return qobject_cast<Window*>(Built(id));
    }

    // Made and visible.
    bool Showing(WindowId id) const;

private:
    struct Entry {
        Maker Make;
        std::vector<LanguageBinding> Texts;
        std::vector<ColorBinding> Colors;
        QPointer<QWidget> Window;
    };

    Program& program_;
    std::array<Entry, WindowIdCount> entries_;
};
