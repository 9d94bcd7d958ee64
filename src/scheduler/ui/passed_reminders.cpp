/*
 * Shows the items whose moment passed in two grids: a one-row heading grid and a list grid filled
 * from PassedItems through the shared row formatter. Each time the program shows the window, the
 * headings and rows are rebuilt in the current language, the columns are fitted and the first row
 * is selected. Show Item and a double-click both pass the current row to OnShowItem. Closing goes
 * through the frame's close check before OnClosed runs.
 */
#include "scheduler/ui/passed_reminders.h"

#include "scheduler/passed_grid.h"
#include "ui/dialog_frame.h"
#include "ui/gradient_background.h"

#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace {
// Makes a one-row, three-column grid with no headers and no editing, rows one pixel taller than
// PassedGridRowHeight, and no horizontal scroll bar.
QTableWidget* MakeGrid(QWidget* parent, const char* name, QRect geometry,
                       const std::array<int, 3>& widths)
{
    auto* grid = new QTableWidget(1, 3, parent);
    grid->setObjectName(QLatin1String(name));
    grid->setGeometry(geometry);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(PassedGridRowHeight + 1);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < 3; ++c)
        grid->setColumnWidth(c, widths[size_t(c)]);
    return grid;
}

// Until the main window hands over its table, the built-in texts.
const LanguageTable& TableOr(const LanguageTable* table)
{
    static const LanguageTable english = LanguageTable::BuiltInEnglish();
    return table ? *table : english;
}

void SetRow(QTableWidget* grid, int row, const PassedGridRow& cells)
{
    for (int c = 0; c < 3; ++c)
        grid->setItem(row, c, new QTableWidgetItem(QString::fromStdString(cells[size_t(c)])));
}
} // namespace

PassedReminders::PassedReminders(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("PassedReminders"));
    setWindowTitle(QStringLiteral("Passed Reminders"));
    setFixedSize(475, 367);
    (new GradientBackground(this))->setObjectName(QStringLiteral("dxfBackGround"));

    // The heading grid is a fixed line with no scroll bar, focus or selection.
    StringGrid02 = MakeGrid(this, "StringGrid02", QRect(8, 8, 458, 22), PassedHeadingColumnWidths);
    StringGrid02->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid02->setFocusPolicy(Qt::NoFocus);
    StringGrid02->setSelectionMode(QAbstractItemView::NoSelection);

    // Starts one row tall; FillPassedGrid resizes it to the number of rows it gets.
    StringGrid01 = MakeGrid(this, "StringGrid01", QRect(8, 32, 458, PassedGridHeight(1)),
                            PassedGridColumnWidths);
    StringGrid01->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid01->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid01->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(StringGrid01, &QTableWidget::cellDoubleClicked, this, &PassedReminders::btnShowClick);

    btnShow = new QPushButton(QStringLiteral("Show Item"), this);
    btnShow->setObjectName(QStringLiteral("btnShow"));
    btnShow->setGeometry(320, 334, 75, 25);
    connect(btnShow, &QPushButton::clicked, this, &PassedReminders::btnShowClick);
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(400, 334, 65, 25);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    frame_ = new DialogFrame(this, DialogFrame::Corner);
}

const std::vector<LanguageBinding>& PassedReminders::LanguageBindings()
{
    static const std::vector<LanguageBinding> bindings = {
        {nullptr, LanguageBinding::Title, 219},
        {"btnShow", LanguageBinding::Caption, 220},
        {"btnOk", LanguageBinding::Caption, 0},
    };
    return bindings;
}

const std::vector<ColorBinding>& PassedReminders::ColorBindings()
{
    static const std::vector<ColorBinding> bindings = {
        {"dxfBackGround", ColorBinding::Background},
        {"StringGrid02", ColorBinding::FixedColor},
        {"StringGrid02", ColorBinding::GridText},
        {"StringGrid01", ColorBinding::CellColor},
        {"StringGrid01", ColorBinding::GridText},
    };
    return bindings;
}

void PassedReminders::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, such as the system restoring the window, keep the list as it is; only a
    // show by the program refills it.
    if (event->spontaneous())
        return;
    SetRow(StringGrid02, 0, PassedGridHeadings(TableOr(Language)));
    StringGrid01->setFocus();
    FillPassedGrid();
    frame_->BringWindowsToFront();
}

void PassedReminders::FillPassedGrid()
{
    static const std::vector<Gone> none;
    // With no list handed over, the grid shows an empty result rather than dereferencing null.
    const std::vector<Gone>& items = PassedItems ? *PassedItems : none;
    const std::vector<PassedGridRow> rows = ::FillPassedGrid(items, TableOr(Language));
    StringGrid01->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        SetRow(StringGrid01, r, rows[size_t(r)]);
    // The height follows the row count through PassedGridHeight; FitColumns then compares it with
    // the rows' needs to decide on the scroll bar.
    StringGrid01->resize(StringGrid01->width(), PassedGridHeight(int(rows.size())));
    FitColumns();
    if (!items.empty())
        StringGrid01->selectRow(0);
}

void PassedReminders::FitColumns()
{
    // The date and time columns as wide as their widest text; the title
    // column takes what is left of the grid, which grows rather than scroll
    // sideways. The vertical scroll bar's room comes off the title column.
    auto* headings = static_cast<QAbstractItemView*>(StringGrid02);
    auto* cells = static_cast<QAbstractItemView*>(StringGrid01);
    int fixed = 0;
    for (int c = 0; c < 2; ++c) {
        const int width = std::max({PassedGridColumnWidths[size_t(c)], headings->sizeHintForColumn(c),
                                    cells->sizeHintForColumn(c)});
        StringGrid02->setColumnWidth(c, width);
        StringGrid01->setColumnWidth(c, width);
        fixed += width;
    }
    constexpr int MinTitleWidth = 120;
    const int frame = 2 * StringGrid01->frameWidth();
    const int rows = StringGrid01->rowCount();
    // A scroll bar is counted when PassedGridHeight gives less room than all rows plus three
    // pixels need. For example, 10 rows taking 17 pixels each need 173 pixels, so a shorter grid
    // reserves the bar's width.
    const int bar = PassedGridHeight(rows) < (PassedGridRowHeight + 1) * rows + 3
        ? StringGrid01->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, StringGrid01)
        : 0;
    const int title = std::max({MinTitleWidth, headings->sizeHintForColumn(2) + bar,
                                StringGrid01->width() - frame - fixed});
    // The grids only grow. A title that needs more than what is left widens both grids to the
    // fixed columns plus the title plus the frame.
    const int width = std::max(StringGrid01->width(), fixed + title + frame);
    StringGrid01->resize(width, StringGrid01->height());
    StringGrid02->resize(width, StringGrid02->height());
    // The heading's title column also spans the scroll bar's room, so the headings end where the
    // list's frame ends while the list cells stop at the bar.
    StringGrid02->setColumnWidth(2, width - frame - fixed);
    StringGrid01->setColumnWidth(2, width - frame - fixed - bar);
}

void PassedReminders::btnShowClick()
{
    const int row = StringGrid01->currentRow();
    const int count = PassedItems ? int(PassedItems->size()) : 0;
    // The row is checked against PassedItems, so an empty list or no current row calls nothing.
    if (row >= 0 && row < count && OnShowItem)
        OnShowItem(row);
}

void PassedReminders::done(int result)
{
    // The frame may refuse the close; the window then stays open and OnClosed does not run.
    if (!frame_->CloseQuery(result))
        return;
    QDialog::done(result);
    if (OnClosed)
        OnClosed();
}
