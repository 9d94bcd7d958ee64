#pragma once

#include "editors/time_boxes.h"

#include <QObject>

class QComboBox;
class QWidget;

// The hour and minute boxes of the editors and the shutdown window. Typed
// characters other than digits are swallowed (Backspace too); the keys that
// move between controls, press the default button or cancel still reach the
// dialog.
class TimeBoxKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// An editable box of "00".."23" (hours) or "00", "05", .., "55" (minutes),
// at most two characters, with the key filter on.
QComboBox* MakeTimeBox(QWidget* parent, const char* name, bool hours);

// The present time, as the boxes show it on every opening.
void ShowTimeBoxes(QComboBox* hours, QComboBox* minutes, const TimeBoxes& boxes);
