#pragma once

#include "ui/color_binding.h"
#include "ui/language_binding.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <vector>

class CalendarAnimation;
class DialogFrame;
class Program;
class QLabel;

// "Calendar 2026": the twelve months of one year on a background picture,
// with year navigation within 1..9999. Opened without being modal; it keeps
// its year between showings.
class YearCalendar : public QDialog {
    Q_OBJECT
public:
    explicit YearCalendar(Program& program);

    static const std::vector<LanguageBinding>& LanguageBindings();
    static const std::vector<ColorBinding>& ColorBindings();

    int ShownYear = 0;

    // Shows year (kept within 1..9999): caption, lblYear and the digits.
    void SetShownYear(int year);
    // Redraws the digits of ShownYear.
    void DrawYearCalendar();
    const QImage& YearBitmap() const { return yearBitmap_; }

    QLabel* imgCalendarPicture = nullptr;
    QLabel* imgBackGround = nullptr;
    QLabel* lblYear = nullptr;
    QLabel* lblMinus = nullptr;
    QLabel* lblPlus = nullptr;
    QLabel* lblToday = nullptr;
    CalendarAnimation* RxGIFAnimator1 = nullptr;
    std::array<QLabel*, 12> MonthCaptions{}; // lblJanuary .. lblDecember

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void lblTodayClick();

    Program* program_;
    DialogFrame* frame_ = nullptr;
    QImage yearBitmap_;
};
