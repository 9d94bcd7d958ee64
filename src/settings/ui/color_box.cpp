/*
 * Builds the palette combo boxes of the Settings window, one item per palette index with a drawn
 * swatch and the colour's name, and shows a stored index in such a box. ShowColorIndex leaves the
 * choice between selecting an item and naming a fallback in the placeholder to ColorBoxFor.
 */
#include "settings/ui/color_box.h"

#include "settings/color_palette.h"
#include "settings/settings_window_rules.h"

#include <QComboBox>
#include <QPainter>
#include <QPixmap>

namespace {

QIcon Swatch(int index)
{
    const Rgb rgb = ColorFromIndex(index, {});
    QPixmap picture(14, 10);
    picture.fill(QColor(rgb.Red, rgb.Green, rgb.Blue));
    QPainter painter(&picture);
    painter.setPen(Qt::darkGray);
    // The pixmap is 14 by 10, so a rectangle from 0,0 to 13,9 outlines its outermost pixels.
    painter.drawRect(0, 0, 13, 9);
    return QIcon(picture);
}

QString Name(int index)
{
    const std::string_view name = ColorNameFromIndex(index);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

} // namespace

QComboBox* MakeColorBox(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    for (int i = 0; i < PaletteSize; ++i)
        box->addItem(Swatch(i), Name(i));
    box->setMaxVisibleItems(PaletteSize);
    return box;
}

void ShowColorIndex(QComboBox* box, int storedIndex, int fallbackIndex)
{
    const ColorBoxShown shown = ColorBoxFor(storedIndex, fallbackIndex);
    box->setCurrentIndex(shown.Index);
    // The placeholder text is set only when nothing is selected and cleared otherwise.
    box->setPlaceholderText(shown.Index < 0 ? Name(shown.Fallback) : QString());
}
