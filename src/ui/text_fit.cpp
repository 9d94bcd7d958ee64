/*
 * Grows hand-placed windows so that translated texts fit. Each visible child is measured by its
 * kind and enlarged when it needs more room, and the siblings beyond it in its row or column are
 * pushed along. FitTexts starts at a window; FitChildren recurses into containers without a
 * layout, then lines up controls that shared a left edge. Windows with a layout are left to that
 * layout. After the children grow, the window grows by the same amount and keeps its edge-hugging
 * controls at their old distance from the right and bottom edges.
 */
#include "ui/text_fit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int Margin = 8; // between a container's edge and what it holds

bool Fits(const QWidget* parent, const QWidget* child)
{
    // Hidden and top-level children take no part in fitting or pushing.
    return !child->isWindow() && child->isVisibleTo(parent);
}

int LongestWord(const QLabel* label)
{
    int longest = 0;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (const QString& word : label->text().split(space, Qt::SkipEmptyParts))
        longest = std::max(longest, label->fontMetrics().horizontalAdvance(word));
    return longest;
}

QSize LabelNeeds(const QLabel* label)
{
    // Empty labels and picture labels keep their size.
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return label->size();
    // The frame and margins around the contents, counted once for both sides.
    const int frameWidth = label->width() - label->contentsRect().width();
    const int frameHeight = label->height() - label->contentsRect().height();
    if (label->wordWrap()) {
        // Never narrower than now, and wide enough that the longest word is not broken.
        const int width = std::max(label->width(), LongestWord(label) + frameWidth);
        // heightForWidth counts the frame and margins itself.
        QLabel probe;
        // A separate label is measured, so the real one's geometry is not touched.
        probe.setFont(label->font());
        probe.setWordWrap(true);
        probe.setText(label->text());
        probe.setFrameStyle(label->frameStyle());
        probe.setContentsMargins(label->contentsMargins());
        probe.setIndent(label->indent());
        probe.setMargin(label->margin());
        return {width, probe.heightForWidth(width)};
    }
    const QFontMetrics fm = label->fontMetrics();
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, fm.horizontalAdvance(line));
    // Unwrapped text is the widest line by the line count: three lines at a font height of 15 with
    // a 2-pixel frame give 47.
    return {width + frameWidth, fm.height() * int(lines.size()) + frameHeight};
}

// The text and the style's margins; a style's own minimum width for push
// buttons does not count, so the usual 75-pixel buttons stay as they are.
QSize PushButtonNeeds(const QPushButton* button)
{
    const QStyle* style = button->style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    int width = button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin + 2 * frame;
    if (!button->icon().isNull())
        width += button->iconSize().width() + 4;
    return {width, button->fontMetrics().height() + 2 * frame};
}

QSize ComboNeeds(const QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    // The style's edit field, the part of the combo that shows the text.
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    // Widens by how far the widest item overflows the field: a 120-wide combo with a 95-wide field
    // and a 110-wide item becomes 135. The height stays.
    return {combo->width() + std::max(0, widest - field.width()), combo->height()};
}

QSize GroupTitleNeeds(const QGroupBox* box)
{
    if (box->title().isEmpty())
        return {0, 0};
    // Width only: the title's offset from the box's left, plus its text and a margin. A height of
    // 0 never grows the box.
    return {GroupTitleRect(box).left() + box->fontMetrics().horizontalAdvance(box->title()) + Margin, 0};
}

// Widens a grid's columns to their headings, and the grid to its columns, so
// it never scrolls sideways.
QSize GridNeeds(QAbstractItemView* view, QHeaderView* header)
{
    // Without a visible header or a model, the view keeps its size.
    if (!header || header->isHidden() || !view->model())
        return view->size();
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int total = 0;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const QString text = view->model()->headerData(section, header->orientation()).toString();
        const int needs = header->fontMetrics().horizontalAdvance(text) + margin;
        // Stretched sections are left to the header; any other section too narrow for its heading
        // widens.
        if (needs > header->sectionSize(section) && header->sectionResizeMode(section) != QHeaderView::Stretch)
            header->resizeSection(section, needs);
        total += std::max(needs, header->sectionSize(section));
    }
    // A table's row heading takes width too.
    if (auto* table = qobject_cast<QTableView*>(view); table && table->verticalHeader()->isVisible())
        total += table->verticalHeader()->width();
    const int frame = 2 * view->frameWidth();
    // Leaves room for the vertical scroll bar unless it is never shown.
    const int scrollBar = view->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
        ? 0
        : view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    // Never narrower than now; the height stays.
    return {std::max(view->width(), total + frame + scrollBar), view->height()};
}

QSize Needs(QWidget* control)
{
    // QPushButton is tested before QAbstractButton, its base, so push buttons skip the style's
    // minimum width. Buttons without text keep their size.
    if (auto* label = qobject_cast<QLabel*>(control))
        return LabelNeeds(label);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return ComboNeeds(combo);
    if (auto* push = qobject_cast<QPushButton*>(control))
        return push->text().isEmpty() ? push->size() : PushButtonNeeds(push);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text().isEmpty() ? button->size() : button->sizeHint();
    if (auto* table = qobject_cast<QTableView*>(control))
        return GridNeeds(table, table->horizontalHeader());
    if (auto* tree = qobject_cast<QTreeView*>(control))
        return GridNeeds(tree, tree->header());
    return control->size();
}

// Moves the siblings that begin at or after `edge` (right of it, or below
// it), among those sharing the control's row (or column), by `by`.
void Push(QWidget* parent, QWidget* control, bool sideways, int edge, int by)
{
    // The row (or column) is the band the control spans. A sibling counts when it strictly
    // overlaps that band and begins at or past the edge.
    const QRect band = control->geometry();
    for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling == control || !Fits(parent, sibling))
            continue;
        const QRect g = sibling->geometry();
        if (sideways && g.left() >= edge && g.top() < band.bottom() && g.bottom() > band.top())
            sibling->move(g.left() + by, g.top());
        else if (!sideways && g.top() >= edge && g.left() < band.right() && g.right() > band.left())
            sibling->move(g.left(), g.top() + by);
    }
}

// Whether the widget's children are placed by hand (so this code lays them out).
bool HandPlaced(const QWidget* widget)
{
    // Widgets with a layout, or of these kinds, arrange their own children, so fitting does not
    // enter them.
    return !widget->layout() && !qobject_cast<const QAbstractItemView*>(widget)
        && !qobject_cast<const QComboBox*>(widget) && !widget->inherits("QAbstractSpinBox")
        && !widget->inherits("QLineEdit") && !widget->inherits("QCalendarWidget")
        && !widget->inherits("QAbstractScrollArea") && !widget->inherits("QTabBar");
}

// The size the widget's children need, from its top-left corner.
QSize ChildrenExtent(const QWidget* widget)
{
    QRect extent;
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (Fits(widget, child))
            extent |= child->geometry();
    }
    if (extent.isNull())
        return {0, 0};
    // right() is the last pixel, so adding 1 gives a size measured from the widget's origin.
    return {extent.right() + 1, extent.bottom() + 1};
}

// Gives the control the size it needs, keeping a fixed size fixed.
void Resize(QWidget* widget, QSize size)
{
    // Fixed means minimum equals maximum. The maximum is raised first so the resize is not
    // clamped, and for a fixed widget the minimum follows the new size so it stays fixed.
    const bool fixed = widget->minimumSize() == widget->maximumSize();
    widget->setMaximumSize(widget->maximumSize().expandedTo(size));
    if (fixed)
        widget->setMinimumSize(size);
    widget->resize(size);
}

void Grow(QWidget* parent, QWidget* child, QSize needs)
{
    const QRect g = child->geometry();
    // Siblings to the right of the child, in its rows, move by the width shortfall; those below
    // it, in its columns, move by the height shortfall.
    if (needs.width() > g.width())
        Push(parent, child, true, g.right() + 1, needs.width() - g.width());
    if (needs.height() > g.height())
        Push(parent, child, false, g.bottom() + 1, needs.height() - g.height());
    if (needs.width() > g.width() || needs.height() > g.height())
        Resize(child, g.size().expandedTo(needs));
}

// Controls that began in one column were pushed by what grew in their own
// rows; they line up again at the furthest of them, the rest of each row
// moving along. Columns are taken from the left, so a later column is
// lined up from where the earlier ones left it.
void AlignColumns(QWidget* parent, const std::vector<std::pair<QWidget*, int>>& lefts)
{
    std::vector<int> columns;
    for (const auto& [child, left] : lefts)
        columns.push_back(left);
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    for (const int column : columns) {
        int furthest = column;
        bool moved = false;
        for (const auto& [child, left] : lefts) {
            if (left == column) {
                furthest = std::max(furthest, child->x());
                moved = moved || child->x() != left;
            }
        }
        // A column where nothing was pushed is left as it is.
        if (!moved)
            continue;
        for (const auto& [child, left] : lefts) {
            if (left != column || child->x() >= furthest)
                continue;
            // Two controls began at x=100 and one was pushed to 130: the other moves by 30, with
            // its row mates beyond it moved first.
            const int by = furthest - child->x();
            Push(parent, child, true, child->geometry().right() + 1, by);
            child->move(furthest, child->y());
        }
    }
}

void FitChildren(QWidget* parent)
{
    // Left edges are recorded before anything grows, so AlignColumns knows which controls began in
    // one column.
    std::vector<std::pair<QWidget*, int>> lefts;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (Fits(parent, child))
            lefts.emplace_back(child, child->x());
    }
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!Fits(parent, child))
            continue;
        // Measured at the child's present geometry, which earlier siblings may already have
        // pushed.
        QSize needs = Needs(child);
        if (HandPlaced(child)) {
            // The contents' extent before and after fitting gives the growth: contents spreading
            // from 180x90 to 210x90 make a 200x100 box need 230x100.
            const QSize before = ChildrenExtent(child);
            FitChildren(child);
            // A container grows by what its contents grew.
            needs = needs.expandedTo(child->size() + (ChildrenExtent(child) - before).expandedTo({0, 0}));
            if (auto* box = qobject_cast<QGroupBox*>(child))
                needs = needs.expandedTo(GroupTitleNeeds(box));
        } else if (child->layout()) {
            needs = needs.expandedTo(child->minimumSizeHint());
        }
        Grow(parent, child, needs);
    }
    // Runs after every child has grown, so columns line up at their final positions.
    AlignColumns(parent, lefts);
}

} // namespace

void FitTexts(QWidget* window)
{
    // A laid-out window: its layout is recalculated, and the window only ever grows to the minimum
    // the layout reports.
    if (window->layout()) {
        window->layout()->activate();
        window->resize(window->size().expandedTo(window->minimumSizeHint()));
        return;
    }
    // What sits at the window's right or bottom edge (its buttons, the bell)
    // stays there as the window grows.
    struct Anchor {
        QWidget* child;
        int rightGap; // -1: not held to the right edge
        int bottomGap;
    };
    const QSize old = window->size();
    std::vector<Anchor> anchors;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!Fits(window, child))
            continue;
        const QRect g = child->geometry();
        const int right = old.width() - 1 - g.right();
        const int bottom = old.height() - 1 - g.bottom();
        // A child is held to an edge when it starts in the far half and its gap is 0 to 10 pixels.
        // In a 290-wide window, a control whose right() is 280 has a gap of 9.
        anchors.push_back({child, g.left() >= old.width() / 2 && right >= 0 && right <= Margin + 2 ? right : -1,
                           g.top() >= old.height() / 2 && bottom >= 0 && bottom <= Margin + 2 ? bottom : -1});
    }
    const QSize before = ChildrenExtent(window);
    FitChildren(window);
    // Growth of the children's extent, with negative parts clamped to 0.
    const QSize grown = (ChildrenExtent(window) - before).expandedTo({0, 0});
    if (grown.isNull())
        return;
    const QSize needs = old + grown;
    Resize(window, needs);
    // The minimum is raised so the window cannot be shrunk back under its texts.
    window->setMinimumSize(window->minimumSize().expandedTo(needs));
    for (const Anchor& a : anchors) {
        QPoint at = a.child->pos();
        // Anchors keep their old gap to the grown edge but never move left or up.
        if (a.rightGap >= 0)
            at.setX(std::max(at.x(), needs.width() - a.rightGap - a.child->width()));
        if (a.bottomGap >= 0)
            at.setY(std::max(at.y(), needs.height() - a.bottomGap - a.child->height()));
        a.child->move(at);
    }
}

QRect GroupTitleRect(const QGroupBox* box)
{
    if (box->title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    // The option is set up as for painting the box, with the check box when there is one, so the
    // label rectangle sits where the style draws it.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.lineWidth = 1;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}
