#pragma once

#include <QStyle>

class QPushButton;
class QWidget;

// The small Play and Stop buttons: a picture and no text. Like the flat
// buttons they stand for, they never take the focus, so Tab goes from the
// sound choice straight on to the next field.
QPushButton* MakeGlyphButton(QWidget* parent, const char* name, QStyle::StandardPixmap glyph);
