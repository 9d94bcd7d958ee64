/*
 * Builds the list window the daily and birthday lists share: an optional date filter, a bold
 * heading grid above a model-backed item grid, a label for an empty list, optional Play and Stop,
 * and Add, Edit, Delete and Ok. Subclasses supply Fill, which rebuilds the grid and shows it,
 * together with ItemFinder, BeginEdit, Editor, DeleteItem, FileName and optionally RowSound.
 * Showing the window writes the headings and fills it. Add, Edit and Delete refill afterwards and
 * refresh the month calendar when it shows. Rows are matched to items again by a finder at the
 * moment of use, because the list can change while an editor or a question is open.
 */
#include "editors/ui/item_list_window.h"

#include "editors/ui/compact_cell_style.h"
#include "editors/ui/date_picker.h"
#include "ui/controls.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_wait.h"
#include "ui/glyph_button.h"
#include "ui/gradient_background.h"
#include "ui/label_click.h"
#include "ui/program.h"
#include "ui/write_error.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>

namespace {

// The space kept from the window's edges, and the heading grid's height.
constexpr int Margin = 8;
constexpr int HeadingHeight = 22;

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

// A plain one-pixel frame: the grid's height rule counts one pixel above and
// below the rows.
void PlainFrame(QFrame* frame)
{
    frame->setFrameStyle(QFrame::Panel | QFrame::Plain);
    frame->setLineWidth(1);
}

// The grids' texts in the narrow font the column widths were made for.
QFont GridFont()
{
    // A pixel size rather than a point size keeps the text the same height whatever the screen's
    // DPI setting.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}

void SetColumnWidths(QHeaderView* header, std::span<const GridColumn> columns)
{
    // A minimum of 1 lets widths below the style's default minimum take effect, and Fixed stops
    // the user from dragging them.
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < int(columns.size()); ++c)
        header->resizeSection(c, columns[c].Width);
}

// The column headings: a grid of no rows whose heading row shows, bold.
QTableWidget* MakeHeadingGrid(QWidget* window, QRect geometry, std::span<const GridColumn> columns)
{
    // With no rows, this grid serves only for its header row.
    auto* grid = new QTableWidget(0, int(columns.size()), window);
    grid->setObjectName(QStringLiteral("StringGrid02"));
    grid->setGeometry(geometry);
    PlainFrame(grid);
    grid->verticalHeader()->hide();
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setFont(GridFont());
    QHeaderView* headings = grid->horizontalHeader();
    // The header fills the grid inside its one-pixel frame: 22 - 2 = 20 pixels.
    headings->setFixedHeight(geometry.height() - 2);
    headings->setSectionsClickable(false);
    headings->setHighlightSections(false);
    headings->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont bold = headings->font();
    bold.setBold(true);
    headings->setFont(bold);
    SetColumnWidths(headings, columns);
    return grid;
}

// The items: whole rows selected one at a time, 20 pixels and a grid line
// each, a vertical scroll bar when they do not fit.
QTableView* MakeItemGrid(QWidget* window, QRect geometry, ItemGridModel* model, std::span<const GridColumn> columns)
{
    auto* grid = new QTableView(window);
    grid->setObjectName(QStringLiteral("StringGrid01"));
    grid->setModel(model);
    grid->setFont(GridFont());
    // Owned by the window, which outlives the grid.
    grid->setStyle(new CompactCellStyle(window));
    grid->setGeometry(geometry);
    PlainFrame(grid);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // 21 is the 20 pixels of a row plus its grid line.
    grid->verticalHeader()->setDefaultSectionSize(21);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next control instead of moving from cell to cell.
    grid->setTabKeyNavigation(false);
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideNone); // cut at the cell's edge: as much text as fits
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SetColumnWidths(grid->horizontalHeader(), columns);
    return grid;
}

} // namespace

ItemListWindow::ItemListWindow(Program& program, const ItemListLayout& layout)
    : QDialog(program.MainWidget(), Qt::Dialog | Qt::WindowCloseButtonHint)
    , program_(&program)
    , columns_(layout.Columns)
{
    setObjectName(QLatin1String(layout.Name));
    setWindowTitle(QLatin1String(layout.Caption));
    const int width = layout.ClientSize.width();
    const int height = layout.ClientSize.height();
    setFixedSize(width, height);
    new GradientBackground(this);

    int top = Margin;
    if (layout.PickerFormat) {
        MakeDateFilter(layout.PickerFormat);
        // The grids start 6 pixels below the date group. bottom() is the group's last pixel row,
        // so with the group at y 4 and 50 high, 53 + 1 + 6 = 60.
        top = grBoxDate->geometry().bottom() + 1 + 6;
    }
    const int columnCount = int(columns_.size());
    const int gridWidth = width - 2 * Margin;

    StringGrid02 = MakeHeadingGrid(this, QRect(Margin, top, gridWidth, HeadingHeight), columns_);
    model_ = new ItemGridModel(columnCount, this);
    // Built one row high. ShowRows sets the height to the row count on each fill.
    StringGrid01 = MakeItemGrid(this, QRect(Margin, top + HeadingHeight, gridWidth, ItemGridHeight(1)), model_,
                                columns_);
    connect(StringGrid01, &QTableView::doubleClicked, this, &ItemListWindow::btnEditClick);
    // A row stays selected while the grid has rows (a Ctrl+click would clear
    // it, and Edit and Delete would then silently do nothing).
    connect(StringGrid01->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (model_->rowCount() == 0 || StringGrid01->selectionModel()->hasSelection())
            return;
        const QModelIndex current = StringGrid01->currentIndex();
        // The current row is selected again, or row 0 when there is none.
        SelectRow(current.isValid() ? current.row() : 0);
    });

    const int buttonTop = height - 25 - Margin;
    lblNoItems = MakeLabel(this, "lblNoItems", QStringLiteral("There are no items in your list"),
                           QRect(Margin, (top + buttonTop) / 2 - 10, gridWidth, 20));
    lblNoItems->setAlignment(Qt::AlignCenter);
    QFont labelFont = lblNoItems->font();
    labelFont.setBold(true);
    lblNoItems->setFont(labelFont);
    lblNoItems->hide();

    // Only a layout that asks for sound gets Play and Stop. ShowRows and done check btnPlay for
    // null before using it.
    if (layout.Sound) {
        btnPlay = MakeGlyphButton(this, "btnPlay", QStyle::SP_MediaPlay);
        btnPlay->setFlat(true);
        btnPlay->setGeometry(Margin, buttonTop, 26, 25);
        connect(btnPlay, &QPushButton::clicked, this, &ItemListWindow::btnPlayClick);
        btnStop = MakeGlyphButton(this, "btnStop", QStyle::SP_MediaStop);
        btnStop->setFlat(true);
        btnStop->setGeometry(Margin + 30, buttonTop, 26, 25);
        connect(btnStop, &QPushButton::clicked, this, &ItemListWindow::btnStopClick);
    }
    // Left to right, which is also the order Tab takes.
    constexpr int buttonWidth = 75, step = buttonWidth + 6;
    // Four buttons right-aligned with 6 pixels between them. In a 475-wide window, left = 475 - 8
    // - 324 + 6 = 149, and Ok ends at 149 + 243 + 75 = 467, 8 pixels from the edge.
    const int left = width - Margin - 4 * step + 6;
    btnAdd = MakeButton(this, "btnAdd", QStringLiteral("Add"), QRect(left, buttonTop, buttonWidth, 25));
    btnEdit = MakeButton(this, "btnEdit", QStringLiteral("Edit"), QRect(left + step, buttonTop, buttonWidth, 25));
    btnDelete = MakeButton(this, "btnDelete", QStringLiteral("Delete"),
                           QRect(left + 2 * step, buttonTop, buttonWidth, 25));
    btnOk = MakeButton(this, "btnOk", QStringLiteral("Ok"), QRect(left + 3 * step, buttonTop, buttonWidth, 25));
    // Ok is both the default button and, through Esc, the cancel button.
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAdd, &QPushButton::clicked, this, &ItemListWindow::btnAddClick);
    connect(btnEdit, &QPushButton::clicked, this, &ItemListWindow::btnEditClick);
    connect(btnDelete, &QPushButton::clicked, this, &ItemListWindow::btnDeleteClick);

    frame_ = new DialogFrame(this, DialogFrame::Corner);
    // The frame's timers are exposed under the window's own names.
    tmrShow = frame_->tmrShow;
    tmrClose = frame_->tmrClose;
}

void ItemListWindow::MakeDateFilter(const char* pickerFormat)
{
    grBoxDate = MakeGroup(this, "grBoxDate", QStringLiteral(" Date "),
                          QRect(Margin, 4, width() - 2 * Margin, 50));
    rbtnAll = new QRadioButton(grBoxDate);
    rbtnAll->setObjectName(QStringLiteral("rbtnAll"));
    rbtnAll->setGeometry(12, 22, 18, 18);
    rbtnAll->setChecked(true);
    lblAllItems = MakeLabel(grBoxDate, "lblAllItems", QStringLiteral("All items"), QRect(32, 23, 110, 16));
    rbtnCurrent = new QRadioButton(grBoxDate);
    rbtnCurrent->setObjectName(QStringLiteral("rbtnCurrent"));
    rbtnCurrent->setGeometry(150, 22, 18, 18);
    lblChosenDate = MakeLabel(grBoxDate, "lblChosenDate", QStringLiteral("Chosen date"), QRect(170, 23, 110, 16));
    DateTimePicker01 = new DatePicker(grBoxDate, pickerFormat);
    DateTimePicker01->setGeometry(290, 18, 110, 22);
    // FormCreate: today, and nothing chosen by date yet.
    const ClockReading now = program_->Now();
    SetPickerDate(DateTimePicker01, {now.Year, now.Month, now.Day});
    DateTimePicker01->setEnabled(false);

    connect(rbtnAll, &QRadioButton::toggled, this, [this](bool checked) {
        // Switching fires toggled on both radio buttons. Only the newly checked one acts, so a
        // switch fills once.
        if (!checked)
            return;
        DateTimePicker01->setEnabled(false);
        Fill();
    });
    connect(rbtnCurrent, &QRadioButton::toggled, this, [this](bool checked) {
        if (!checked)
            return;
        DateTimePicker01->setEnabled(true);
        Fill();
    });
    LabelClick::Connect(lblAllItems, [this] { rbtnAll->setChecked(true); });
    LabelClick::Connect(lblChosenDate, [this] { rbtnCurrent->setChecked(true); });
    // These are connected after the initial setChecked and SetPickerDate, so setting today fills
    // nothing before the grids exist.
    connect(DateTimePicker01, &QDateEdit::dateChanged, this, [this] { Fill(); });
}

std::optional<CalendarDate> ItemListWindow::ChosenDate() const
{
    // There is no chosen day when the window has no date filter (rbtnCurrent is null) or when All
    // items is checked.
    if (!rbtnCurrent || !rbtnCurrent->isChecked())
        return std::nullopt;
    return PickerDate(DateTimePicker01);
}

std::optional<std::string> ItemListWindow::RowSound(int) const
{
    // The base window has no sounds. A subclass that shows Play overrides this.
    return std::nullopt;
}

void ItemListWindow::showEvent(QShowEvent* event)
{
    // The frame has placed the window already.
    QDialog::showEvent(event);
    // Restoring a minimised list keeps its selection and date.
    if (event->spontaneous())
        return;
    // Headings are read from the current language on every show, not once at construction.
    WriteHeadings();
    Fill();
    if (GridShowing())
        StringGrid01->setFocus();
    // This comes last, so the window is raised after it has been filled.
    frame_->BringWindowsToFront();
}

void ItemListWindow::WriteHeadings()
{
    QStringList texts;
    for (const GridColumn& column : columns_)
        texts << Text(program_->Language.Entry(column.HeadingEntry));
    StringGrid02->setHorizontalHeaderLabels(texts);
}

void ItemListWindow::ShowRows(int selectedRow, std::optional<int> noItemsEntry)
{
    const int rows = model_->rowCount();
    // What works on a row is there only while there are rows.
    for (QPushButton* button : {btnEdit, btnDelete, btnPlay}) {
        if (button)
            button->setEnabled(rows > 0);
    }
    if (rows == 0) {
        StringGrid01->hide();
        StringGrid02->hide();
        // With no entry given, the label keeps the text it already has.
        if (noItemsEntry)
            lblNoItems->setText(Text(program_->Language.Entry(*noItemsEntry)));
        lblNoItems->show();
        return;
    }
    lblNoItems->hide();
    StringGrid02->show();
    StringGrid01->show();
    // The item grid is sized to the number of rows before the columns are fitted, so FitColumns
    // sees the right height.
    StringGrid01->resize(StringGrid01->width(), ItemGridHeight(rows));
    // Columns are fitted after the rows are in, because sizeHintForColumn measures the rows'
    // texts.
    FitColumns();
    // SelectRow clamps the row, so a stale focus row past the end lands on the last row.
    SelectRow(selectedRow);
}

void ItemListWindow::FitColumns()
{
    // Each column is as wide as its heading and its widest cell need, at
    // least its usual width, the same in both grids.
    QHeaderView* headings = StringGrid02->horizontalHeader();
    QHeaderView* cells = StringGrid01->horizontalHeader();
    // The header margin counts on both sides of the heading text.
    const int margin = 2 * headings->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, headings);
    int total = 0;
    for (int c = 0; c < int(columns_.size()); ++c) {
        const QString heading = StringGrid02->model()->headerData(c, Qt::Horizontal).toString();
        // The column takes the largest of the three. A column of usual width 96, with a heading of
        // 80 plus margins and a widest cell of 102, gets 102.
        const int width = std::max({columns_[c].Width, headings->fontMetrics().horizontalAdvance(heading) + margin,
                                    static_cast<QAbstractItemView*>(StringGrid01)->sizeHintForColumn(c)});
        headings->resizeSection(c, width);
        cells->resizeSection(c, width);
        total += width;
    }
    // The grids grow to hold their columns rather than scroll sideways.
    const int width = std::max(StringGrid01->width(), total + 2 * StringGrid01->frameWidth());
    StringGrid01->resize(width, StringGrid01->height());
    StringGrid02->resize(width, StringGrid02->height());
    // While the vertical scroll bar shows, the last column gives up its room.
    if (model_->rowCount() > GridVisibleRows) {
        const int last = int(columns_.size()) - 1;
        const int bar = StringGrid01->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, StringGrid01);
        // spare is the room left inside the grid after the columns. Only the part of the bar that
        // spare cannot cover comes off the last column: with a bar of 17 and 5 spare, the last
        // column loses 12.
        const int spare = width - 2 * StringGrid01->frameWidth() - total;
        if (spare < bar)
            cells->resizeSection(last, cells->sectionSize(last) - (bar - spare));
    }
}

void ItemListWindow::SelectRow(int row)
{
    if (model_->rowCount() == 0) {
        StringGrid01->clearSelection();
        return;
    }
    // A row past the end, as after the last row is deleted, lands on the last row. A negative row
    // lands on the first.
    row = std::clamp(row, 0, model_->rowCount() - 1);
    const QModelIndex index = model_->index(row, 0);
    // Rows selects the whole row, and moving the current index makes keyboard moves start there.
    StringGrid01->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    StringGrid01->scrollTo(index);
}

int ItemListWindow::SelectedRow() const
{
    const QModelIndexList rows = StringGrid01->selectionModel()->selectedRows();
    // With single selection, there is at most one row; -1 means none is selected.
    return rows.isEmpty() ? -1 : rows.front().row();
}

bool ItemListWindow::GridShowing() const
{
    // isHidden rather than isVisible, so the answer holds while the window itself is not shown.
    return !StringGrid01->isHidden();
}

void ItemListWindow::RefillKeepingSelection()
{
    const int row = SelectedRow();
    const std::function<int()> find = ItemFinder(row);
    // The item is found before the refill and its new row after it. If the item is gone, the
    // selection goes where it would after a delete.
    const int index = find ? find() : -1;
    Fill();
    if (!GridShowing() || row < 0)
        return;
    const int again = index >= 0 ? model_->RowOfItem(index) : -1;
    SelectRow(again >= 0 ? again : RowAfterDelete(row, model_->rowCount()));
}

void ItemListWindow::RefreshMonthCalendar()
{
    // The callback may be unset, and the calendar is refreshed only while it is showing.
    if (program_->RefreshMonthCalendar && program_->Windows().Showing(WindowId::MonthCalendar))
        program_->RefreshMonthCalendar();
}

void ItemListWindow::btnAddClick()
{
    QDialog* editor = Editor();
    if (!editor)
        return;
    WaitForDialog(editor);
    // The list is refilled only after WaitForDialog returns, so an item the editor stored is
    // shown.
    Fill();
    RefreshMonthCalendar();
}

void ItemListWindow::btnEditClick()
{
    QDialog* editor = Editor();
    if (!editor || !GridShowing())
        return;
    const int row = SelectedRow();
    const std::function<int()> find = ItemFinder(row);
    if (!find)
        return;
    const int index = find();
    if (index < 0) {
        // It fell due and is gone: the list shows that instead.
        Fill();
        return;
    }
    // The index goes to the store before the editor opens, so the editor's show loads that item.
    BeginEdit(index, row);
    WaitForDialog(editor);
    Fill();
    RefreshMonthCalendar();
}

void ItemListWindow::btnDeleteClick()
{
    if (!GridShowing())
        return;
    const int row = SelectedRow();
    const std::function<int()> find = ItemFinder(row);
    if (!find)
        return;
    const QString question = Text(program_->Language.Entry(DeleteQuestionEntry));
    // Passing true asks a question. Anything other than Accepted leaves the list as it is.
    if (program_->ShowInformation(question, true) != QDialog::Accepted)
        return;
    // Looked for only now: the list may have changed while the question showed.
    const int index = find();
    if (index >= 0)
        ReportWriteError(this, FileName(), DeleteItem(index).Error);
    Fill();
    if (GridShowing())
        SelectRow(RowAfterDelete(row, model_->rowCount()));
    RefreshMonthCalendar();
}

void ItemListWindow::btnPlayClick()
{
    if (!GridShowing())
        return;
    // With no row selected, SelectedRow gives -1, and RowSound decides what that gives.
    if (const std::optional<std::string> sound = RowSound(SelectedRow()))
        program_->PlaySoundFile(*sound);
}

void ItemListWindow::btnStopClick()
{
    program_->StopSound();
}

void ItemListWindow::done(int result)
{
    if (!frame_->CloseQuery(result))
        return;
    // A sound started with Play stops when the list closes, but only after the frame has agreed to
    // the close.
    if (btnPlay)
        program_->StopSound();
    QDialog::done(result);
}

std::vector<LanguageBinding> ItemListWindow::ListLanguageBindings(int captionEntry, bool dateFilter)
{
    std::vector<LanguageBinding> bindings = {
        {nullptr, LanguageBinding::Title, captionEntry},
    };
    // The date group's binding and the two labels' bindings are added only for windows built with
    // a date filter.
    if (dateFilter)
        bindings.push_back({"grBoxDate", LanguageBinding::Framed, 7});
    bindings.insert(bindings.end(), {
                                        {"lblNoItems", LanguageBinding::Caption, 121},
                                        {"btnAdd", LanguageBinding::Caption, 2},
                                        {"btnEdit", LanguageBinding::Caption, 3},
                                        {"btnDelete", LanguageBinding::Caption, 124},
                                        {"btnOk", LanguageBinding::Caption, 0},
                                    });
    if (dateFilter) {
        bindings.push_back({"lblAllItems", LanguageBinding::Caption, 119});
        bindings.push_back({"lblChosenDate", LanguageBinding::Caption, 120});
    }
    return bindings;
}
