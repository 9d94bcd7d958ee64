/*
 * Sits on the memo it is parented to. A single typed character that DetailsKey maps to a different
 * one is inserted as the replacement, and the original key is swallowed.
 */
#include "editors/ui/details_key_filter.h"

#include "editors/key_filters.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

DetailsKeyFilter::DetailsKeyFilter(QPlainTextEdit* memo)
    : QObject(memo)
    , memo_(memo)
{
    memo->installEventFilter(this);
}

bool DetailsKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != memo_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const QList<uint> typed = static_cast<QKeyEvent*>(event)->text().toUcs4();
    // A key that types nothing or several characters passes through untouched.
    if (typed.size() != 1)
        return false;
    const char32_t replaced = DetailsKey(typed.front());
    if (replaced == typed.front())
        return false;
    memo_->insertPlainText(QString::fromUcs4(&replaced, 1));
    return true;
}
