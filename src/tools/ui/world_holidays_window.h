#pragma once

#include "tools/holiday_browser.h"
#include "tools/world_holidays.h"
#include "ui/color_binding.h"
#include "ui/language_binding.h"

#include <QDialog>

#include <vector>

class DialogFrame;
class Program;
class QCheckBox;
class QLabel;
class QMovie;
class QPushButton;

// "The World Holidays Today": the day's holidays around the world, one at a
// time, with Prev and Next. It opens by itself once a day and from the tray
// command; "Show at Startup" is the ShowHistory setting.
class WorldHolidaysWindow : public QDialog {
    Q_OBJECT
public:
    explicit WorldHolidaysWindow(Program& program);

    static const std::vector<LanguageBinding>& LanguageBindings();
    static const std::vector<ColorBinding>& ColorBindings();

    // Hands over what was just loaded for today. The next showing starts
    // over with it at the first entry; an open window shows it at once
    // unless it already shows exactly these entries.
    void SetHolidays(TodayHolidays holidays);

    const HolidayBrowser& Browser() const { return browser_; }

    // Shows the entry the browser is on: labels, buttons and caption.
    void FillHolidayWindow();

    QLabel* lblCountry = nullptr;
    QLabel* lblHoliday = nullptr;
    QLabel* img01 = nullptr;
    QLabel* RxGIFAnimator1 = nullptr;
    QCheckBox* chBoxDontShow = nullptr; // checked: show at startup
    QLabel* lblShow = nullptr;
    QPushButton* btnPrev = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnOk = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void SetUp();
    void btnPrevClick();
    void btnNextClick();
    void btnOkClick();

    Program& program_;
    DialogFrame* frame_ = nullptr;
    QMovie* animation_ = nullptr;
    HolidayBrowser browser_;
    TodayHolidays loaded_;
    // The set-up runs once per opening, not again when the window manager
    // shows a minimized window.
    bool setUpPending_ = false;
};
