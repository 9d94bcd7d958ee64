#pragma once

#include <QRect>

class QGroupBox;
class QWidget;

// Grows a window laid out by hand so that every text shows whole in the
// current language, font and scale. A control that needs more room widens
// (pushing what stands to its right in its row) or, when it wraps, grows
// taller (pushing what stands below it); its container and the window grow
// to hold what they contain. Nothing ever shrinks, so the sizes a window was
// made with are its minimum.
void FitTexts(QWidget* window);

// Where the style draws a group box's title (empty for a box without one):
// what the title needs is its left edge plus the text's width.
QRect GroupTitleRect(const QGroupBox* box);
