/*
 * Runs the year calendar dialog. It shows a fixed background picture, twelve month captions with
 * their weekday names, and a transparent image of every day number, laid out by LayYearCalendar
 * for ShownYear. The navigation labels change the year through SetShownYear, which checks the
 * range, updates the title and year label, and redraws the digit image. Closing goes through done,
 * where the DialogFrame can refuse.
 */
#include "calendar/ui/year_calendar.h"

#include "calendar/calendar_navigation.h"
#include "calendar/ui/calendar_controls.h"
#include "calendar/year_calendar.h"
#include "ui/dialog_frame.h"
#include "ui/program.h"

#include <QKeyEvent>
#include <QPainter>

#include <string>

namespace {

constexpr const char* MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
constexpr const char* DayNames[7] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

QString DayNameLabel(int dayOfWeek, int month)
{
    // The name is "lbl", the two-letter day and the month in two digits, so Sunday of March gives
    // "lblSu03".
    return QStringLiteral("lbl%1%2").arg(QLatin1String(DayNames[dayOfWeek - 1])).arg(month, 2, 10, QLatin1Char('0'));
}

// Raised text: a white copy two pixels to the bottom right, the text over it.
class RaisedLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(font());
        // The text area shrinks by two pixels so the copy shifted by two still fits inside the
        // label.
        const QRect area = rect().adjusted(0, 0, -2, -2);
        painter.setPen(Qt::white);
        // The white copy is drawn first so the blue text covers it, leaving white showing only at
        // the bottom-right edges.
        painter.drawText(area.translated(2, 2), int(alignment()), text());
        painter.setPen(QColor(0x00, 0x00, 0xFF));
        painter.drawText(area, int(alignment()), text());
    }
};

// Starts from the widget's font so its other settings carry over, then forces Arial, bold and the
// given pixel height.
QFont LabelFont(const QWidget* widget, int pixelHeight)
{
    QFont font = widget->font();
    font.setFamily(QStringLiteral("Arial"));
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    return font;
}

} // namespace

YearCalendar::YearCalendar(Program& program)
    : QDialog(program.MainWidget(), Qt::Dialog | Qt::WindowCloseButtonHint)
    , program_(&program)
{
    setObjectName(QStringLiteral("YearCalendar"));
    setFixedSize(560, 370);
    const QString folder = program.ProgramFolder;
    // The picture fills the window. imgBackGround, created after it, lies on top and later carries
    // the digit image.
    imgCalendarPicture = MakePicture(this, "imgCalendarPicture", folder, "YearCalendar.png", rect());
    CloseOnDoubleClick(imgCalendarPicture, this);

    imgBackGround = new QLabel(this);
    imgBackGround->setObjectName(QStringLiteral("imgBackGround"));
    // Sized to the digit image, so the pixmap shows at its own size.
    imgBackGround->setGeometry(YearPictureLeft, YearPictureTop, YearPictureWidth, YearPictureHeight);
    CloseOnDoubleClick(imgBackGround, this);

    for (int month = 1; month <= 12; ++month) {
        auto* caption = new RaisedLabel(QLatin1String(MonthNames[month - 1]), this);
        // The object name is "lbl" plus the English month name, the same key LanguageBindings
        // builds.
        caption->setObjectName(QStringLiteral("lbl") + QLatin1String(MonthNames[month - 1]));
        const LabelPlace place = YearMonthCaptionPlace(month);
        caption->setGeometry(place.X, place.Y, 110, 16);
        caption->setFont(LabelFont(this, 12));
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        MonthCaptions[size_t(month - 1)] = caption;
        for (int day = 1; day <= 7; ++day) {
            auto* name = new QLabel(QLatin1String(DayNames[day - 1]), this);
            name->setObjectName(DayNameLabel(day, month));
            const LabelPlace at = YearDayNamePlace(month, day);
            name->setGeometry(at.X, at.Y, 25, 13);
            name->setFont(LabelFont(this, 11));
            QPalette palette = name->palette();
            // Sunday (day 1) is red and the other day names white.
            palette.setColor(QPalette::WindowText, day == 1 ? QColor(0xFF, 0, 0) : QColor(0xFF, 0xFF, 0xFF));
            name->setPalette(palette);
        }
    }

    // StepCalendarYear's result must pass SetShownYear's range check before it is shown.
    lblMinus = MakeNavigationLabel(this, "lblMinus", QStringLiteral("<"), QRect(464, 2, 14, 20), 16,
                                   Qt::AlignHCenter, [this] { SetShownYear(StepCalendarYear(ShownYear, -1)); });
    lblYear = MakeNavigationLabel(this, "lblYear", QString(), QRect(479, 2, 60, 20), 16, Qt::AlignHCenter, {});
    lblPlus = MakeNavigationLabel(this, "lblPlus", QStringLiteral(">"), QRect(539, 2, 14, 20), 16,
                                  Qt::AlignHCenter, [this] { SetShownYear(StepCalendarYear(ShownYear, 1)); });
    lblToday = MakeNavigationLabel(this, "lblToday", QStringLiteral("Today"), QRect(354, 4, 90, 16), 13,
                                   Qt::AlignRight, [this] { lblTodayClick(); });

    RxGIFAnimator1 = new CalendarAnimation(this, folder, QPoint(492, 304));
    CloseOnDoubleClick(RxGIFAnimator1, this);

    frame_ = new DialogFrame(this, DialogFrame::Corner);

    ShownYear = program.Now().Year;
    // Calls SetShownYear with the year just set, so the title, year label and image are all filled
    // once at construction.
    SetShownYear(ShownYear);
}

const std::vector<LanguageBinding>& YearCalendar::LanguageBindings()
{
    // The names must outlive bindings, whose entries keep pointers from c_str. Being declared
    // first, this static is initialized before bindings and lives until the program ends.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int month = 1; month <= 12; ++month) {
            all.push_back(std::string("lbl") + MonthNames[month - 1]);
            for (int day = 1; day <= 7; ++day)
                all.push_back(DayNameLabel(day, month).toStdString());
        }
        return all;
    }();
    static const std::vector<LanguageBinding> bindings = [] {
        std::vector<LanguageBinding> all = {{"lblToday", LanguageBinding::Caption, 235}};
        size_t i = 0;
        for (int month = 1; month <= 12; ++month) {
            // Entries follow the same order as names: each month's caption, then its seven day
            // names. A caption takes entry 15 + month and a day name 39 + day, so March's caption
            // takes 18 and every Saturday label takes 46.
            all.push_back({names[i++].c_str(), LanguageBinding::Caption, 15 + month});
            for (int day = 1; day <= 7; ++day)
                all.push_back({names[i++].c_str(), LanguageBinding::Caption, 39 + day});
        }
        return all;
    }();
    return bindings;
}

const std::vector<ColorBinding>& YearCalendar::ColorBindings()
{
    // The calendar keeps its own picture and colours.
    static const std::vector<ColorBinding> none;
    return none;
}

void YearCalendar::SetShownYear(int year)
{
    // A year outside 1..9999 leaves the shown year and the image unchanged.
    if (!CalendarYearInRange(year))
        return;
    ShownYear = year;
    setWindowTitle(Text(YearCalendarCaption(program_->Language, ShownYear)));
    lblYear->setText(Text(CalendarYearText(ShownYear)));
    DrawYearCalendar();
}

void YearCalendar::DrawYearCalendar()
{
    const ClockReading now = program_->Now();
    // Transparent where the see-through colour would be: only the digits and
    // today's box cover the background picture.
    yearBitmap_ = QImage(YearPictureWidth, YearPictureHeight, QImage::Format_ARGB32_Premultiplied);
    yearBitmap_.fill(Qt::transparent);
    QPainter painter(&yearBitmap_);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(YearDigitPointSize);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    for (const YearCalendarDay& day : LayYearCalendar(ShownYear, {now.Year, now.Month, now.Day})) {
        const QString digits = QString::number(day.Day);
        // Today's box is exactly the size of the digits in this font, and is filled before the
        // digits are drawn on it.
        if (day.TodayBox)
            painter.fillRect(QRect(QPoint(day.X, day.Y), metrics.size(Qt::TextSingleLine, digits)),
                             QColor(YearTodayBox.Red, YearTodayBox.Green, YearTodayBox.Blue));
        painter.setPen(QColor(day.Color.Red, day.Color.Green, day.Color.Blue));
        // Each day is drawn at the place and in the colour LayYearCalendar gave it, within a 30 x
        // 20 box.
        painter.drawText(QRect(day.X, day.Y, 30, 20), Qt::AlignLeft | Qt::AlignTop, digits);
    }
    // The painter is ended before the image is converted, so every stroke is in the pixmap.
    painter.end();
    imgBackGround->setPixmap(QPixmap::fromImage(yearBitmap_));
}

void YearCalendar::lblTodayClick()
{
    const int current = program_->Now().Year;
    if (ShownYear != current)
        SetShownYear(current);
}

void YearCalendar::showEvent(QShowEvent* event)
{
    // The frame has placed the window already.
    QDialog::showEvent(event);
    // A showing keeps the year last shown; only the title and year label are set again, from the
    // current language.
    setWindowTitle(Text(YearCalendarCaption(program_->Language, ShownYear)));
    lblYear->setText(Text(CalendarYearText(ShownYear)));
    RxGIFAnimator1->Restart();
    frame_->BringWindowsToFront();
}

void YearCalendar::keyPressEvent(QKeyEvent* event)
{
    // Return, Enter and Escape close through reject, and so through done and the frame's check.
    if (IsClosingKey(event->key())) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void YearCalendar::done(int result)
{
    // When CloseQuery refuses, the base done is not called and the dialog stays open.
    if (frame_->CloseQuery(result))
        QDialog::done(result);
}
