#pragma once

#include "app/window_id.h"
#include "calendar/month_calendar.h"
#include "ui/color_binding.h"
#include "ui/language_binding.h"

#include <QDialog>
#include <QPixmap>

#include <vector>

class CalendarAnimation;
class DialogFrame;
class MonthGrid;
class Program;
class QLabel;

// "Calendar: March 2026": the overview of all items, one month of day cells
// marked where daily items, reminders and birthdays fall. A marker opens its
// list, filtered to that day for reminders and birthdays, modally above this
// window. Each showing starts at the current month.
class MonthCalendarWindow : public QDialog {
    Q_OBJECT
public:
    explicit MonthCalendarWindow(Program& program);

    static const std::vector<LanguageBinding>& LanguageBindings();
    static const std::vector<ColorBinding>& ColorBindings();

    // Rebuilds the cells, labels and caption for Shown from the item lists.
    void FillMonthCalendar();
    // Shows month (kept within the years 1..9999) and refills.
    void SetShown(CalendarMonth month);

    CalendarMonth Shown;
    const MonthCalendar& Calendar() const { return calendar_; }

    // What a click on a marker does: opens the list of its kind (for cell's
    // day when it is a remind or birthday marker) and waits for it.
    void MarkerClicked(const MarkerHit& hit);

    QLabel* imgBackGround = nullptr;
    MonthGrid* Grid = nullptr; // the 38 cells, painted over the whole client area
    QLabel* lblMonthMinus = nullptr;
    QLabel* lblMonth = nullptr;
    QLabel* lblMonthPlus = nullptr;
    QLabel* lblYearMinus = nullptr;
    QLabel* lblYear = nullptr;
    QLabel* lblYearPlus = nullptr;
    QLabel* lblToday = nullptr;
    CalendarAnimation* RxGIFAnimator1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void OpenList(WindowId list, std::optional<CalendarDate> day);
    void lblTodayClick();

    Program* program_;
    DialogFrame* frame_ = nullptr;
    MonthCalendar calendar_;
};

// The day cells: their background, number and markers, with the hand cursor
// and the hint over a marker. A double click outside the shown cells is one
// on the window's background.
class MonthGrid : public QWidget {
    Q_OBJECT
public:
    MonthGrid(MonthCalendarWindow* window, const QString& programFolder);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool OnShownCell(QPoint point) const;

    MonthCalendarWindow* window_;
    QPixmap cell_, everyday_, remind_, birthday_;
};
