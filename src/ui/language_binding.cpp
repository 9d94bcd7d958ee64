/*
 * Writes language-table texts into registered windows. Each binding finds its control by
 * objectName and sets a caption, a framed caption, drop-down items or the window title. Apply
 * walks the windows in registration order, skips those already destroyed, and refits the open ones
 * to their new texts.
 */
#include "ui/language_binding.h"

#include "settings/language_captions.h"
#include "ui/text_fit.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

namespace {

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

void SetItems(QComboBox* combo, std::span<const int> entries, const LanguageTable& table)
{
    // The selection is read before relabelling and restored through SelectionAfterRelabel.
    const int selected = combo->currentIndex();
    const std::vector<std::string> texts = ListItemTexts(table, entries);
    // Existing items are renamed in place and missing ones appended; items past the table's list
    // are left as they are.
    for (int i = 0; i < int(texts.size()); ++i) {
        if (i < combo->count())
            combo->setItemText(i, Text(texts[i]));
        else
            combo->addItem(Text(texts[i]));
    }
    combo->setCurrentIndex(SelectionAfterRelabel(selected));
}

void SetCaption(QObject* control, const QString& text)
{
    // Only these five kinds take a caption; any other control is left untouched.
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(text);
    else if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(text);
}

} // namespace

void LanguageTargets::Register(QWidget* window, std::vector<LanguageBinding> bindings)
{
    targets_.push_back({window, std::move(bindings)});
}

void LanguageTargets::Apply(const LanguageTable& table) const
{
    for (const Target& target : targets_) {
        // QPointer reads null once the window is destroyed, so dead windows are skipped.
        if (target.Window) {
            ApplyTo(target.Window, target.Bindings, table);
            // A window open while the language changes (the Settings window)
            // grows to its new texts at once; the others at their next showing.
            if (target.Window->isVisible())
                FitTexts(target.Window);
        }
    }
}

void LanguageTargets::ApplyTo(QWidget* window, const std::vector<LanguageBinding>& bindings,
                              const LanguageTable& table)
{
    for (const LanguageBinding& b : bindings) {
        // Title is handled before findChild because its Control is not used and may be null.
        if (b.How == LanguageBinding::Title) {
            window->setWindowTitle(Text(table.Entry(b.Entry)));
            continue;
        }
        // Searches all descendants by objectName; a binding whose control does not exist is
        // skipped.
        QObject* control = window->findChild<QObject*>(QLatin1String(b.Control));
        if (!control)
            continue;
        switch (b.How) {
        case LanguageBinding::Caption:
            SetCaption(control, Text(table.Entry(b.Entry)));
            break;
        case LanguageBinding::Framed:
            SetCaption(control, Text(FramedCaption(table.Entry(b.Entry))));
            break;
        case LanguageBinding::Items:
            if (auto* combo = qobject_cast<QComboBox*>(control))
                SetItems(combo, b.Entries, table);
            break;
        case LanguageBinding::Title:
            break;
        }
    }
}
