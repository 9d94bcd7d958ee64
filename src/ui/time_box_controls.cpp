/*
 * Makes the editable hour and minute combo boxes and keeps typed non-digits out of them.
 * MakeTimeBox fills a box from the shared item tables, caps its length, and hangs one
 * TimeBoxKeyFilter, parented to the box, on both the combo and its line edit. ShowTimeBoxes sets
 * each box's item before its text.
 */
#include "ui/time_box_controls.h"

#include "editors/key_filters.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// These keys pass untouched so that focus moves, the default button fires and Escape cancels.
bool IsDialogKey(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

} // namespace

bool TimeBoxKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (IsDialogKey(key->key()))
        return false;
    // Keys without a character (cursor keys, Home, End) pass.
    for (const char32_t typed : key->text().toUcs4()) {
        if (!TimeBoxAcceptsKey(typed))
            return true;
    }
    return false;
}

QComboBox* MakeTimeBox(QWidget* parent, const char* name, bool hours)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    // Enter presses the default button; it never adds the typed text as an item.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    const int count = hours ? HourItemCount : MinuteItemCount;
    for (int item = 0; item < count; ++item)
        box->addItem(QString::fromStdString(hours ? HourItemText(item) : MinuteItemText(item)));
    box->lineEdit()->setMaxLength(TimeBoxMaxLength);
    auto* filter = new TimeBoxKeyFilter(box);
    box->installEventFilter(filter);
    // The filter goes on the line edit too, because typed keys reach the line edit while it has
    // focus.
    box->lineEdit()->installEventFilter(filter);
    return box;
}

void ShowTimeBoxes(QComboBox* hours, QComboBox* minutes, const TimeBoxes& boxes)
{
    hours->setCurrentIndex(boxes.HourItem);
    // The text is set after the index, so it replaces the item text that setCurrentIndex put in
    // the field.
    hours->setEditText(QString::fromStdString(boxes.HoursText));
    minutes->setCurrentIndex(boxes.MinuteItem);
    minutes->setEditText(QString::fromStdString(boxes.MinutesText));
}
