/*
 * Edits the program's wallpaper list in place, together with the changer's interval and placement
 * style. On each showing, the controls are loaded from the settings and the grid is rebuilt from
 * the list. Selecting a grid row drives the preview. Add, Delete and Clear change the list and
 * then refill the grid. The style combo writes its setting at once so that Set Wallpaper uses it,
 * and done puts it back unless Ok was pressed. Ok normalizes the timing, writes it to the settings
 * and calls the optional hooks before accepting.
 */
#include "tools/ui/wallpaper_window.h"

#include "editors/item_grid.h"
#include "platform/jpeg_preview.h"
#include "settings/language_captions.h"
#include "tools/wallpaper_changer.h"
#include "ui/controls.h"
#include "ui/dialog_frame.h"
#include "ui/gradient_background.h"
#include "ui/label_click.h"
#include "ui/program.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

// This is the side of the square preview box and the size requested from LoadPicturePreview;
// inside the 230-wide group the box starts at x = (230 - 140) / 2 = 45.
constexpr int PreviewSide = 140;

// Adds the strings in order, so item index i shows items[i]; the index-to-value maps rely on that
// order.
QComboBox* MakeTimeBox(QWidget* parent, const char* name, const std::vector<std::string>& items, QRect geometry)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    for (const std::string& item : items)
        box->addItem(QString::fromStdString(item));
    box->setGeometry(geometry);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

// An empty path is refused before QFileInfo is asked, and missing files or directories also give
// false.
bool IsFile(const std::string& path)
{
    return !path.empty() && QFileInfo(QString::fromStdString(path)).isFile();
}

} // namespace

// The object names set here are the strings that LanguageBindings and ColorBindings look up, so
// renaming a widget means renaming its entries there too.
WallpaperWindow::WallpaperWindow(Program& program, std::vector<std::string>& list)
    : QDialog(program.MainWidget(), Qt::Dialog | Qt::WindowCloseButtonHint)
    , program_(program)
    , list_(list)
{
    setObjectName(QStringLiteral("WallpaperWindow"));
    setWindowTitle(QStringLiteral("Wallpaper Changer"));
    setFixedSize(498, 389);
    (new GradientBackground(this))->setObjectName(QStringLiteral("dxfBackGround"));

    grBoxTime = MakeGroup(this, "grBoxTime", QStringLiteral(" Time "), QRect(8, 4, 230, 104));
    chBoxChangeWallpaper = new QCheckBox(grBoxTime);
    chBoxChangeWallpaper->setObjectName(QStringLiteral("chBoxChangeWallpaper"));
    chBoxChangeWallpaper->setGeometry(10, 22, 18, 18);
    lblChange = MakeLabel(grBoxTime, "lblChange", QStringLiteral("Change"), QRect(30, 22, 190, 16));
    lblWallpaper = MakeLabel(grBoxTime, "lblWallpaper", QStringLiteral("Desktop Wallpaper every"),
                             QRect(30, 38, 190, 16));
    // Clicking either line of the caption toggles the check box, as if the two labels were its
    // text.
    for (QLabel* label : {lblChange, lblWallpaper})
        LabelClick::Connect(label, [this] { chBoxChangeWallpaper->toggle(); });
    lblHours = MakeLabel(grBoxTime, "lblHours", QStringLiteral("Hours"), QRect(10, 58, 66, 16));
    lblMinutes = MakeLabel(grBoxTime, "lblMinutes", QStringLiteral("Minutes"), QRect(82, 58, 66, 16));
    lblSeconds = MakeLabel(grBoxTime, "lblSeconds", QStringLiteral("Seconds"), QRect(154, 58, 66, 16));
    cmbHours = MakeTimeBox(grBoxTime, "cmbHours", WallpaperHourItems(), QRect(10, 74, 66, 22));
    cmbMinutes = MakeTimeBox(grBoxTime, "cmbMinutes", WallpaperMinuteItems(), QRect(82, 74, 66, 22));
    cmbSeconds = MakeTimeBox(grBoxTime, "cmbSeconds", WallpaperSecondItems(), QRect(154, 74, 66, 22));
    // Choosing a time means the changer is wanted.
    for (QComboBox* box : {cmbHours, cmbMinutes, cmbSeconds})
        connect(box, &QComboBox::activated, this, [this] { chBoxChangeWallpaper->setChecked(true); });

    grBoxStyle = MakeGroup(this, "grBoxStyle", QStringLiteral(" Wallpaper style "), QRect(8, 112, 230, 52));
    chBoxStyle = new QComboBox(grBoxStyle);
    chBoxStyle->setObjectName(QStringLiteral("chBoxStyle"));
    chBoxStyle->addItems({QStringLiteral("Center"), QStringLiteral("Tile"), QStringLiteral("Stretch")});
    chBoxStyle->setGeometry(10, 20, 210, 22);
    // At once, so that "Set this Wallpaper to Desktop" uses it.
    connect(chBoxStyle, &QComboBox::activated, this, [this](int index) { program_.Settings.WallpaperStyle = index; });

    grBoxImage = MakeGroup(this, "grBoxImage", QStringLiteral(" Image preview "), QRect(8, 168, 230, 176));
    img01 = new QLabel(grBoxImage);
    img01->setObjectName(QStringLiteral("img01"));
    img01->setGeometry((230 - PreviewSide) / 2, 24, PreviewSide, PreviewSide);
    img01->setAlignment(Qt::AlignCenter);
    img01->installEventFilter(this);

    grBoxWallpapers = MakeGroup(this, "grBoxWallpapers", QStringLiteral(" List of Wallpapers "),
                                QRect(246, 4, 244, 340));
    // A one-column, read-only, single-row-selection table; its height starts at the empty-list
    // value and FillGrid resizes it to the row count.
    StringGrid01 = new QTableWidget(0, 1, grBoxWallpapers);
    StringGrid01->setObjectName(QStringLiteral("StringGrid01"));
    StringGrid01->setGeometry(8, 20, 228, ItemGridHeight(0));
    StringGrid01->horizontalHeader()->hide();
    StringGrid01->horizontalHeader()->setStretchLastSection(true);
    StringGrid01->verticalHeader()->hide();
    StringGrid01->verticalHeader()->setDefaultSectionSize(21);
    StringGrid01->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid01->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid01->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid01->setWordWrap(false);
    StringGrid01->setTextElideMode(Qt::ElideMiddle);
    // Any change of the current cell, whether by click, by key or from SelectRow, redraws the
    // preview.
    connect(StringGrid01, &QTableWidget::currentCellChanged, this, [this] { ShowPreview(); });
    // The label takes the grid's place, and FillGrid shows exactly one of the two.
    lblNoItems = MakeLabel(grBoxWallpapers, "lblNoItems", QStringLiteral("There are no items in your list"),
                           QRect(8, 24, 228, 16));
    btnAdd = MakeButton(grBoxWallpapers, "btnAdd", QStringLiteral("Add Item(s)"), QRect(8, 306, 84, 25));
    btnDelete = MakeButton(grBoxWallpapers, "btnDelete", QStringLiteral("Delete"), QRect(96, 306, 64, 25));
    btnClear = MakeButton(grBoxWallpapers, "btnClear", QStringLiteral("Clear List"), QRect(164, 306, 72, 25));
    connect(btnAdd, &QPushButton::clicked, this, &WallpaperWindow::btnAddClick);
    connect(btnDelete, &QPushButton::clicked, this, &WallpaperWindow::btnDeleteClick);
    connect(btnClear, &QPushButton::clicked, this, &WallpaperWindow::btnClearClick);

    btnSetWallpaper = MakeButton(this, "btnSetWallpaper", QStringLiteral("Set this Wallpaper to Desktop"),
                                 QRect(8, 356, 230, 25));
    btnOk = MakeButton(this, "btnOk", QStringLiteral("Ok"), QRect(334, 356, 75, 25));
    btnOk->setDefault(true);
    btnCancel = MakeButton(this, "btnCancel", QStringLiteral("Cancel"), QRect(415, 356, 75, 25));
    connect(btnSetWallpaper, &QPushButton::clicked, this, &WallpaperWindow::btnSetWallpaperClick);
    connect(btnOk, &QPushButton::clicked, this, &WallpaperWindow::btnOkClick);
    // Cancel goes through reject and therefore through done, where the style is restored.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Qt's file dialog expects its filters joined with ";;". A cancelled dialog gives an empty
    // list, which btnAddClick ignores.
    ChooseFiles = [](QWidget* parent) {
        return QFileDialog::getOpenFileNames(parent, QString(), QString(), FileFilters().join(QStringLiteral(";;")));
    };

    frame_ = new DialogFrame(this, DialogFrame::Corner);
}

// The first entry covers all three extensions.
QStringList WallpaperWindow::FileFilters()
{
    return {QStringLiteral("All Wallpaper files (jpg; jpeg; bmp) (*.jpg *.jpeg *.bmp)"),
            QStringLiteral("Bitmaps (*.bmp) (*.bmp)"), QStringLiteral("JPEG Image File (*.jpg) (*.jpg)"),
            QStringLiteral("JPEG Image File (*.jpeg) (*.jpeg)")};
}

// Built once on the first call. Each entry pairs a widget's object name with a language entry
// number; the Title entry has no widget name.
const std::vector<LanguageBinding>& WallpaperWindow::LanguageBindings()
{
    static const std::vector<LanguageBinding> bindings = {
        {nullptr, LanguageBinding::Title, 95},
        {"grBoxTime", LanguageBinding::Framed, 10},
        {"grBoxStyle", LanguageBinding::Framed, 228},
        {"grBoxImage", LanguageBinding::Framed, 114},
        {"grBoxWallpapers", LanguageBinding::Framed, 224},
        {"btnAdd", LanguageBinding::Caption, 232},
        {"btnDelete", LanguageBinding::Caption, 124},
        {"btnClear", LanguageBinding::Caption, 233},
        {"btnSetWallpaper", LanguageBinding::Caption, 234},
        {"btnOk", LanguageBinding::Caption, 0},
        {"btnCancel", LanguageBinding::Caption, 1},
        {"lblChange", LanguageBinding::Caption, 225},
        {"lblWallpaper", LanguageBinding::Caption, 226},
        {"lblHours", LanguageBinding::Caption, 11},
        {"lblMinutes", LanguageBinding::Caption, 12},
        {"lblSeconds", LanguageBinding::Caption, 227},
        {"chBoxStyle", LanguageBinding::Items, -1, WallpaperStyleEntries},
        {"lblNoItems", LanguageBinding::Caption, 121},
    };
    return bindings;
}

const std::vector<ColorBinding>& WallpaperWindow::ColorBindings()
{
    // The grid appears twice, once for its cell color and once for its text color.
    static const std::vector<ColorBinding> bindings = {
        {"dxfBackGround", ColorBinding::Background}, {"lblChange", ColorBinding::LabelText},
        {"lblWallpaper", ColorBinding::LabelText},   {"lblHours", ColorBinding::LabelText},
        {"lblMinutes", ColorBinding::LabelText},     {"lblSeconds", ColorBinding::LabelText},
        {"lblNoItems", ColorBinding::LabelText},     {"StringGrid01", ColorBinding::CellColor},
        {"StringGrid01", ColorBinding::GridText},
    };
    return bindings;
}

void WallpaperWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const AppSettings& settings = program_.Settings;
    // Reset on every showing, so done restores the style unless Ok is pressed during this showing.
    WallpaperOkPressed = false;
    chBoxChangeWallpaper->setChecked(settings.WallpaperChangerOn);
    // The hour index equals the value. Clamping to 0..count - 1 (0..10) maps a stored 25 to item
    // 10.
    cmbHours->setCurrentIndex(std::clamp(settings.WallpaperHours, 0, cmbHours->count() - 1));
    // Setting the index in code does not fire activated, so loading the values does not tick the
    // check box. For example, 25 minutes becomes item 13.
    cmbMinutes->setCurrentIndex(MinuteItemForValue(settings.WallpaperMinutes));
    // Rounds down to the 5-second grid: a stored 37 selects item 7, which shows 35.
    cmbSeconds->setCurrentIndex(SecondItemForValue(settings.WallpaperSeconds));
    chBoxStyle->setCurrentIndex(int(StyleFromStored(settings.WallpaperStyle)));
    // Kept so that done can undo the style combo's immediate writes to the settings.
    StyleOnShow = settings.WallpaperStyle;
    chBoxChangeWallpaper->setFocus();
    FillGrid();
    frame_->BringWindowsToFront();
}

// Rebuilds every row from list_. An empty list hides the grid, which makes SelectedRow return -1
// from then on.
void WallpaperWindow::FillGrid()
{
    const int rows = int(list_.size());
    const bool empty = rows == 0;
    StringGrid01->setVisible(!empty);
    lblNoItems->setVisible(empty);
    StringGrid01->setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        StringGrid01->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(list_[size_t(r)])));
    StringGrid01->resize(StringGrid01->width(), ItemGridHeight(rows));
    // For an empty list nothing is selected, and the ShowPreview call below clears the image.
    if (!empty)
        SelectRow(0);
    ShowPreview();
}

// Returns -1 when the grid is hidden or the current row lies outside list_, so a caller may index
// list_ once it has checked for a value of at least 0.
int WallpaperWindow::SelectedRow() const
{
    if (!StringGrid01->isVisibleTo(this))
        return -1;
    const int row = StringGrid01->currentRow();
    return row >= 0 && row < int(list_.size()) ? row : -1;
}

void WallpaperWindow::SelectRow(int row)
{
    // Out-of-range rows are ignored, for example -1 after the last item has been deleted.
    if (row < 0 || row >= StringGrid01->rowCount())
        return;
    StringGrid01->setCurrentCell(row, 0);
    StringGrid01->selectRow(row);
    ShowPreview();
}

// Hides the picture when no row is selected or its file does not exist. A file that yields a null
// image also leaves the label hidden.
void WallpaperWindow::ShowPreview()
{
    const int row = SelectedRow();
    if (row < 0 || !IsFile(list_[size_t(row)])) {
        img01->clear();
        img01->hide();
        return;
    }
    const QImage preview = LoadPicturePreview(QString::fromStdString(list_[size_t(row)]),
                                              QSize(PreviewSide, PreviewSide));
    img01->setPixmap(QPixmap::fromImage(preview));
    img01->setVisible(!preview.isNull());
}

// New paths go to the end of the list and the last one is selected. For example, with 3 items and
// 2 chosen, row 4 is selected.
void WallpaperWindow::btnAddClick()
{
    if (!ChooseFiles)
        return;
    const QStringList files = ChooseFiles(this);
    if (files.isEmpty())
        return;
    std::vector<std::string> chosen;
    for (const QString& file : files)
        chosen.push_back(file.toStdString());
    AppendWallpapers(list_, chosen);
    FillGrid();
    SelectRow(int(list_.size()) - 1);
}

// The deleted path is saved at once. FillGrid first selects row 0, and then SelectRow moves to the
// row given by RowAfterDelete; if that row is out of range, the selection stays where FillGrid
// left it.
void WallpaperWindow::btnDeleteClick()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    list_.erase(list_.begin() + row);
    if (SaveList)
        SaveList();
    FillGrid();
    SelectRow(RowAfterDelete(row, int(list_.size())));
}

void WallpaperWindow::btnClearClick()
{
    // With nothing to clear, or another information box already up, the method returns without
    // asking.
    if (list_.empty() || program_.Windows().Showing(WindowId::InformationBox))
        return;
    // The list is cleared only when the question is answered with Accepted.
    if (program_.ShowInformation(QString::fromStdString(program_.Language.Entry(236)), true) != QDialog::Accepted)
        return;
    list_.clear();
    FillGrid();
}

void WallpaperWindow::btnSetWallpaperClick()
{
    const int row = SelectedRow();
    // Needs a selected row whose file exists and a SetWallpaper hook. A non-empty message returned
    // by the hook is shown to the user.
    if (row < 0 || !IsFile(list_[size_t(row)]) || !SetWallpaper)
        return;
    const QString error = SetWallpaper(QString::fromStdString(list_[size_t(row)]));
    if (!error.isEmpty())
        program_.ShowInformation(error, false);
}

void WallpaperWindow::btnOkClick()
{
    WallpaperTiming chosen;
    chosen.On = chBoxChangeWallpaper->isChecked();
    chosen.Hours = cmbHours->currentIndex();
    chosen.Minutes = MinuteValueForItem(cmbMinutes->currentIndex());
    chosen.Seconds = SecondValueForItem(cmbSeconds->currentIndex());
    // Normalizes the chosen timing. For example, On with 00:00:00 becomes 5 seconds, and an empty
    // list switches the changer off. The result is written back to the controls so the dialog
    // shows what is stored.
    const WallpaperTiming stored = WallpaperOkTiming(chosen, list_.empty());
    cmbSeconds->setCurrentIndex(SecondItemForValue(stored.Seconds));
    chBoxChangeWallpaper->setChecked(stored.On);

    AppSettings& settings = program_.Settings;
    settings.WallpaperChangerOn = stored.On;
    settings.WallpaperHours = stored.Hours;
    settings.WallpaperMinutes = stored.Minutes;
    settings.WallpaperSeconds = stored.Seconds;
    settings.WallpaperStyle = chBoxStyle->currentIndex();
    // Called after the settings are written, so the timer picks up the new interval.
    if (TimingChanged)
        TimingChanged();
    // Set before accept, because accept goes through done, which reads this flag.
    WallpaperOkPressed = true;
    if (SaveList)
        SaveList();
    if (SaveSettings)
        SaveSettings();
    accept();
}

void WallpaperWindow::done(int result)
{
    // When the frame refuses, the window stays open and nothing is reverted.
    if (!frame_->CloseQuery(result))
        return;
    if (!WallpaperOkPressed)
        program_.Settings.WallpaperStyle = StyleOnShow;
    QDialog::done(result);
}

bool WallpaperWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on the preview acts as Ok. Returning true keeps the label from handling the
    // click as well.
    if (watched == img01 && event->type() == QEvent::MouseButtonDblClick) {
        btnOkClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
