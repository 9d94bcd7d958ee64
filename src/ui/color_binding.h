#pragma once

#include "settings/color_scheme.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

// Which parts of a window take which colour of the scheme. A window declares
// its table once and registers it with the main window, as it does for the
// language texts; ApplyColorScheme then colours every registered window.
struct ColorBinding {
    enum Kind {
        Background, // the GradientBackground named Control: begin and end
        LabelText,  // a label's text: font
        CellColor,  // a grid's or list's cells: begin
        FixedColor, // a grid's heading cells: end
        GridText,   // a grid's or list's text, headings included: font
    };

    const char* Control; // objectName
    Kind How;
};

class ColorTargets {
public:
    // Windows are coloured in the order they were registered.
    void Register(QWidget* window, std::vector<ColorBinding> bindings);

    void Apply(const SchemeColors& colors) const;

    // Colours one window; for windows made at run time and for tests.
    static void ApplyTo(QWidget* window, const std::vector<ColorBinding>& bindings,
                        const SchemeColors& colors);

private:
    struct Target {
        QPointer<QWidget> Window;
        std::vector<ColorBinding> Bindings;
    };
    std::vector<Target> targets_;
};

// The scheme a window shows now: its background's two colours and the text
// colour of label. None when the window has no background or no such label.
std::optional<SchemeColors> SchemeShownBy(const QWidget* window, const char* label);

QColor ToQColor(const Rgb& rgb);
