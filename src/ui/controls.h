#pragma once

#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QWidget;

// Plain controls of the item windows, named as the language table and the
// colour scheme find them.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry);
QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& title, QRect geometry);
