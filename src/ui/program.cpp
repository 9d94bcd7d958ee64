#include "ui/program.h"

// JoinTables registers a window with both tables and writes it at once: texts always, colours only
// once a scheme has been applied.
Program::Program()
    : windows_(*this)
{
}

void Program::JoinTables(QWidget* window, const std::vector<LanguageBinding>& texts,
                         const std::vector<ColorBinding>& colors)
{
    LanguageWindows.Register(window, texts);
    LanguageTargets::ApplyTo(window, texts, Language);
    ColorWindows.Register(window, colors);
    if (ShownColors)
        ColorTargets::ApplyTo(window, colors, *ShownColors);
}
