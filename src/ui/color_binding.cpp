/*
 * Colours windows from a scheme through their palettes. Each ColorBinding names a child by
 * objectName, and its Kind picks the palette role or gradient that takes the scheme's begin, end
 * or font colour. ColorTargets holds each registered window through a QPointer, so a destroyed
 * window is skipped. SchemeShownBy reads a scheme back from a window's background and one label.
 */
#include "ui/color_binding.h"

#include "ui/gradient_background.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace {

void SetRole(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    // The palette is copied, one role is changed, and the palette is set back, so the widget's
    // other roles keep their values.
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

std::vector<QHeaderView*> Headers(QWidget* control)
{
    // Only a QTableView yields headers. On any other control FixedColor changes nothing, and
    // GridText sets only the Text role.
    if (auto* table = qobject_cast<QTableView*>(control))
        return {table->horizontalHeader(), table->verticalHeader()};
    return {};
}

Rgb ToRgb(const QColor& c)
{
    return {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}

} // namespace

QColor ToQColor(const Rgb& rgb)
{
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

void ColorTargets::Register(QWidget* window, std::vector<ColorBinding> bindings)
{
    targets_.push_back({window, std::move(bindings)});
}

void ColorTargets::Apply(const SchemeColors& colors) const
{
    for (const Target& target : targets_) {
        // A window's QPointer turns null once that window is destroyed. Its entry stays in the
        // list but is passed over.
        if (target.Window)
            ApplyTo(target.Window, target.Bindings, colors);
    }
}

void ColorTargets::ApplyTo(QWidget* window, const std::vector<ColorBinding>& bindings,
                           const SchemeColors& colors)
{
    const QColor begin = ToQColor(colors.Begin), end = ToQColor(colors.End), font = ToQColor(colors.Font);
    for (const ColorBinding& b : bindings) {
        if (b.How == ColorBinding::Background) {
            // A Background binding only acts on a GradientBackground child. A child with that name
            // but of another type is left alone, and the loop moves on without the generic lookup.
            if (auto* background = window->findChild<GradientBackground*>(QLatin1String(b.Control)))
                background->SetColors(begin, end);
            continue;
        }
        auto* control = window->findChild<QWidget*>(QLatin1String(b.Control));
        if (!control)
            continue;
        switch (b.How) {
        case ColorBinding::LabelText:
            SetRole(control, QPalette::WindowText, font);
            break;
        case ColorBinding::CellColor:
            SetRole(control, QPalette::Base, begin);
            break;
        case ColorBinding::FixedColor:
            for (QHeaderView* header : Headers(control))
                SetRole(header, QPalette::Button, end);
            break;
        case ColorBinding::GridText:
            SetRole(control, QPalette::Text, font);
            for (QHeaderView* header : Headers(control))
                SetRole(header, QPalette::ButtonText, font);
            break;
        // Background bindings never reach this switch, because the earlier branch continues. This
        // case only makes the switch cover every Kind.
        case ColorBinding::Background:
            break;
        }
    }
}

std::optional<SchemeColors> SchemeShownBy(const QWidget* window, const char* label)
{
    if (!window)
        return std::nullopt;
    // The background is found by this fixed name, not through any binding. A window must give its
    // GradientBackground this objectName, or no scheme is returned.
    const auto* background = window->findChild<GradientBackground*>(QStringLiteral("dxfBackGround"));
    const auto* text = window->findChild<QLabel*>(QLatin1String(label));
    if (!background || !text)
        return std::nullopt;
    return SchemeColors{ToRgb(background->BeginColor()), ToRgb(background->EndColor()),
                        ToRgb(text->palette().color(QPalette::WindowText))};
}
