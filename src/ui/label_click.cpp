/*
 * Attaches an event filter, owned by the label, that runs a stored action on a left-button release
 * inside the label; Connect is the only way to make one.
 */
#include "ui/label_click.h"

#include <QLabel>
#include <QMouseEvent>

LabelClick::LabelClick(QLabel* label, std::function<void()> action)
    : QObject(label)
    , action_(std::move(action))
{
    label->installEventFilter(this);
}

void LabelClick::Connect(QLabel* label, std::function<void()> action)
{
    new LabelClick(label, std::move(action));
}

bool LabelClick::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* label = static_cast<QWidget*>(watched);
        // A release outside the label's rectangle, after dragging away, does nothing.
        if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint()))
            action_();
    }
    return QObject::eventFilter(watched, event);
}
