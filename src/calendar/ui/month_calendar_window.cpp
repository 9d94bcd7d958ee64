/*
 * Runs the month calendar dialog. The navigation labels change Shown through SetShown, which
 * refills calendar_ with LayMonthCalendar; MonthGrid then paints that data and hit-tests the mouse
 * against it. A click on a marker comes back as MarkerClicked, which opens an item list modally
 * and presets its date filter for reminder and birthday markers. Between fills the window only
 * reads calendar_, so a change to Shown must go through SetShown or be followed by
 * FillMonthCalendar. Every way of closing goes through done, where the DialogFrame can refuse.
 */
#include "calendar/ui/month_calendar_window.h"

#include "calendar/ui/calendar_controls.h"
#include "ui/dialog_frame.h"
#include "ui/program.h"

#include <QDateEdit>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QToolTip>

namespace {

// Object names of the weekday labels, Sunday first; they must match the names in LanguageBindings.
constexpr const char* DayNames[7] = {"lblSu", "lblMo", "lblTu", "lblWe", "lblTh", "lblFr", "lblSa"};

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

QRect CellRect(int cell)
{
    return {MonthCellX(cell), MonthCellY(cell), MonthCellSize, MonthCellSize};
}

// Adds the marker's offset to the cell's corner. The everyday marker of cell 1 covers (31, 87) to
// (47, 103).
QRect MarkerRect(int cell, MonthMarker marker)
{
    const MarkerPlace place = MonthMarkerPlace(marker);
    return {MonthCellX(cell) + place.X, MonthCellY(cell) + place.Y, MonthMarkerSize, MonthMarkerSize};
}

QPixmap Art(const QString& folder, const char* file)
{
    return QPixmap(folder + QStringLiteral("art/") + QLatin1String(file));
}

} // namespace

MonthCalendarWindow::MonthCalendarWindow(Program& program)
    : QDialog(program.MainWidget(), Qt::Dialog | Qt::WindowCloseButtonHint)
    , program_(&program)
{
    setObjectName(QStringLiteral("MonthCalendar"));
    setWindowTitle(QStringLiteral("Calendar"));
    setFixedSize(490, 500);
    const QString folder = program.ProgramFolder;
    imgBackGround = MakePicture(this, "imgBackGround", folder, "MonthCalendar.png", rect());
    // Created after the background picture and before the labels, so it lies over the picture and
    // under the labels, which keep their own clicks.
    Grid = new MonthGrid(this, folder);

    lblMonthMinus = MakeNavigationLabel(this, "lblMonthMinus", QStringLiteral("<"), QRect(142, 10, 14, 22), 19,
                                        Qt::AlignHCenter, [this] { SetShown(StepCalendarMonth(Shown, -1)); });
    lblMonth = MakeNavigationLabel(this, "lblMonth", QString(), QRect(158, 10, 97, 22), 19, Qt::AlignHCenter, {});
    lblMonthPlus = MakeNavigationLabel(this, "lblMonthPlus", QStringLiteral(">"), QRect(257, 10, 14, 22), 19,
                                       Qt::AlignHCenter, [this] { SetShown(StepCalendarMonth(Shown, 1)); });
    lblYearMinus = MakeNavigationLabel(this, "lblYearMinus", QStringLiteral("<"), QRect(286, 10, 14, 22), 19,
                                       Qt::AlignHCenter, [this] { SetShown(StepCalendarMonthYear(Shown, -1)); });
    lblYear = MakeNavigationLabel(this, "lblYear", QString(), QRect(301, 10, 60, 22), 19, Qt::AlignHCenter, {});
    lblYearPlus = MakeNavigationLabel(this, "lblYearPlus", QStringLiteral(">"), QRect(361, 10, 14, 22), 19,
                                      Qt::AlignHCenter, [this] { SetShown(StepCalendarMonthYear(Shown, 1)); });
    lblToday = MakeNavigationLabel(this, "lblToday", QStringLiteral("Today"), QRect(306, 32, 90, 16), 13,
                                   Qt::AlignRight, [this] { lblTodayClick(); });
    static const char* const english[7] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    for (int day = 0; day < 7; ++day) {
        // The day names sit 64 pixels apart, matching the cell pitch, each 8 pixels right of its
        // column's cell edge.
        QLabel* name = MakeNavigationLabel(this, DayNames[day], QLatin1String(english[day]),
                                           QRect(32 + 64 * day, 58, 50, 16), 13, Qt::AlignLeft, {});
        // The day-name labels lie over the grid, so each needs its own double-click closer.
        CloseOnDoubleClick(name, this);
    }
    RxGIFAnimator1 = new CalendarAnimation(this, folder, QPoint(426, -3));
    // The background's double click reaches the grid, which lies over it.
    CloseOnDoubleClick(RxGIFAnimator1, this);

    frame_ = new DialogFrame(this, DialogFrame::Corner);
    const ClockReading now = program.Now();
    // Only sets the month here; showEvent resets it and does the first fill.
    Shown = {now.Year, now.Month};
}

const std::vector<LanguageBinding>& MonthCalendarWindow::LanguageBindings()
{
    // Each binding gives a label's object name and the language-table entry for its caption. The
    // names must stay equal to those set in the constructor.
    static const std::vector<LanguageBinding> bindings = {
        {"lblToday", LanguageBinding::Caption, 235}, {"lblSu", LanguageBinding::Caption, 40},
        {"lblMo", LanguageBinding::Caption, 41},     {"lblTu", LanguageBinding::Caption, 42},
        {"lblWe", LanguageBinding::Caption, 43},     {"lblTh", LanguageBinding::Caption, 44},
        {"lblFr", LanguageBinding::Caption, 45},     {"lblSa", LanguageBinding::Caption, 46},
    };
    return bindings;
}

const std::vector<ColorBinding>& MonthCalendarWindow::ColorBindings()
{
    // The calendar keeps its own picture and colours.
    static const std::vector<ColorBinding> none;
    return none;
}

void MonthCalendarWindow::SetShown(CalendarMonth month)
{
    // A year outside 1..9999 or a month outside 1..12 leaves Shown and the display unchanged.
    if (!CalendarYearInRange(month.Year) || month.Month < 1 || month.Month > 12)
        return;
    Shown = month;
    FillMonthCalendar();
}

void MonthCalendarWindow::FillMonthCalendar()
{
    const ClockReading now = program_->Now();
    const ItemStore& store = *program_->Store;
    // Today is passed in so the layout can whiten today's number. The item lists are read afresh
    // at each fill.
    calendar_ = LayMonthCalendar(Shown, {now.Year, now.Month, now.Day}, store.Reminds(), store.Everydays(),
                                 store.Birthdays(), program_->Language);
    lblMonth->setText(Text(calendar_.MonthLabel));
    lblYear->setText(Text(calendar_.YearLabel));
    setWindowTitle(Text(calendar_.Caption));
    // Only schedules a repaint; the grid reads calendar_ when it paints.
    Grid->update();
}

void MonthCalendarWindow::lblTodayClick()
{
    const ClockReading now = program_->Now();
    const CalendarMonth current{now.Year, now.Month};
    // Clicking Today while the current month is already shown does nothing.
    if (Shown != current)
        SetShown(current);
}

void MonthCalendarWindow::MarkerClicked(const MarkerHit& hit)
{
    switch (hit.Marker) {
    case MonthMarker::Everyday:
        // Daily items carry no date, so their list opens unfiltered.
        OpenList(WindowId::EverydayList, std::nullopt);
        return;
    case MonthMarker::Remind:
        // A cell outside the month gives no date and opens nothing.
        if (const std::optional<CalendarDate> day = MonthCellDate(calendar_, hit.Cell))
            OpenList(WindowId::RemindList, day);
        return;
    case MonthMarker::Birthday:
        if (const std::optional<CalendarDate> day = MonthCellDate(calendar_, hit.Cell))
            OpenList(WindowId::BirthdayList, day);
        return;
    }
}

void MonthCalendarWindow::OpenList(WindowId id, std::optional<CalendarDate> day)
{
    auto* list = program_->Windows().Get<QDialog>(id);
    // If there is no such window, or it is already open, nothing opens, so exec is never entered
    // twice on one list.
    if (!list || list->isVisible())
        return;
    if (day) {
        // The list's own date filter, set as if the user had chosen the day.
        auto* current = list->findChild<QRadioButton*>(QStringLiteral("rbtnCurrent"));
        auto* picker = list->findChild<QDateEdit*>(QStringLiteral("DateTimePicker01"));
        // If either named child is missing, the list opens without a preset filter.
        if (current && picker) {
            picker->setDate(QDate(day->Year, day->Month, day->Day));
            picker->setEnabled(true);
            current->setChecked(true);
        }
    }
    // exec runs a modal loop and returns only when the list closes.
    list->exec();
}

void MonthCalendarWindow::showEvent(QShowEvent* event)
{
    // The frame has placed the window already.
    QDialog::showEvent(event);
    const ClockReading now = program_->Now();
    // Every showing returns to the current month, whatever was shown at closing.
    Shown = {now.Year, now.Month};
    FillMonthCalendar();
    RxGIFAnimator1->Restart();
    // After the frame has brought its windows forward, raise and activate put this one on top with
    // focus.
    frame_->BringWindowsToFront();
    raise();
    activateWindow();
}

void MonthCalendarWindow::keyPressEvent(QKeyEvent* event)
{
    // Return, Enter and Escape close through reject, which reaches done and so the frame's
    // CloseQuery.
    if (IsClosingKey(event->key())) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MonthCalendarWindow::done(int result)
{
    // When CloseQuery refuses, the base done is not called and the dialog stays open.
    if (frame_->CloseQuery(result))
        QDialog::done(result);
}

MonthGrid::MonthGrid(MonthCalendarWindow* window, const QString& programFolder)
    : QWidget(window)
    , window_(window)
    , cell_(Art(programFolder, "DayCell.png"))
    , everyday_(Art(programFolder, "EverydayMarker.png"))
    , remind_(Art(programFolder, "RemindMarker.png"))
    , birthday_(Art(programFolder, "BirthdayMarker.png"))
{
    setObjectName(QStringLiteral("MonthGrid"));
    // The grid covers the whole client area, so its coordinates equal the window's; MonthMarkerAt
    // and CellRect rely on that.
    setGeometry(window->rect());
    // Mouse tracking makes mouseMoveEvent arrive without a pressed button, which the hover cursor
    // needs.
    setMouseTracking(true);
}

void MonthGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(19);
    painter.setFont(font);
    const MonthCalendar& calendar = window_->Calendar();
    for (int i = 1; i <= MonthCellCount; ++i) {
        const MonthCell& cell = calendar.Cell(i);
        // Hidden cells are not painted, so the background picture shows through them.
        if (!cell.Visible)
            continue;
        const QRect area = CellRect(i);
        painter.drawPixmap(area, cell_);
        painter.setPen(QColor(cell.NumberColor.Red, cell.NumberColor.Green, cell.NumberColor.Blue));
        // The number sits right-aligned in a 25 x 25 box, 28 pixels right and 4 down from the cell
        // corner, clear of the three markers.
        painter.drawText(QRect(area.x() + 28, area.y() + 4, 25, 25), Qt::AlignRight | Qt::AlignTop,
                         QString::number(cell.Day));
        // Markers are drawn after the number, at the same places MonthMarkerAt tests.
        if (cell.EverydayMarker)
            painter.drawPixmap(MarkerRect(i, MonthMarker::Everyday), everyday_);
        if (cell.RemindMarker)
            painter.drawPixmap(MarkerRect(i, MonthMarker::Remind), remind_);
        if (cell.BirthdayMarker)
            painter.drawPixmap(MarkerRect(i, MonthMarker::Birthday), birthday_);
    }
}

bool MonthGrid::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const MonthCalendar& calendar = window_->Calendar();
    const std::optional<MarkerHit> hit = MonthMarkerAt(calendar, help->pos().x(), help->pos().y());
    // Off a marker, any tip is hidden and the event marked ignored. Returning true still keeps
    // QWidget from handling it.
    if (!hit) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const std::string& hint = hit->Marker == MonthMarker::Everyday ? calendar.EverydayHint
        : hit->Marker == MonthMarker::Remind                     ? calendar.RemindHint
                                                                 : calendar.BirthdayHint;
    // Passing the marker's rectangle makes Qt hide the tip once the mouse leaves that marker.
    QToolTip::showText(help->globalPos(), Text(hint), this, MarkerRect(hit->Cell, hit->Marker));
    return true;
}

void MonthGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const bool onMarker = MonthMarkerAt(window_->Calendar(), at.x(), at.y()).has_value();
    setCursor(onMarker ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void MonthGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left-button release over a shown marker opens a list; where the press happened is not
    // checked.
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    if (const std::optional<MarkerHit> hit = MonthMarkerAt(window_->Calendar(), at.x(), at.y()))
        window_->MarkerClicked(*hit);
}

void MonthGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Cells count by their 57-pixel squares, so a double click in the 7-pixel gap or on a hidden
    // cell closes the window, while one on a day does nothing.
    if (!OnShownCell(event->position().toPoint()))
        window_->reject();
}

bool MonthGrid::OnShownCell(QPoint point) const
{
    const MonthCalendar& calendar = window_->Calendar();
    for (int i = 1; i <= MonthCellCount; ++i) {
        if (calendar.Cell(i).Visible && CellRect(i).contains(point))
            return true;
    }
    return false;
}
