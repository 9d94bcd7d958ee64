/*
 * Makes an icon-only push button, parented to the given widget, with the parent style's standard
 * picture; it stays out of the focus chain and never becomes the default button.
 */
#include "ui/glyph_button.h"

#include <QPushButton>

QPushButton* MakeGlyphButton(QWidget* parent, const char* name, QStyle::StandardPixmap glyph)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(glyph));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    return button;
}
