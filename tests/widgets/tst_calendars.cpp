/*
 * Tests the desktop calendar that MainWindow paints on itself, the year calendar, and the month
 * window with its markers. Reminder, everyday and birthday files are written to the temporary data
 * folder before Start loads them, and the fixture's clock fixes today as 14 March 2026. Clicking a
 * marker opens its list modally, so WhenShown reads the list and closes it from inside that loop
 * before the click returns. The settings are replaced with first-start defaults after Start, so no
 * saved settings affect the results.
 */
#include "app/ui/desktop_calendar_face.h"
#include "calendar/ui/calendar_controls.h"
#include "calendar/ui/month_calendar_window.h"
#include "calendar/ui/year_calendar.h"
#include "editors/ui/remind_list.h"
#include "item_windows_fixture.h"
#include "settings/app_settings.h"

#include <QDateEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolTip>
#include <QtTest>

namespace {

// Full-alpha ARGB values, the form QImage::pixel returns, so they compare directly with painted
// pixels.
constexpr QRgb Yellow = 0xFFFFFF00, Blue = 0xFF0000FF;

// Counts the pixels of exactly one colour in area. The loops use <= because QRect's right() and
// bottom() are the last pixel inside the rect, not one past it.
int CountOf(const QImage& image, QRgb color, QRect area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == color;
    return n;
}

void Click(QWidget* widget, QPoint at = {})
{
    // A null point means the widget's centre, so this helper can never click at (0,0).
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

// The centre of a marker of cell, in the month window (and its grid).
QPoint MarkerCentre(int cell, MonthMarker marker)
{
    const MarkerPlace place = MonthMarkerPlace(marker);
    // The cell's origin, plus the marker's offset within the cell, plus half the marker size in
    // each direction.
    return {MonthCellX(cell) + place.X + MonthMarkerSize / 2, MonthCellY(cell) + place.Y + MonthMarkerSize / 2};
}

} // namespace

class CalendarsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void desktopCalendarIsShapedToItsGlyphs();
    void desktopCalendarSwitchedOffShowsNothing();
    void yearNavigationStaysWithinTheDates();
    void yearCalendarFollowsTheDateChange();
    void monthNavigationCrossesYears();
    void remindMarkerOpensTheListOnItsDayOnly();
    void markersShowTheirHintsAndTheHand();
    void everydayAndBirthdayMarkersOpenTheirLists();
    void listChangesRefillTheShowingMonth();
    void closingKeysAndDoubleClicks();

private:
    std::unique_ptr<ItemWindows> w_;
    MainWindow* main() { return w_->mainWindow.get(); }
};

void CalendarsTest::init()
{
    w_ = std::make_unique<ItemWindows>();
    // 14 March 2026 is a Saturday; the 1st a Sunday, so day d is in cell d.
    w_->Write(QStringLiteral("dat/Remind.cw"),
              "2026\t3\t15\t10\t0\t\tDentist\t\r\n2026\t3\t16\t10\t0\t\tBaker\t\r\n2025\t3\t15\t10\t0\t\tOld\t\r\n");
    // Daily on Mondays; a birthday on 20 March.
    w_->Write(QStringLiteral("dat/Everyday.cw"), "0\t1\t0\t0\t0\t0\t0\t7\t15\t\tGym\r\n");
    w_->Write(QStringLiteral("dat/Birthday.cw"), "1990\t3\t20\t\tAda\r\n");
    w_->Start();
    // The arguments are the program folder and two numbers passed as given.
    main()->Settings = FirstStartSettings(ItemWindows::ProgramFolder().toStdString(), 9, 4);
    main()->Settings.UseAnimation = false;
}

void CalendarsTest::cleanup()
{
    w_.reset();
}

void CalendarsTest::desktopCalendarIsShapedToItsGlyphs()
{
    main()->Settings.DaysOfMonthColor = 11; // yellow
    main()->Settings.TodayColor = 12;       // blue
    main()->DrawDesktopCalendar();
    QCOMPARE(main()->size(), QSize(DesktopWindowWidth, DesktopWindowHeight));
    DesktopCalendarFace* face = main()->DesktopFace();
    // Paint renders the calendar to an image apart from the window, so the window's pixels can be
    // compared against it.
    const QImage picture = DesktopCalendarFace::Paint(face->Calendar());
    // Differs from Yellow by one in blue, so the set of colours below tells the fill apart from
    // the yellow glyphs.
    const QRgb fill = qRgb(255, 255, 1);
    // Today (the 14th: Saturday, third row at size 20) alone is blue.
    const QRect today(300, 120, 40, 28);
    QVERIFY(CountOf(picture, Blue, today) > 10);
    // No blue pixel falls outside today's box.
    QCOMPARE(CountOf(picture, Blue, picture.rect()), CountOf(picture, Blue, today));
    QVERIFY(CountOf(picture, Yellow, picture.rect()) > 100);
    // Without antialiasing only text colours and the fill are there.
    QSet<QRgb> colours;
    QPoint glyph;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            colours.insert(picture.pixel(x, y));
            // The first pixel in row order that is not the fill, used to check that the mask keeps
            // drawn pixels.
            if (glyph.isNull() && picture.pixel(x, y) != fill)
                glyph = QPoint(x, y);
        }
    // Exactly these five colours; any antialiased edge pixel would add another one.
    QCOMPARE(colours, (QSet<QRgb>{fill, Yellow, Blue, qRgb(255, 255, 255), qRgb(192, 192, 192)}));

    // The shape, drawn without the picture, holds exactly the pixels that
    // are not the fill, and the window shows the picture's colours there.
    const QImage shape = face->ShapeMask().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shape, DesktopCalendarFace::Shape(picture, face->Calendar().Background)
                        .toImage()
                        .convertToFormat(QImage::Format_RGB32));
    const QRegion region(face->ShapeMask());
    QVERIFY(region.contains(glyph));
    QVERIFY(!region.contains(QPoint(0, 0)));
    // The window's own mask is the shape, so only the glyphs show on the desktop.
    QCOMPARE(main()->mask(), region);
    const QImage shown = face->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    // Only pixels inside the shape are compared; outside it the window shows nothing.
    for (const QRect& r : region)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                differing += shown.pixel(x, y) != picture.pixel(x, y);
    QCOMPARE(differing, 0);
}

void CalendarsTest::desktopCalendarSwitchedOffShowsNothing()
{
    main()->Settings.ShowCalendar = false;
    main()->DrawDesktopCalendar();
    // Switched off, the mask covers no part of the window.
    QVERIFY(!main()->mask().intersects(main()->rect()));
    main()->Settings.ShowCalendar = true;
    main()->DrawDesktopCalendar();
    QCOMPARE(main()->size(), QSize(DesktopWindowWidth, DesktopWindowHeight));
    QVERIFY(main()->mask().intersects(main()->rect()));

    // Stay on top follows the setting both ways.
    for (const bool onTop : {true, false}) {
        main()->Settings.CalendarStayOnTop = onTop;
        main()->DrawDesktopCalendar();
        QCOMPARE(main()->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        // The window never takes focus, whichever way stay on top is set.
        QVERIFY(main()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    }
}

void CalendarsTest::yearNavigationStaysWithinTheDates()
{
    auto* year = w_->Get<YearCalendar>(WindowId::YearCalendar);
    QVERIFY(year);
    // The year shown first comes from the fixture's clock.
    QCOMPARE(year->ShownYear, 2026);
    QCOMPARE(year->windowTitle(), QStringLiteral("Calendar 2026"));
    Click(year->lblMinus);
    QCOMPARE(year->ShownYear, 2025);
    QCOMPARE(year->windowTitle(), QStringLiteral("Calendar 2025"));
    QCOMPARE(year->lblYear->text(), QStringLiteral("2025"));
    // Today's navy box only in the current year.
    const QImage away = year->YearBitmap();
    // Navy 0xFF000080 is today's box; a year other than the current one has none of it.
    QCOMPARE(CountOf(away, 0xFF000080, away.rect()), 0);
    Click(year->lblToday);
    QCOMPARE(year->ShownYear, 2026);
    QVERIFY(CountOf(year->YearBitmap(), 0xFF000080, year->YearBitmap().rect()) > 0);

    // At the bounds the minus and plus labels do nothing. The year label is zero-padded to four
    // digits.
    year->SetShownYear(1);
    Click(year->lblMinus);
    QCOMPARE(year->ShownYear, 1);
    QCOMPARE(year->lblYear->text(), QStringLiteral("0001"));
    year->SetShownYear(9999);
    Click(year->lblPlus);
    QCOMPARE(year->windowTitle(), QStringLiteral("Calendar 9999"));
}

void CalendarsTest::yearCalendarFollowsTheDateChange()
{
    auto* year = w_->Get<YearCalendar>(WindowId::YearCalendar);
    Click(year->lblPlus);
    TickResult result;
    // A tick result carrying a year for the year calendar; CarryOut applies it and the title
    // follows.
    result.RefreshYearCalendar = 2027;
    main()->CarryOut(result);
    QCOMPARE(year->windowTitle(), QStringLiteral("Calendar 2027"));
}

void CalendarsTest::monthNavigationCrossesYears()
{
    auto* month = w_->Get<MonthCalendarWindow>(WindowId::MonthCalendar);
    month->show();
    QCOMPARE(month->windowTitle(), QStringLiteral("Calendar: March 2026"));
    struct Step {
        QLabel* label;
        const char* title;
    };
    // The clicks run in this order, each against the title left by the one before. Month minus
    // from January goes to December of the year before, and month plus from December goes back.
    const Step steps[] = {
        {month->lblMonthMinus, "Calendar: February 2026"}, {month->lblMonthMinus, "Calendar: January 2026"},
        {month->lblMonthMinus, "Calendar: December 2025"}, {month->lblMonthPlus, "Calendar: January 2026"},
        {month->lblYearMinus, "Calendar: January 2025"},   {month->lblYearPlus, "Calendar: January 2026"},
        {month->lblToday, "Calendar: March 2026"},
    };
    for (const Step& step : steps) {
        Click(step.label);
        QCOMPARE(month->windowTitle(), QLatin1String(step.title));
    }
    QCOMPARE(month->lblMonth->text(), QStringLiteral("MARCH"));
    // The reminder of 2025 is not marked in 2026; the 15th and 16th are.
    QVERIFY(month->Calendar().Cell(15).RemindMarker);
    QVERIFY(!month->Calendar().Cell(17).RemindMarker);
    // With January of year 1 showing, neither minus label moves the calendar back.
    month->SetShown({1, 1});
    Click(month->lblYearMinus);
    Click(month->lblMonthMinus);
    QCOMPARE(month->windowTitle(), QStringLiteral("Calendar: January 0001"));
    month->hide();
    // Each showing starts at today's month.
    month->show();
    QCOMPARE(month->windowTitle(), QStringLiteral("Calendar: March 2026"));
    month->hide();
}

void CalendarsTest::remindMarkerOpensTheListOnItsDayOnly()
{
    auto* month = w_->Get<MonthCalendarWindow>(WindowId::MonthCalendar);
    month->show();
    auto* list = w_->Get<RemindList>(WindowId::RemindList);
    // -1 means the list never showed.
    int rows = -1;
    QDate chosen;
    bool filtered = false;
    WhenShown(list, [&] {
        rows = list->Model()->rowCount();
        chosen = list->DateTimePicker01->date();
        filtered = list->rbtnCurrent->isChecked() && list->DateTimePicker01->isEnabled();
        list->btnOk->click();
    });
    // A click beside the marker opens nothing; on it, the list.
    Click(month->Grid, MarkerCentre(15, MonthMarker::Remind) + QPoint(20, 0));
    QCOMPARE(rows, -1);
    Click(month->Grid, MarkerCentre(15, MonthMarker::Remind));
    // The list opens filtered to the marker's day, so only the 15th's reminder is listed, not the
    // 16th's.
    QCOMPARE(chosen, QDate(2026, 3, 15));
    QVERIFY(filtered);
    QCOMPARE(rows, 1);
    // Passes if the title is in either column 2 or column 3.
    QCOMPARE(list->Model()->data(list->Model()->index(0, 3)).toString().contains(QStringLiteral("Dentist"))
                 || list->Model()->data(list->Model()->index(0, 2)).toString().contains(QStringLiteral("Dentist")),
             true);
    month->hide();
}

void CalendarsTest::everydayAndBirthdayMarkersOpenTheirLists()
{
    auto* month = w_->Get<MonthCalendarWindow>(WindowId::MonthCalendar);
    month->show();
    // The Mondays of March 2026, since day d is in cell d.
    for (const int cell : {2, 9, 16, 23, 30})
        QVERIFY(month->Calendar().Cell(cell).EverydayMarker);
    QVERIFY(month->Calendar().Cell(20).BirthdayMarker);

    struct Case {
        int cell;
        MonthMarker marker;
        WindowId list;
        QDate filter; // none: the list opens unfiltered
    };
    const Case cases[] = {
        {9, MonthMarker::Everyday, WindowId::EverydayList, {}},
        {20, MonthMarker::Birthday, WindowId::BirthdayList, QDate(2026, 3, 20)},
    };
    for (const Case& c : cases) {
        auto* list = w_->Get<ItemListWindow>(c.list);
        int rows = -1;
        bool filtered = false;
        QDate chosen;
        WhenShown(list, [&] {
            rows = list->Model()->rowCount();
            // Some lists have no rbtnCurrent or date picker, so each is checked for null before
            // use.
            filtered = list->rbtnCurrent && list->rbtnCurrent->isChecked();
            chosen = list->DateTimePicker01 ? list->DateTimePicker01->date() : QDate();
            list->btnOk->click();
        });
        Click(month->Grid, MarkerCentre(c.cell, c.marker));
        QCOMPARE(rows, 1);
        // The everyday list opens unfiltered; the birthday list opens filtered to the 20th.
        QCOMPARE(filtered, c.filter.isValid());
        if (c.filter.isValid())
            QCOMPARE(chosen, c.filter);
    }
    month->hide();
}

void CalendarsTest::markersShowTheirHintsAndTheHand()
{
    auto* month = w_->Get<MonthCalendarWindow>(WindowId::MonthCalendar);
    month->show();
    const QPoint marker = MarkerCentre(16, MonthMarker::Remind);
    // Sends the tooltip event directly, so no hover delay is needed; the hint text is language
    // entry 118.
    QHelpEvent help(QEvent::ToolTip, marker, month->Grid->mapToGlobal(marker));
    QApplication::sendEvent(month->Grid, &help);
    QCOMPARE(QToolTip::text(), QString::fromStdString(main()->Language.Entry(118)));
    QTest::mouseMove(month->Grid, marker);
    QCOMPARE(month->Grid->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(month->Grid, MarkerCentre(17, MonthMarker::Remind));
    // The same marker spot on the 17th, a day with no reminder, keeps the arrow.
    QCOMPARE(month->Grid->cursor().shape(), Qt::ArrowCursor);
    month->hide();
}

void CalendarsTest::listChangesRefillTheShowingMonth()
{
    auto* month = w_->Get<MonthCalendarWindow>(WindowId::MonthCalendar);
    month->show();
    QVERIFY(!month->Calendar().Cell(21).RemindMarker);
    // Inserting through the store sets RefreshMonthCalendar. The test calls it by hand because the
    // check timer does not run.
    main()->Store->InsertRemind({2026, 3, 21, 8, 0, "", "Post", ""});
    QVERIFY(main()->RefreshMonthCalendar);
    main()->RefreshMonthCalendar();
    QVERIFY(month->Calendar().Cell(21).RemindMarker);
    // A day with a reminder has a red number; once its reminder is deleted, the number is navy
    // again.
    QCOMPARE(month->Calendar().Cell(21).NumberColor, MonthNumberRed);

    // Deleting from the list opened by the marker comes back at once.
    auto* list = w_->Get<RemindList>(WindowId::RemindList);
    // Presses Ok on any confirmation the Information box asks during the delete.
    InformationAnswers answers(w_->Get<InformationBox>(WindowId::InformationBox));
    WhenShown(list, [&] {
        // The list opened by the 21st's marker holds only that reminder, so Delete removes it.
        list->btnDelete->click();
        list->btnOk->click();
    });
    // The list runs modally inside this click; by the time the click returns, the month has been
    // refilled.
    Click(month->Grid, MarkerCentre(21, MonthMarker::Remind));
    QVERIFY(!month->Calendar().Cell(21).RemindMarker);
    QCOMPARE(month->Calendar().Cell(21).NumberColor, MonthNumberNavy);
    month->hide();
}

void CalendarsTest::closingKeysAndDoubleClicks()
{
    auto* year = w_->Get<YearCalendar>(WindowId::YearCalendar);
    auto* month = w_->Get<MonthCalendarWindow>(WindowId::MonthCalendar);
    // Return and Escape each close the year calendar.
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        year->show();
        QTest::keyClick(year, Qt::Key(key));
        QVERIFY(!year->isVisible());
    }
    year->show();
    QTest::mouseDClick(year->imgBackGround, Qt::LeftButton);
    QVERIFY(!year->isVisible());

    month->show();
    // On a day cell a double click does nothing; beside the grid it closes.
    QTest::mouseDClick(month->Grid, Qt::LeftButton, {}, QPoint(MonthCellX(10) + 30, MonthCellY(10) + 30));
    QVERIFY(month->isVisible());
    // This point lies outside every day cell.
    QTest::mouseDClick(month->Grid, Qt::LeftButton, {}, QPoint(5, 470));
    QVERIFY(!month->isVisible());
}

QTEST_MAIN(CalendarsTest)
#include "tst_calendars.moc"
