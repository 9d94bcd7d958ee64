#pragma once

// Lists the controls of a window whose text is wider or taller than the
// control shows it, as "window/objectName: 'text' needs WxH, shows WxH", so a
// failure says what to look at.

#include "ui/text_fit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTreeWidget>

namespace text_overflow {

inline QString Describe(const QWidget* window, const QWidget* control, const QString& text, QSize needs, QSize shows)
{
    return QStringLiteral("%1/%2: '%3' needs %4x%5, shows %6x%7")
        .arg(window->objectName(), control->objectName(), text)
        .arg(needs.width())
        .arg(needs.height())
        .arg(shows.width())
        .arg(shows.height());
}

// Whether the control is part of what the window shows (hidden controls and
// the inner parts of composite controls are left out).
inline bool Shown(const QWidget* window, const QWidget* control)
{
    return control->isVisibleTo(window) && control->width() > 0 && control->height() > 0;
}

inline void CheckLabel(const QWidget* window, const QLabel* label, QStringList& out)
{
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return;
    const QRect inner = label->contentsRect();
    const QString text = label->text();
    if (label->wordWrap()) {
        const int needs = label->heightForWidth(label->width());
        // A single word longer than the line cannot wrap.
        int longest = 0;
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            longest = std::max(longest, label->fontMetrics().horizontalAdvance(word));
        if (needs > label->height() || longest > inner.width())
            out << Describe(window, label, text, {longest, needs}, label->size());
        return;
    }
    const QFontMetrics fm = label->fontMetrics();
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        width = std::max(width, fm.horizontalAdvance(line));
    const int height = fm.height() * int(lines.size());
    if (width > inner.width() || height > inner.height())
        out << Describe(window, label, text, {width, height}, inner.size());
}

// A push button's style may ask for a minimum width of its own; what counts
// here is that its text and the style's margins fit.
inline QSize PushButtonTextNeeds(const QPushButton* button)
{
    const QStyle* style = button->style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    int width = button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin + 2 * frame;
    if (!button->icon().isNull())
        width += button->iconSize().width() + 4;
    return {width, button->fontMetrics().height() + 2 * frame};
}

inline void CheckButton(const QWidget* window, QAbstractButton* button, QStringList& out)
{
    if (button->text().isEmpty())
        return;
    const auto* push = qobject_cast<QPushButton*>(button);
    const QSize needs = push ? PushButtonTextNeeds(push) : button->sizeHint();
    if (needs.width() > button->width() || needs.height() > button->height())
        out << Describe(window, button, button->text(), needs, button->size());
}

inline void CheckGroupBox(const QWidget* window, const QGroupBox* box, QStringList& out)
{
    if (box->title().isEmpty())
        return;
    const QRect title = GroupTitleRect(box);
    const int needs = box->fontMetrics().horizontalAdvance(box->title());
    if (title.left() + needs > box->width() - 2)
        out << Describe(window, box, box->title(), {title.left() + needs, title.height()}, box->size());
}

inline void CheckComboBox(const QWidget* window, const QComboBox* combo, QStringList& out)
{
    if (combo->currentText().isEmpty())
        return;
    // What the box shows of its current text: its width less the arrow and frame.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.currentText = combo->currentText();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const int text = combo->fontMetrics().horizontalAdvance(combo->currentText());
    if (text > field.width())
        out << Describe(window, combo, combo->currentText(), {text, field.height()}, field.size());
}

inline void CheckHeader(const QWidget* window, const QAbstractItemView* view, const QHeaderView* header, QStringList& out)
{
    if (!header || header->isHidden())
        return;
    const QAbstractItemModel* model = view->model();
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const QString text = model->headerData(section, header->orientation()).toString();
        if (text.isEmpty())
            continue;
        const int needs = header->fontMetrics().horizontalAdvance(text) + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        if (needs > header->sectionSize(section))
            out << Describe(window, view, text, {needs, header->height()}, {header->sectionSize(section), header->height()});
    }
}

// Cells of a grid whose text is wider than their column (the grids cut
// their cells rather than shorten them).
inline void CheckCells(const QWidget* window, const QTableView* view, QStringList& out)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    const QFontMetrics fm(view->font());
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString text = model->index(row, column).data().toString();
            const int needs = fm.horizontalAdvance(text) + 2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
            if (!text.isEmpty() && needs > view->columnWidth(column)) {
                out << Describe(window, view, text, {needs, 0}, {view->columnWidth(column), 0});
                return;
            }
        }
    }
}

// Every control of the window whose text does not fit.
inline QStringList Overflows(const QWidget* window)
{
    QStringList out;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!Shown(window, control))
            continue;
        // The inner widgets of a combo box or a spin box are theirs to lay out.
        if (qobject_cast<QComboBox*>(control->parentWidget()) || control->inherits("QAbstractSpinBox")
            || control->inherits("QLineEdit") || control->inherits("QCalendarWidget"))
            continue;
        if (auto* label = qobject_cast<QLabel*>(control))
            CheckLabel(window, label, out);
        else if (auto* box = qobject_cast<QGroupBox*>(control))
            CheckGroupBox(window, box, out);
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            CheckComboBox(window, combo, out);
        else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            if (!qobject_cast<QHeaderView*>(button->parentWidget()) && !button->inherits("QTableCornerButton"))
                CheckButton(window, button, out);
        } else if (auto* table = qobject_cast<QTableView*>(control)) {
            CheckHeader(window, table, table->horizontalHeader(), out);
            CheckCells(window, table, out);
            // Never sideways: the columns fit the grid's viewport.
            if (table->horizontalScrollBar()->maximum() > 0 || table->horizontalHeader()->offset() > 0)
                out << QStringLiteral("%1/%2 scrolls sideways").arg(window->objectName(), table->objectName());
        }
        else if (auto* tree = qobject_cast<QTreeView*>(control))
            CheckHeader(window, tree, tree->header(), out);
    }
    return out;
}

} // namespace text_overflow
