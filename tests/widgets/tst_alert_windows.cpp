/*
 * Tests the alert windows and the passed-items list, built directly over a FakeFrameOwner with no
 * main window or item files. The tests create alerts with new. Some delete them by hand; others
 * rely on the alert destroying itself once closed, which QPointer shows by reading null. The
 * checks cover where texts land, plain-text display, cascading positions, growth for wrapped text,
 * every closing path, and the grid of passed items.
 */
#include "fake_frame_owner.h"
#include "scheduler/ui/birthday_alert.h"
#include "scheduler/ui/everyday_alert.h"
#include "scheduler/ui/passed_reminders.h"
#include "scheduler/ui/remind_alert.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

class AlertWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void textsFillTheirLabels();
    void birthdayWithoutAgeMovesTheName();
    void userTextIsShownAsWritten();
    void everyWayOfClosingEndsOnceAndDestroys_data();
    void everyWayOfClosingEndsOnceAndDestroys();
    void missingPictureLeavesTheSpaceEmpty();
    void alertsTogetherCascadeAndTheNextStartsAtTheCorner();
    void longTextsWrapAndTheAlertGrows();
    void passedItemsListAndShowItem();
};

void AlertWindowsTest::textsFillTheirLabels()
{
    FakeFrameOwner owner;
    // The three fields go to the window title, lblTitle and lblDetails, in that order.
    auto* remind = new RemindAlert(&owner, {"07 March 09:05 Reminder", "Dentist", "Bring the card"});
    QCOMPARE(remind->windowTitle(), QStringLiteral("07 March 09:05 Reminder"));
    QCOMPARE(remind->lblTitle->text(), QStringLiteral("Dentist"));
    QCOMPARE(remind->lblDetails->text(), QStringLiteral("Bring the card"));
    QVERIFY(remind->lblTitle->font().bold());

    auto* daily = new EverydayAlert(&owner, {"07:30 Reminder", "Stretch"});
    QCOMPARE(daily->lblTitle->text(), QStringLiteral("Stretch"));
    QVERIFY(daily->windowFlags() & Qt::WindowStaysOnTopHint);
}

void AlertWindowsTest::alertsTogetherCascadeAndTheNextStartsAtTheCorner()
{
    FakeFrameOwner owner;
    // QPointer turns null once its alert is deleted; delete still works through it while the alert
    // lives.
    std::vector<QPointer<RemindAlert>> alerts;
    for (const char* title : {"One", "Two", "Three"}) {
        alerts.emplace_back(new RemindAlert(&owner, {"caption", title, ""}));
        alerts.back()->show();
    }
    // Each new alert sits one diagonal step up and left of the one before. Example: with a step of
    // (20,20), the third alert is at the corner minus (40,40).
    const QPoint corner = alerts[0]->frameGeometry().topLeft();
    const QPoint step = corner - alerts[1]->frameGeometry().topLeft();
    QVERIFY(step.x() > 0);
    QCOMPARE(step.y(), step.x());
    QCOMPARE(corner - alerts[2]->frameGeometry().topLeft(), 2 * step);

    // A gap is filled first; once all are gone, the next is at the corner.
    delete alerts[1];
    auto* fourth = new RemindAlert(&owner, {"caption", "Four", ""});
    fourth->show();
    // The fourth alert takes the place freed by the second, one step from the corner, not three.
    QCOMPARE(corner - fourth->frameGeometry().topLeft(), step);
    delete fourth;
    delete alerts[0];
    delete alerts[2];
    auto* next = new RemindAlert(&owner, {"caption", "Next", ""});
    next->show();
    // With no alert left, placement starts again at the corner.
    QCOMPARE(next->frameGeometry().topLeft(), corner);
    delete next;
}

void AlertWindowsTest::longTextsWrapAndTheAlertGrows()
{
    FakeFrameOwner owner;
    // The fifth field is the name label's y position, as birthdayWithoutAgeMovesTheName checks;
    // the last is the picture path, empty here.
    BirthdayAlertText shortText{"Birthday today", "Today (15 March) Birthday of", "Ada", "36 years", 34, ""};
    BirthdayAlertText longText{"Birthday today", "Today (15 March) is the birthday of",
                               "Maximilian Alexander von Hohenberg-Stauffenberg the Younger", "36 years", 34, ""};
    auto* a = new BirthdayAlert(&owner, shortText);
    auto* b = new BirthdayAlert(&owner, longText);
    a->show();
    b->show();
    // Lets the events queued by the two show() calls run, so the geometry read below is the
    // settled one.
    QCoreApplication::processEvents();
    QVERIFY(b->lblBirthday->wordWrap());
    // The whole sentence and name show, one under the other; the picture
    // keeps its place, and the window grows downwards only.
    for (QLabel* label : {b->lblBirthday, b->lblName})
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->objectName()));
    // The labels are stacked without overlap: each starts at or below the bottom of the one above.
    QVERIFY(b->lblName->y() >= b->lblBirthday->geometry().bottom());
    QVERIFY(b->lblYears->y() >= b->lblName->geometry().bottom());
    QCOMPARE(b->img01->geometry(), a->img01->geometry());
    QCOMPARE(b->width(), a->width());
    QVERIFY(b->height() > a->height());
    // The gap below the Ok button is the same in both alerts, so the button moves down as the
    // window grows.
    QCOMPARE(b->height() - b->btnOk->geometry().bottom(), a->height() - a->btnOk->geometry().bottom());
    delete a;
    delete b;
}

void AlertWindowsTest::birthdayWithoutAgeMovesTheName()
{
    FakeFrameOwner owner;
    BirthdayAlertText withAge{"Birthday today", "Today (15 March) Birthday of", "Ada", "36 years", 34, ""};
    BirthdayAlertText holiday{"Holiday today", "Today (25 December) Holiday", "Christmas", "", 58, ""};
    auto* a = new BirthdayAlert(&owner, withAge);
    auto* b = new BirthdayAlert(&owner, holiday);
    // The y given in the text is applied as is: 34 with an age, 58 for the holiday. An empty years
    // field leaves lblYears empty.
    QCOMPARE(a->lblName->y(), 34);
    QCOMPARE(a->lblYears->text(), QStringLiteral("36 years"));
    QCOMPARE(b->lblName->y(), 58);
    QCOMPARE(b->lblYears->text(), QString());
}

void AlertWindowsTest::userTextIsShownAsWritten()
{
    // Markup and entities in a title are the user's text, not formatting.
    FakeFrameOwner owner;
    // These would render differently as rich text, so the test checks both the label format and
    // the exact text.
    const std::string title = "<b>Pay</b> rent";
    const std::string details = "Tom &amp; Jerry";
    const QList<QDialog*> alerts = {
        new RemindAlert(&owner, {"<i>caption</i>", title, details}),
        new EverydayAlert(&owner, {"caption", title}),
        new BirthdayAlert(&owner, {"caption", "Today (15 March) <u>Birthday</u> of", title, details, 34, ""}),
    };
    for (QDialog* alert : alerts) {
        int shown = 0;
        for (const QLabel* label : alert->findChildren<QLabel*>()) {
            // Picture labels hold no text and are skipped.
            if (!label->pixmap().isNull())
                continue;
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
            if (label->text() == QString::fromStdString(title))
                ++shown;
        }
        // In the BirthdayAlert the title is passed as the name field, and it must still appear in
        // exactly one label.
        QCOMPARE(shown, 1);
    }
    auto* remind = static_cast<RemindAlert*>(alerts[0]);
    QCOMPARE(remind->lblDetails->text(), QStringLiteral("Tom &amp; Jerry"));
    qDeleteAll(alerts);
}

void AlertWindowsTest::everyWayOfClosingEndsOnceAndDestroys_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("ok") << "ok";
    QTest::newRow("escape") << "escape";
    QTest::newRow("double-click on a label") << "label";
    QTest::newRow("close box") << "close";
}

void AlertWindowsTest::everyWayOfClosingEndsOnceAndDestroys()
{
    QFETCH(QString, how);
    FakeFrameOwner owner;
    QPointer<RemindAlert> alert = new RemindAlert(&owner, {"caption", "title", "details"});
    int closed = 0;
    // Counts calls, so a path that closes twice, such as Ok followed by the close event, would
    // show as 2.
    alert->OnClosed = [&] { ++closed; };
    alert->show();
    if (how == QLatin1String("ok"))
        alert->btnOk->click();
    else if (how == QLatin1String("escape"))
        QTest::keyClick(alert, Qt::Key_Escape);
    else if (how == QLatin1String("label"))
        QTest::mouseDClick(alert->lblDetails, Qt::LeftButton);
    else
        alert->close();
    QCOMPARE(closed, 1);
    // QTRY_VERIFY keeps processing events until its timeout, which gives a deferred deletion time
    // to happen.
    QTRY_VERIFY(alert.isNull()); // every alert is a window of its own, gone once closed
}

void AlertWindowsTest::missingPictureLeavesTheSpaceEmpty()
{
    FakeFrameOwner owner;
    // A picture file that does not exist leaves the pixmap null, with no placeholder.
    auto* alert = new BirthdayAlert(&owner, {"c", "o", "n", "", 58, "/no/such/picture.jpg"});
    QVERIFY(alert->img01->pixmap().isNull());
    const QString shipped = qEnvironmentVariable("CW_PROGRAM_DIR") + QStringLiteral("/pic/Cat.jpg");
    auto* withPicture = new BirthdayAlert(&owner, {"c", "o", "n", "", 58, shipped.toStdString()});
    QVERIFY(!withPicture->img01->pixmap().isNull());
    // A shipped picture is loaded no wider than 140 pixels.
    QVERIFY(withPicture->img01->pixmap().width() <= 140);
}

void AlertWindowsTest::passedItemsListAndShowItem()
{
    FakeFrameOwner owner;
    PassedReminders form(&owner);
    const LanguageTable english = LanguageTable::BuiltInEnglish();
    Gone remind;
    remind.Kind = Gone::KindRemind;
    // The comma operator lets one statement set all five fields.
    remind.Year = 2026, remind.Month = 3, remind.Day = 7, remind.Hour = 9, remind.Minute = 5;
    remind.Title = "Dentist";
    // 15 copies, so the grid has more rows than the 13 it shows at once.
    std::vector<Gone> items(15, remind);
    form.PassedItems = &items;
    form.Language = &english;
    std::vector<int> shown;
    form.OnShowItem = [&](int row) { shown.push_back(row); };
    form.show();
    QCOMPARE(form.StringGrid01->rowCount(), 15);
    // The date shows as day.month, then three spaces, then the time.
    QCOMPARE(form.StringGrid01->item(0, 1)->text(), QStringLiteral("07.03   09:05"));
    QCOMPARE(form.StringGrid01->item(0, 2)->text(), QStringLiteral("Dentist"));
    QCOMPARE(form.StringGrid01->height(), 276); // more than 13 rows: it scrolls
    form.StringGrid01->selectRow(14);
    // OnShowItem receives the selected row's index: 14 for the last of the 15.
    form.btnShow->click();
    QCOMPARE(shown, std::vector<int>{14});
}

QTEST_MAIN(AlertWindowsTest)
#include "tst_alert_windows.moc"
