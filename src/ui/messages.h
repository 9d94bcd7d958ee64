#pragma once

#include <QStringList>

class QWidget;

// A file or start-up error, shown modally with an OK button.
void ShowErrorMessage(QWidget* parent, const QString& text);

// Problems met while loading the data files, in one window that does not
// hold up the program: the reminders keep running while it is open.
void ShowProblemList(QWidget* parent, const QStringList& problems);

// A report that must not hold anything up (a sound that cannot play, a file
// that could not be written while alerts come in): shown without blocking.
void ShowNotice(QWidget* parent, const QString& text);
