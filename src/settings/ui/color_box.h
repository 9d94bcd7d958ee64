#pragma once

class QComboBox;
class QWidget;

// A colour list of the Settings window: the 16 palette colours in index
// order, each with a swatch and its name.
QComboBox* MakeColorBox(QWidget* parent, const char* name);

// Shows a stored colour index. One outside the palette selects nothing and
// names the colour painted instead (fallbackIndex), so the stored value is
// kept until the user picks a colour.
void ShowColorIndex(QComboBox* box, int storedIndex, int fallbackIndex);
