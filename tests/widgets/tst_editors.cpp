/*
 * Drives the remind, daily and birthday editors inside a started main window through the
 * ItemWindows fixture. The fixture writes the data files before start and reads them back, and
 * InformationAnswers records each text the Information box shows. Most tests compare the exact
 * bytes stored: tab-separated fields, CRLF line ends, items kept in time order. Others check which
 * messages a refused entry gives, where the focus lands, how the Store's Edit*Index fields switch
 * an editor into edit mode and back, how browsed sounds and pictures are kept, and that a second
 * Enter during the slide-out stores nothing.
 */
#include "app/tray_commands.h"
#include "editors/time_boxes.h"
#include "editors/ui/birthday_editor.h"
#include "editors/ui/everyday_editor.h"
#include "editors/ui/remind_editor.h"
#include "app/ui/quit_question.h"
#include "item_windows_fixture.h"
#include "numbered_language.h"
#include "ui/dialog_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

// The three editors in their main window: what they store and in which bytes,
// what they refuse and where the focus goes, edit mode, and what closing does.
class EditorsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void addFromTheTrayMenuStoresTheReminder();
    void timeBoxesTakeDigitsAndDetailsStayOneLine();
    void refusedReminderIsReportedAndTheWindowStays_data();
    void refusedReminderIsReportedAndTheWindowStays();
    void editMovesTheReminderAndTheNextAddKeepsDateAndSound();
    void ownSoundShowsAsBrowseAndIsStoredAgain();
    void closingStopsThePreviewAndStoresNothing();
    void dailyItemKeepsItsDays();
    void dailyEditShowsExactlyItsDays();
    void holidayIsStoredWithTheMarkerYear();
    void takenNameIsRefusedForTheKindChosen();
    void missingOwnPictureShowsThePlaceholderAndIsKept();
    void browsingPicturesAndCancelling();
    void unreadablePictureKeepsTheLastChoice();
    void secondEnterWhileSlidingOutStoresNothing_data();
    void secondEnterWhileSlidingOutStoresNothing();
    void restoringAMinimisedEditorKeepsWhatWasTyped();
    void everyLabelShowsTextAsWritten();

private:
    // Each accessor goes through the fixture's Get by window id, so repeated calls return the same
    // editor for the test's whole run.
    RemindEditor* form2() const { return static_cast<RemindEditor*>(w_->Get<RemindEditor>(WindowId::RemindEditor)); }
    EverydayEditor* form3() const { return static_cast<EverydayEditor*>(w_->Get<EverydayEditor>(WindowId::EverydayEditor)); }
    BirthdayEditor* form4() const { return static_cast<BirthdayEditor*>(w_->Get<BirthdayEditor>(WindowId::BirthdayEditor)); }
    InformationAnswers* answers() const { return answers_.get(); }
    // start must run after any Write, since the main window reads the data files when the fixture
    // starts.
    void start();

    std::unique_ptr<ItemWindows> w_;
    // answers_ wraps the InformationBox the fixture builds, so it is created in start and reset
    // before w_ in cleanup.
    std::unique_ptr<InformationAnswers> answers_;
};

namespace {

void Type(QComboBox* box, const QString& text)
{
    // Selecting all first makes the typed keys replace the text, and they pass through the same
    // key filtering a user's typing meets.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), text);
}

// The control that has, or will have, the focus in its window.
bool HasFocus(QWidget* window, QWidget* control)
{
    QWidget* focus = window->focusWidget();
    // focusWidget names the window's focus child even while the window is inactive; the ancestor
    // check covers a combo box whose line edit holds the focus.
    return focus && (focus == control || control->isAncestorOf(focus));
}

QString Entry(int entry)
{
    // Expected messages and captions come from the built-in English table by entry number, so the
    // tests follow its wording.
    return QString::fromStdString(LanguageTable::BuiltInEnglish().Entry(entry));
}

} // namespace

void EditorsTest::init()
{
    // The fixture is created but not started, so a test can write data files before the main
    // window loads them.
    w_ = std::make_unique<ItemWindows>();
}

void EditorsTest::start()
{
    w_->Start();
    answers_ = std::make_unique<InformationAnswers>(w_->Get<InformationBox>(WindowId::InformationBox));
}

void EditorsTest::cleanup()
{
    answers_.reset();
    w_.reset();
}

void EditorsTest::addFromTheTrayMenuStoresTheReminder()
{
    w_->Write("dat/Remind.cw", "2026\t3\t20\t8\t0\t\tEarlier\t\r\n");
    start();
    QString caption;
    // WhenShown runs the steps once the tray command has shown the editor; Return in the title
    // then saves and closes it.
    WhenShown(form2(), [&] {
        caption = form2()->windowTitle() + QLatin1Char('/') + form2()->btnAdd->text();
        form2()->DateTimePicker01->setDate(QDate(2026, 3, 20));
        Type(form2()->cmbHours, QStringLiteral("7"));
        Type(form2()->cmbMinutes, QStringLiteral("5"));
        // Sound index 3 is the shipped Bell.wav, as the stored line shows.
        form2()->cmbSound->setCurrentIndex(3);
        // Tabs become spaces and the ends are trimmed, giving "Call Bob"; newlines and tabs in the
        // details become spaces too, so each item stays one tab-separated line.
        form2()->editTitle->setText(QStringLiteral("  Call\tBob "));
        form2()->memoDetails->setPlainText(QStringLiteral("first line\nsecond\tline"));
        QTest::keyClick(form2()->editTitle, Qt::Key_Return);
    });
    w_->mainWindow->RunCommand(TrayCommand::AddRemind);

    QCOMPARE(caption, QStringLiteral("Add Remind Item/Add"));
    QVERIFY(!form2()->isVisible());
    QVERIFY(answers()->Shown.isEmpty());
    // The new 07:05 item is stored before the existing 08:00 item of the same day, and
    // RemindFocusIndex points at its row 0.
    QCOMPARE(w_->Read("dat/Remind.cw"),
             "2026\t3\t20\t7\t5\t" + ItemWindows::Shipped("sound/Bell.wav") + "\tCall Bob\tfirst line second line\r\n"
             "2026\t3\t20\t8\t0\t\tEarlier\t\r\n");
    QCOMPARE(w_->mainWindow->Store->RemindFocusIndex, 0);
    // What was stored is what the window shows until it closes.
    QCOMPARE(form2()->editTitle->text(), QStringLiteral("Call Bob"));
}

void EditorsTest::timeBoxesTakeDigitsAndDetailsStayOneLine()
{
    start();
    form2()->show();
    // The present time, exactly: 09:04 is no item of the minute box.
    QCOMPARE(form2()->cmbHours->currentText(), QStringLiteral("09"));
    QCOMPARE(form2()->cmbMinutes->currentText(), QStringLiteral("04"));
    QLineEdit* hours = form2()->cmbHours->lineEdit();
    hours->end(false);
    // From the end of "09", none of these four keys changes the text.
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_A, Qt::Key_Minus, Qt::Key_Space})
        QTest::keyClick(hours, key);
    QCOMPARE(hours->text(), QStringLiteral("09"));
    hours->home(false);
    // Delete at the start followed by 1 gives 19; a third digit is refused because the box holds
    // two characters at most.
    QTest::keyClick(hours, Qt::Key_Delete);
    QTest::keyClick(hours, Qt::Key_1);
    QCOMPARE(hours->text(), QStringLiteral("19"));
    QTest::keyClick(hours, Qt::Key_2); // two characters at most
    QCOMPARE(hours->text(), QStringLiteral("19"));
    // The same through the box itself, which hands keys on to its edit line.
    form2()->cmbMinutes->lineEdit()->selectAll();
    // Keys sent to the combo box reach its line edit; the letter and the minus sign are dropped,
    // leaving only the 3.
    QTest::keyClicks(form2()->cmbMinutes, QStringLiteral("x3-"));
    QCOMPARE(form2()->cmbMinutes->currentText(), QStringLiteral("3"));

    QTest::keyClicks(form2()->memoDetails, QStringLiteral("a"));
    QTest::keyClick(form2()->memoDetails, Qt::Key_Return);
    QTest::keyClick(form2()->memoDetails, Qt::Key_Enter);
    QTest::keyClicks(form2()->memoDetails, QStringLiteral("b"));
    // Return and Enter in the details each add a space instead of a line break, so "a", two keys
    // and "b" give "a  b".
    QCOMPARE(form2()->memoDetails->toPlainText(), QStringLiteral("a  b"));
    QVERIFY(form2()->isVisible()); // Enter in the details is no Add

    // Enter in a time box is: the typed time is no new item of the box.
    form2()->editTitle->setText(QStringLiteral("t"));
    QTest::keyClick(form2()->cmbMinutes, Qt::Key_Return);
    QVERIFY(!form2()->isVisible());
    // Saving from a time box leaves the minute list at its usual item count; the typed 3 is stored
    // as minute 3 in the line below.
    QCOMPARE(form2()->cmbMinutes->count(), MinuteItemCount);
    QCOMPARE(w_->Read("dat/Remind.cw"), QByteArray("2026\t3\t14\t19\t3\t\tt\ta  b\r\n"));
}

void EditorsTest::refusedReminderIsReportedAndTheWindowStays_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("focus");

    const QDate later(2026, 3, 20);
    // A blank title and hour 25 are both reported in one click, one message after the other, and
    // the focus ends on the hours box.
    QTest::newRow("blank title and hour 25, one after the other")
        << later << "   " << "25" << "00" << QStringList{Entry(106), Entry(107)} << "cmbHours";
    QTest::newRow("minute 60") << later << "Call" << "10" << "60" << QStringList{Entry(107)} << "cmbMinutes";
    // An emptied hour gives a message that is not a language table entry.
    QTest::newRow("hour emptied") << later << "Call" << "" << "00"
                                  << QStringList{QStringLiteral("'' is not a valid integer value")} << "cmbHours";
    // The present minute is refused; an empty focus name means the focus stays on Add.
    QTest::newRow("the present minute") << QDate(2026, 3, 14) << "Call" << "09" << "04" << QStringList{Entry(108)}
                                        << "";
    // The stored Dentist item sits at 10:00 on the later date, so this entry clashes with it.
    QTest::newRow("another reminder's moment") << later << "Call" << "10" << "00" << QStringList{Entry(109)} << "";
}

void EditorsTest::refusedReminderIsReportedAndTheWindowStays()
{
    QFETCH(QDate, date);
    QFETCH(QString, title);
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(QStringList, messages);
    QFETCH(QString, focus);
    // Every refusal must leave this stored line byte for byte.
    const QByteArray stored = "2026\t3\t20\t10\t0\t\tDentist\t\r\n";
    w_->Write("dat/Remind.cw", stored);
    start();
    form2()->show();
    form2()->DateTimePicker01->setDate(date);
    form2()->cmbHours->setEditText(hours);
    form2()->cmbMinutes->setEditText(minutes);
    form2()->editTitle->setText(title);
    form2()->btnAdd->setFocus();

    form2()->btnAdd->click();

    QCOMPARE(answers()->Shown, messages);
    QVERIFY(form2()->isVisible());
    QCOMPARE(w_->Read("dat/Remind.cw"), stored);
    // The title box shows the trimmed title even when the entry is refused.
    QCOMPARE(form2()->editTitle->text(), title.trimmed());
    QWidget* expected = focus.isEmpty() ? form2()->btnAdd : form2()->findChild<QWidget*>(focus);
    QVERIFY(HasFocus(form2(), expected));
}

void EditorsTest::editMovesTheReminderAndTheNextAddKeepsDateAndSound()
{
    w_->Write("dat/Remind.cw", "2026\t3\t20\t7\t3\t" + ItemWindows::Shipped("sound/Bell.wav") + "\ta\tdetails\r\n"
                               "2026\t3\t21\t10\t0\t\tb\t\r\n");
    start();
    // Setting EditRemindIndex before showing opens item 0 in edit mode with its caption, button
    // text and fields.
    w_->mainWindow->Store->EditRemindIndex = 0;
    form2()->show();
    QCOMPARE(form2()->windowTitle(), Entry(102));
    QCOMPARE(form2()->btnAdd->text(), Entry(3));
    QCOMPARE(form2()->DateTimePicker01->date(), QDate(2026, 3, 20));
    QCOMPARE(form2()->cmbHours->currentText(), QStringLiteral("07"));
    QCOMPARE(form2()->cmbMinutes->currentText(), QStringLiteral("03"));
    QCOMPARE(form2()->cmbSound->currentIndex(), 3);
    QCOMPARE(form2()->memoDetails->toPlainText(), QStringLiteral("details"));
    // Keeping its own moment is no clash.
    form2()->editTitle->setText(QStringLiteral("a, same time"));
    // The new date puts the edited item after "b", so saving removes the old line and inserts it
    // in order; RemindFocusIndex becomes 1 and EditRemindIndex goes back to -1.
    form2()->DateTimePicker01->setDate(QDate(2026, 3, 22));
    form2()->btnAdd->click();

    QVERIFY(!form2()->isVisible());
    QCOMPARE(w_->Read("dat/Remind.cw"),
             "2026\t3\t21\t10\t0\t\tb\t\r\n"
             "2026\t3\t22\t7\t3\t" + ItemWindows::Shipped("sound/Bell.wav") + "\ta, same time\tdetails\r\n");
    QCOMPARE(w_->mainWindow->Store->RemindFocusIndex, 1);
    QCOMPARE(w_->mainWindow->Store->EditRemindIndex, -1);

    // Adding next: the date and the sound stay, title, details and time are fresh.
    form2()->show();
    QCOMPARE(form2()->windowTitle(), Entry(101));
    QCOMPARE(form2()->btnAdd->text(), Entry(2));
    QCOMPARE(form2()->DateTimePicker01->date(), QDate(2026, 3, 22));
    QCOMPARE(form2()->cmbSound->currentIndex(), 3);
    QCOMPARE(form2()->editTitle->text(), QString());
    QCOMPARE(form2()->memoDetails->toPlainText(), QString());
    QCOMPARE(form2()->cmbHours->currentText(), QStringLiteral("09"));
}

void EditorsTest::ownSoundShowsAsBrowseAndIsStoredAgain()
{
    // A shipped sound of a program folder that moved counts as the user's own.
    const QByteArray moved = "/old/place/sound/Alert.wav";
    w_->Write("dat/Remind.cw", "2026\t3\t20\t7\t0\t" + moved + "\tt\t\r\n");
    start();
    w_->mainWindow->Store->EditRemindIndex = 0;
    form2()->show();
    // A path outside the present program folder selects index 8, the browse entry, and the path is
    // kept in OpenSoundDialogFileName so saving writes it back unchanged.
    QCOMPARE(form2()->cmbSound->currentIndex(), 8);
    QVERIFY(w_->mainWindow->CustomSoundChosen);
    QCOMPARE(w_->mainWindow->OpenSoundDialogFileName, QString::fromUtf8(moved));
    form2()->editTitle->setText(QStringLiteral("renamed"));
    form2()->btnAdd->click();
    QCOMPARE(w_->Read("dat/Remind.cw"), "2026\t3\t20\t7\t0\t" + moved + "\trenamed\t\r\n");
}

void EditorsTest::closingStopsThePreviewAndStoresNothing()
{
    w_->Write("dat/Remind.cw", "2026\t3\t20\t7\t0\t\tt\t\r\n");
    start();
    w_->mainWindow->Store->EditRemindIndex = 0;
    form2()->show();
    form2()->cmbSound->setCurrentIndex(1);
    // Sound index 1 previews the shipped Alert.wav through the fake audio output.
    form2()->btnPlay->click();
    QCOMPARE(QString::fromStdString(w_->Audio->Opened), ItemWindows::ProgramFolder() + QStringLiteral("sound/Alert.wav"));
    QVERIFY(w_->Audio->Playing);

    // Escape closes without saving, stops the preview, clears SoundPlaying and ends edit mode; the
    // file keeps its one line.
    QTest::keyClick(form2(), Qt::Key_Escape);

    QVERIFY(!form2()->isVisible());
    QVERIFY(!w_->Audio->Playing);
    QVERIFY(!w_->mainWindow->SoundPlaying);
    QCOMPARE(w_->mainWindow->Store->EditRemindIndex, -1);
    QCOMPARE(w_->Read("dat/Remind.cw"), QByteArray("2026\t3\t20\t7\t0\t\tt\t\r\n"));
}

void EditorsTest::dailyItemKeepsItsDays()
{
    w_->Write("dat/Everyday.cw", "1\t1\t1\t1\t1\t1\t1\t8\t30\t\tolder\r\n");
    start();
    form3()->show();
    QVERIFY(HasFocus(form3(), form3()->cmbHours));
    // Clicking a day's label toggles its box; clicking lblWe twice restores it, so only Monday
    // and, through its box, Saturday end up off.
    QTest::mouseClick(form3()->lblMo, Qt::LeftButton);
    QTest::mouseClick(form3()->lblWe, Qt::LeftButton);
    QTest::mouseClick(form3()->lblWe, Qt::LeftButton);
    QTest::mouseClick(form3()->chBoxSa, Qt::LeftButton);
    Type(form3()->cmbHours, QStringLiteral("24"));
    form3()->editTitle->setText(QStringLiteral(" Gym\t"));
    form3()->btnAdd->click();
    // Hour 24 is refused with entry 107 and the focus returns to the hours box.
    QCOMPARE(answers()->Shown, QStringList{Entry(107)});
    QVERIFY(HasFocus(form3(), form3()->cmbHours));

    // A time earlier than now is fine; a new item goes before those of its time.
    Type(form3()->cmbHours, QStringLiteral("8"));
    Type(form3()->cmbMinutes, QStringLiteral("30"));
    form3()->btnAdd->click();

    QVERIFY(!form3()->isVisible());
    // Days are stored Sunday to Saturday, then hour, minute, sound and title; the new 08:30 item
    // goes before the older one of the same time.
    QCOMPARE(w_->Read("dat/Everyday.cw"), QByteArray("1\t0\t1\t1\t1\t1\t0\t8\t30\t\tGym\r\n"
                                                     "1\t1\t1\t1\t1\t1\t1\t8\t30\t\tolder\r\n"));
    QCOMPARE(w_->mainWindow->Store->EverydayFocusIndex, 0);
}

void EditorsTest::dailyEditShowsExactlyItsDays()
{
    // Monday and Friday are set, and the sound is the shipped Drum.wav, which the box shows as
    // index 5.
    w_->Write("dat/Everyday.cw", "0\t1\t0\t0\t0\t1\t0\t7\t5\t" + ItemWindows::Shipped("sound/Drum.wav") + "\tGym\r\n");
    start();
    w_->mainWindow->Store->EditEverydayIndex = 0;
    form3()->show();
    const QList<QCheckBox*> days = {form3()->chBoxSu, form3()->chBoxMo, form3()->chBoxTu, form3()->chBoxWe,
                                    form3()->chBoxTh, form3()->chBoxFr, form3()->chBoxSa};
    QList<bool> checked;
    for (QCheckBox* day : days)
        checked << day->isChecked();
    QCOMPARE(checked, (QList<bool>{false, true, false, false, false, true, false}));
    QCOMPARE(form3()->windowTitle(), Entry(111));
    QCOMPARE(form3()->cmbHours->currentText(), QStringLiteral("07"));
    QCOMPARE(form3()->cmbMinutes->currentText(), QStringLiteral("05"));
    QCOMPARE(form3()->cmbSound->currentIndex(), 5);
    // Cancel ends edit mode, setting EditEverydayIndex back to -1.
    form3()->btnCancel->click();
    QCOMPARE(w_->mainWindow->Store->EditEverydayIndex, -1);

    // Adding shows every day again, an empty title, and the sound of last time.
    form3()->show();
    // Adding starts with every day checked and an empty title, but keeps the sound chosen last
    // time.
    for (QCheckBox* day : days)
        QVERIFY(day->isChecked());
    QCOMPARE(form3()->editTitle->text(), QString());
    QCOMPARE(form3()->windowTitle(), Entry(110));
    QCOMPARE(form3()->cmbSound->currentIndex(), 5);
}

void EditorsTest::holidayIsStoredWithTheMarkerYear()
{
    w_->Write("dat/Birthday.cw", "1980\t2\t14\t\tAnna\r\n");
    start();
    form4()->show();
    QCOMPARE(form4()->cmbBirthdayHoliday->currentIndex(), 0);
    QCOMPARE(form4()->DateTimePicker01->displayFormat(), QStringLiteral("dd.MM.yyyy"));
    // Index 1 switches to a holiday, whose date box drops the year.
    form4()->cmbBirthdayHoliday->setCurrentIndex(1);
    QCOMPARE(form4()->DateTimePicker01->displayFormat(), QStringLiteral("dd.MM"));
    form4()->DateTimePicker01->setDate(QDate(2031, 2, 14));
    const QImage champagne = form4()->img01->pixmap().toImage();
    form4()->cmbImage->setCurrentIndex(4);
    // setCurrentIndex does not emit activated, so the test emits it to load the picture as a
    // user's choice would.
    emit form4()->cmbImage->activated(4);
    QVERIFY(!form4()->img01->pixmap().isNull());
    QVERIFY(form4()->img01->pixmap().toImage() != champagne);
    form4()->editName->setText(QStringLiteral(" Valentine\t"));
    form4()->btnAdd->click();

    QVERIFY(!form4()->isVisible());
    // Behind the entries already stored for that day.
    QCOMPARE(w_->Read("dat/Birthday.cw"),
             "1980\t2\t14\t\tAnna\r\n9999\t2\t14\t" + ItemWindows::Shipped("pic/Heart.jpg") + "\tValentine\r\n");
    QCOMPARE(w_->mainWindow->Store->BirthdayFocusIndex, 1);

    // Opening to add again: a birthday with an empty name, the date and picture of last time.
    form4()->show();
    QCOMPARE(form4()->cmbBirthdayHoliday->currentIndex(), 0);
    QCOMPARE(form4()->DateTimePicker01->displayFormat(), QStringLiteral("dd.MM.yyyy"));
    QCOMPARE(form4()->DateTimePicker01->date(), QDate(2031, 2, 14));
    QCOMPARE(form4()->cmbImage->currentIndex(), 4);
    QCOMPARE(form4()->editName->text(), QString());
}

void EditorsTest::takenNameIsRefusedForTheKindChosen()
{
    const QByteArray stored = "1980\t5\t1\t\tAnna\r\n";
    w_->Write("dat/Birthday.cw", stored);
    start();
    form4()->show();
    form4()->cmbBirthdayHoliday->setCurrentIndex(1);
    form4()->editName->setText(QStringLiteral("Anna"));
    // A holiday named like the stored birthday Anna is refused with entry 117, and the file is
    // left unchanged.
    form4()->btnAdd->click();
    QCOMPARE(answers()->Shown, QStringList{Entry(117)});
    QVERIFY(form4()->isVisible());
    QCOMPARE(w_->Read("dat/Birthday.cw"), stored);

    form4()->editName->clear();
    // An empty name gives entry 115 and puts the focus on the name box.
    form4()->btnAdd->click();
    QCOMPARE(answers()->Shown.last(), Entry(115));
    QVERIFY(HasFocus(form4(), form4()->editName));

    // Names compare with their letter case.
    form4()->editName->setText(QStringLiteral("anna"));
    form4()->btnAdd->click();
    QVERIFY(!form4()->isVisible());
    QCOMPARE(w_->mainWindow->Store->BirthdayCount(), 2);
}

void EditorsTest::missingOwnPictureShowsThePlaceholderAndIsKept()
{
    w_->Write("dat/Birthday.cw", "1975\t8\t9\t/nowhere/gone.png\tAnna\r\n9999\t12\t25\t"
                                     + ItemWindows::Shipped("pic/Gift.jpg") + "\tChristmas\r\n");
    start();
    // Item 1 is the Christmas holiday; it opens as a holiday, its date shown in the present year,
    // with picture index 5, the shipped Gift.jpg.
    w_->mainWindow->Store->EditBirthdayIndex = 1;
    form4()->show();
    QCOMPARE(form4()->windowTitle(), Entry(113));
    QCOMPARE(form4()->cmbBirthdayHoliday->currentIndex(), 1);
    QCOMPARE(form4()->DateTimePicker01->displayFormat(), QStringLiteral("dd.MM"));
    QCOMPARE(form4()->DateTimePicker01->date(), QDate(2026, 12, 25));
    QCOMPARE(form4()->cmbImage->currentIndex(), 5);
    form4()->btnCancel->click();

    w_->mainWindow->Store->EditBirthdayIndex = 0;
    form4()->show();
    // A picture file that does not exist selects the browse entry, sets CustomPictureChosen and
    // shows the placeholder picture, but saving writes its path back unchanged.
    QCOMPARE(form4()->cmbImage->currentIndex(), 7);
    QVERIFY(form4()->CustomPictureChosen);
    QCOMPARE(form4()->img01->pixmap().toImage(), form4()->imgNoFile->pixmap().toImage());
    form4()->editName->setText(QStringLiteral("Anna B."));
    form4()->btnAdd->click();
    QCOMPARE(w_->Read("dat/Birthday.cw"), "1975\t8\t9\t/nowhere/gone.png\tAnna B.\r\n9999\t12\t25\t"
                                              + ItemWindows::Shipped("pic/Gift.jpg") + "\tChristmas\r\n");
}

void EditorsTest::browsingPicturesAndCancelling()
{
    start();
    const QString cat = ItemWindows::ProgramFolder() + QStringLiteral("pic/Cat.jpg");
    QString picked;
    // The open dialog is replaced by a lambda returning picked; an empty string stands for a
    // cancelled dialog.
    form4()->RunOpenPictureDialog = [&] { return picked; };
    form4()->show();
    form4()->cmbImage->setCurrentIndex(3);
    emit form4()->cmbImage->activated(3);
    const QImage chess = form4()->img01->pixmap().toImage();

    // Cancelled with nothing browsed before: back to the first picture.
    form4()->cmbImage->setCurrentIndex(7);
    emit form4()->cmbImage->activated(7);
    // Cancelling the browse with no file browsed before falls back to index 0 and its picture.
    QCOMPARE(form4()->cmbImage->currentIndex(), 0);
    QVERIFY(form4()->img01->pixmap().toImage() != chess);

    picked = cat;
    form4()->cmbImage->setCurrentIndex(7);
    emit form4()->cmbImage->activated(7);
    QCOMPARE(form4()->cmbImage->currentIndex(), 7);
    const QImage browsed = form4()->img01->pixmap().toImage();

    // Cancelled now: the browsed file stays chosen and shown.
    picked.clear();
    emit form4()->cmbImage->activated(7);
    QCOMPARE(form4()->cmbImage->currentIndex(), 7);
    // Once a file has been browsed, cancelling keeps it chosen and shown, and saving stores its
    // path with the date box's present date.
    QCOMPARE(form4()->img01->pixmap().toImage(), browsed);
    form4()->editName->setText(QStringLiteral("Tom"));
    form4()->btnAdd->click();
    QCOMPARE(w_->Read("dat/Birthday.cw"), "2026\t3\t14\t" + QFile::encodeName(cat) + "\tTom\r\n");
}

void EditorsTest::unreadablePictureKeepsTheLastChoice()
{
    start();
    // The Numbered language turns messages into entry numbers, so the refusal below reads as entry
    // 196 followed by the file name.
    w_->mainWindow->Language = Numbered();
    QTemporaryDir folder;
    const QString broken = folder.filePath(QStringLiteral("broken.jpg"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A .jpg file whose content is not a readable picture.
    file.write("\xff\xd8\xff\xe0 not really a picture");
    file.close();
    const QString cat = ItemWindows::ProgramFolder() + QStringLiteral("pic/Cat.jpg");
    QString picked = broken;
    form4()->RunOpenPictureDialog = [&] { return picked; };
    form4()->show();
    form4()->cmbImage->setCurrentIndex(3);
    emit form4()->cmbImage->activated(3);
    const QImage chess = form4()->img01->pixmap().toImage();

    // Refused: the shipped picture stays chosen and shown, and the user is told.
    form4()->cmbImage->setCurrentIndex(7);
    emit form4()->cmbImage->activated(7);
    // A refused file leaves the previous shipped choice, index 3, selected and shown.
    QCOMPARE(form4()->cmbImage->currentIndex(), 3);
    QCOMPARE(form4()->img01->pixmap().toImage(), chess);
    QCOMPARE(answers()->Shown, QStringList{QStringLiteral("e196 broken.jpg")});

    // Over a browsed picture: that one stays, and is what gets stored.
    picked = cat;
    emit form4()->cmbImage->activated(7);
    const QImage browsed = form4()->img01->pixmap().toImage();
    picked = broken;
    emit form4()->cmbImage->activated(7);
    // A second refusal over the browsed cat picture keeps that picture, index 7 and
    // OpenPictureDialogFileName, and cat is what is stored.
    QCOMPARE(answers()->Shown.size(), 2);
    QCOMPARE(form4()->cmbImage->currentIndex(), 7);
    QCOMPARE(form4()->img01->pixmap().toImage(), browsed);
    QCOMPARE(form4()->OpenPictureDialogFileName, cat);
    form4()->editName->setText(QStringLiteral("Tom"));
    form4()->btnAdd->click();
    QCOMPARE(w_->Read("dat/Birthday.cw"), "2026\t3\t14\t" + QFile::encodeName(cat) + "\tTom\r\n");
}

void EditorsTest::secondEnterWhileSlidingOutStoresNothing_data()
{
    QTest::addColumn<bool>("daily");
    QTest::addColumn<bool>("editing");
    QTest::newRow("remind, add") << false << false;
    QTest::newRow("remind, edit") << false << true;
    QTest::newRow("daily, add") << true << false;
    QTest::newRow("daily, edit") << true << true;
}

void EditorsTest::secondEnterWhileSlidingOutStoresNothing()
{
    QFETCH(bool, daily);
    QFETCH(bool, editing);
    const QString file = daily ? QStringLiteral("dat/Everyday.cw") : QStringLiteral("dat/Remind.cw");
    if (editing)
        w_->Write(file, daily ? "1\t1\t1\t1\t1\t1\t1\t8\t30\t\tGym\r\n" : "2026\t3\t20\t7\t0\t\tDentist\t\r\n");
    start();
    // Animation is turned on after start, so the editor slides and its timers can be ticked by
    // hand.
    w_->mainWindow->Settings.UseAnimation = true;
    EditorWindow* editor = daily ? static_cast<EditorWindow*>(form3()) : form2();
    QLineEdit* title = daily ? form3()->editTitle : form2()->editTitle;
    auto* frame = editor->findChild<DialogFrame*>();
    const auto slideIn = [&] {
        while (frame->tmrShow->isActive())
            frame->tmrShowTimer();
    };
    const auto slideOut = [&] {
        // The 10000-tick cap keeps a slide-out that never ends from hanging the test.
        for (int tick = 0; frame->tmrClose->isActive() && tick < 10000; ++tick)
            frame->tmrCloseTimer();
    };
    // Counts stored lines by their line ends, so a duplicate save shows up as an extra line.
    const auto lines = [&] { return w_->Read(file).count('\n'); };
    // In edit mode the item at index 0 is replaced, so both modes should end with exactly one
    // line.
    if (editing)
        (daily ? w_->mainWindow->Store->EditEverydayIndex : w_->mainWindow->Store->EditRemindIndex) = 0;
    editor->show();
    slideIn();
    if (!daily)
        form2()->DateTimePicker01->setDate(QDate(2026, 3, 20));
    title->setText(QStringLiteral("Once"));
    // The first Return saves and starts the slide-out; the second Return and the click on Add
    // during the slide must do nothing.
    QTest::keyClick(title, Qt::Key_Return);
    QVERIFY(frame->tmrClose->isActive());
    QTest::keyClick(title, Qt::Key_Return);
    editor->btnAdd->click();
    slideOut();
    QVERIFY(!editor->isVisible());
    QCOMPARE(lines(), 1);
    QCOMPARE(w_->Read(file).count("Once"), 1);
    // Not even checked again: a clash with itself would be reported.
    QVERIFY(answers()->Shown.isEmpty());

    // Shown again, it takes the next save.
    editor->show();
    slideIn();
    // A new date keeps the second reminder from clashing with the first; a daily item has no date
    // and is added beside the first.
    if (!daily)
        form2()->DateTimePicker01->setDate(QDate(2026, 3, 21));
    title->setText(QStringLiteral("Next"));
    QTest::keyClick(title, Qt::Key_Return);
    slideOut();
    QCOMPARE(lines(), 2);
}

void EditorsTest::restoringAMinimisedEditorKeepsWhatWasTyped()
{
    w_->Write("dat/Remind.cw", "2026\t3\t20\t7\t0\t\tDentist\t\r\n");
    start();
    // Edit mode for item 0, so the caption checked after restoring is the edit caption.
    w_->mainWindow->Store->EditRemindIndex = 0;
    form2()->show();
    form2()->editTitle->setText(QStringLiteral("Dentist at ten"));
    form2()->memoDetails->setPlainText(QStringLiteral("bring the card"));
    Type(form2()->cmbHours, QStringLiteral("10"));
    // The user moved it away from its corner.
    const QPoint moved = form2()->pos() - QPoint(40, 30);
    form2()->move(moved);

    // Minimising and restoring must not re-run the showing setup: typed fields, the moved position
    // and the edit caption all stay.
    form2()->setWindowState(Qt::WindowMinimized);
    form2()->setWindowState(Qt::WindowNoState);

    QVERIFY(form2()->isVisible());
    QCOMPARE(form2()->editTitle->text(), QStringLiteral("Dentist at ten"));
    QCOMPARE(form2()->memoDetails->toPlainText(), QStringLiteral("bring the card"));
    QCOMPARE(form2()->cmbHours->currentText(), QStringLiteral("10"));
    QCOMPARE(form2()->pos(), moved);
    QCOMPARE(form2()->windowTitle(), Entry(102));
    form2()->btnAdd->click();
    // The edited item replaces the original in place, with the typed hour 10 and details.
    QCOMPARE(w_->Read("dat/Remind.cw"), QByteArray("2026\t3\t20\t10\t0\t\tDentist at ten\tbring the card\r\n"));
}

void EditorsTest::everyLabelShowsTextAsWritten()
{
    w_->Write("dat/Remind.cw", "2026\t3\t20\t7\t0\t\t<b>Pay</b> rent\tTom &amp; Jerry\r\n");
    start();
    // Language texts are file text too.
    LanguageTable table = Numbered();
    table.SetEntry(104, "<i>Title</i>");
    w_->mainWindow->Language = table;
    w_->mainWindow->LanguageWindows.Apply(table);
    const QList<QWidget*> windows = {
        form2(), form3(), form4(),
        w_->Get<QWidget>(WindowId::RemindList), w_->Get<QWidget>(WindowId::EverydayList),
        w_->Get<QWidget>(WindowId::BirthdayList), w_->Get<QWidget>(WindowId::InformationBox),
        w_->Get<QWidget>(WindowId::QuitQuestion),
    };
    for (QWidget* window : windows) {
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            // Labels showing pictures are skipped; every other label in each window must use plain
            // text so markup shows as written.
            if (label->pixmap().isNull())
                QVERIFY2(label->textFormat() == Qt::PlainText,
                         qPrintable(window->objectName() + QLatin1Char('.') + label->objectName()));
        }
    }
    QCOMPARE(form2()->lblTitle->text(), QStringLiteral("<i>Title</i>"));
    // The Information box quotes what it is given as it is.
    answers()->WhileShowing = [&] {
        QCOMPARE(w_->Get<InformationBox>(WindowId::InformationBox)->lblInfo->textFormat(), Qt::PlainText);
    };
    w_->mainWindow->ShowInformation(QStringLiteral("<b>Pay</b> rent &amp;"), false);
    QCOMPARE(answers()->Shown, QStringList{QStringLiteral("<b>Pay</b> rent &amp;")});
}

QTEST_MAIN(EditorsTest)
#include "tst_editors.moc"
