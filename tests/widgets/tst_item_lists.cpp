/*
 * Tests the remind, daily and birthday list windows from an ItemWindows fixture. Each test writes
 * its data files and then calls start(), which starts the fixture and hooks an InformationAnswers
 * onto the information box. The answers object records the questions shown and supplies the
 * replies. The helpers read grid cells through the view's model. The tests then drive clicks, the
 * fake clock and the check timer, and compare the rows, the selection, the rewritten file and the
 * audio calls.
 */
#include "app/tray_commands.h"
#include "editors/ui/birthday_editor.h"
#include "editors/ui/birthday_list.h"
#include "editors/ui/everyday_editor.h"
#include "editors/ui/everyday_list.h"
#include "editors/ui/remind_editor.h"
#include "editors/ui/remind_list.h"
#include "item_windows_fixture.h"
#include "scheduler/ui/remind_alert.h"
#include "settings/language_captions.h"
#include "ui/gradient_background.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

// The item lists in their main window: the grid filled through its model,
// the filter, and Add, Edit and Delete acting on the item the user chose
// even while the check timer removes reminders that fall due.
class ItemListsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void remindListFillsThroughTheModel();
    void chosenDateListsThatDayOrSaysThereIsNothing();
    void restoringAMinimisedListKeepsItsPlace();
    void rowButtonsNeedRowsAndARowStaysSelected();
    void gridShowsTwelveRowsAndScrollsFromThirteen_data();
    void gridShowsTwelveRowsAndScrollsFromThirteen();
    void deleteAsksAndRemovesTheSelectedItem();
    void reminderFallingDueDuringTheQuestionIsNotTheOneDeleted();
    void checkTimerRemovingAReminderRefillsTheList();
    void doubleClickEditsTheRowsItem();
    void menuOpensTheListOnAllItems();
    void dailyListShowsDaysAndPlaysTheRowsSound();
    void birthdayListShowsHolidaysAndFiltersByDay();
    void everyWindowTakesItsTextsAndColours();

private:
    // These accessors cast the fixture's windows to their list types; they are usable only while
    // w_ exists, between init and cleanup.
    RemindList* form5() const { return static_cast<RemindList*>(w_->Get<RemindList>(WindowId::RemindList)); }
    EverydayList* form6() const { return static_cast<EverydayList*>(w_->Get<EverydayList>(WindowId::EverydayList)); }
    BirthdayList* form7() const { return static_cast<BirthdayList*>(w_->Get<BirthdayList>(WindowId::BirthdayList)); }
    // Tests call this only after writing their data files, so the lists show that data.
    void start();

    // The fixture: windows, data files, fake clock, fake audio and the main window.
    std::unique_ptr<ItemWindows> w_;
    // Built from the InformationBox that w_ owns.
    std::unique_ptr<InformationAnswers> answers_;
};

namespace {

// Builds one Remind.cw line with the year fixed at 2026, for example RemindLine(3, 14, 9, 30,
// "Dentist") gives "2026\t3\t14\t9\t30\t\tDentist\t\r\n", where the empty field is the sound path.
QByteArray RemindLine(int month, int day, int hour, int minute, const QByteArray& title, const QByteArray& sound = {})
{
    return "2026\t" + QByteArray::number(month) + '\t' + QByteArray::number(day) + '\t' + QByteArray::number(hour)
         + '\t' + QByteArray::number(minute) + '\t' + sound + '\t' + title + "\t\r\n";
}

QString Entry(int entry)
{
    // Gives the built-in English text of a language entry, so the tests compare against it rather
    // than hard-coded words.
    return QString::fromStdString(LanguageTable::BuiltInEnglish().Entry(entry));
}

QStringList Row(const ItemListWindow* list, int row)
{
    QStringList cells;
    const QAbstractItemModel* model = list->StringGrid01->model();
    // Reads each cell as display text through the model, so the result matches what the grid
    // shows.
    for (int column = 0; column < model->columnCount(); ++column)
        cells << model->index(row, column).data().toString();
    return cells;
}

void Select(ItemListWindow* list, int row)
{
    // Selects the whole row through the view, as a user click would.
    list->StringGrid01->selectRow(row);
}

// The titles the remind list shows, top to bottom.
QStringList Titles(const ItemListWindow* list)
{
    QStringList titles;
    for (int row = 0; row < list->StringGrid01->model()->rowCount(); ++row)
        titles << Row(list, row).at(2);
    return titles;
}

} // namespace

void ItemListsTest::init()
{
    // A new fixture for each test, so no files or windows carry over.
    w_ = std::make_unique<ItemWindows>();
}

void ItemListsTest::start()
{
    w_->Start();
    // This must follow Start so that the information box it wraps already exists.
    answers_ = std::make_unique<InformationAnswers>(w_->Get<InformationBox>(WindowId::InformationBox));
}

void ItemListsTest::cleanup()
{
    // Released before w_ because it wraps a window that w_ owns.
    answers_.reset();
    w_.reset();
}

void ItemListsTest::remindListFillsThroughTheModel()
{
    w_->Write("dat/Remind.cw", RemindLine(3, 14, 9, 30, "Dentist", ItemWindows::Shipped("sound/Alert.wav"))
                                   + RemindLine(3, 15, 18, 5, "Call") + "2027\t1\t1\t0\t0\t/home/u/My song.mp3\tNew year\t\r\n");
    start();
    form5()->show();
    QCOMPARE(form5()->StringGrid01->model(), form5()->Model());
    QCOMPARE(form5()->Model()->rowCount(), 3);
    // The date shows as dd.MM.yyyy, then two spaces and the weekday in brackets; the time is
    // zero-padded.
    QCOMPARE(Row(form5(), 0), (QStringList{"14.03.2026  (Sa)", "09:30", "Dentist", "Alert"}));
    QCOMPARE(Row(form5(), 1), (QStringList{"15.03.2026  (Su)", "18:05", "Call", ""}));
    QCOMPARE(Row(form5(), 2), (QStringList{"01.01.2027  (Fr)", "00:00", "New year", "My song"}));
    QStringList headings;
    for (int column = 0; column < 4; ++column)
        headings << form5()->StringGrid02->horizontalHeaderItem(column)->text();
    QCOMPARE(headings, (QStringList{Entry(15), Entry(10), Entry(104), Entry(47)}));
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(form5()->StringGrid01->columnWidth(column), RemindColumns[column].Width);
        QCOMPARE(form5()->StringGrid02->columnWidth(column), RemindColumns[column].Width);
    }
    QCOMPARE(form5()->StringGrid01->height(), ItemGridHeight(3));
    QVERIFY(form5()->lblNoItems->isHidden());
    // After filling, the first row is selected.
    QCOMPARE(form5()->SelectedRow(), 0);
}

void ItemListsTest::chosenDateListsThatDayOrSaysThereIsNothing()
{
    w_->Write("dat/Remind.cw", RemindLine(3, 15, 8, 0, "a") + RemindLine(3, 16, 8, 0, "b") + RemindLine(3, 16, 9, 0, "c"));
    start();
    form5()->show();
    QVERIFY(!form5()->DateTimePicker01->isEnabled());
    // A click on the label beside the chosen-date option checks that option and enables the
    // picker.
    QTest::mouseClick(form5()->lblChosenDate, Qt::LeftButton);
    QVERIFY(form5()->rbtnCurrent->isChecked());
    QVERIFY(form5()->DateTimePicker01->isEnabled());
    // Today (14 March) holds nothing.
    QVERIFY(form5()->StringGrid01->isHidden());
    QVERIFY(form5()->StringGrid02->isHidden());
    QVERIFY(!form5()->lblNoItems->isHidden());
    QCOMPARE(form5()->lblNoItems->text(), Entry(122));

    // Changing the date refilters at once: only the two 16 March items remain.
    form5()->DateTimePicker01->setDate(QDate(2026, 3, 16));
    QCOMPARE(Titles(form5()), (QStringList{"b", "c"}));
    QVERIFY(form5()->lblNoItems->isHidden());

    QTest::mouseClick(form5()->lblAllItems, Qt::LeftButton);
    QVERIFY(!form5()->DateTimePicker01->isEnabled());
    QCOMPARE(Titles(form5()), (QStringList{"a", "b", "c"}));
}

void ItemListsTest::rowButtonsNeedRowsAndARowStaysSelected()
{
    w_->Write("dat/Remind.cw", RemindLine(3, 16, 8, 0, "b") + RemindLine(3, 16, 9, 0, "c"));
    start();
    form5()->show();
    // A null button counts as disabled, so a missing btnPlay fails the comparison instead of
    // crashing.
    const auto rowButtonsEnabled = [this] {
        QList<bool> enabled;
        for (QPushButton* button : {form5()->btnEdit, form5()->btnDelete, form5()->btnPlay})
            enabled << (button && button->isEnabled());
        return enabled;
    };
    QVERIFY(form5()->btnPlay && form5()->btnPlay->isFlat() && form5()->btnStop->isFlat());
    QCOMPARE(rowButtonsEnabled(), (QList<bool>{true, true, true}));
    QTest::mouseClick(form5()->lblChosenDate, Qt::LeftButton); // today holds nothing
    QCOMPARE(rowButtonsEnabled(), (QList<bool>{false, false, false}));
    // Stop stays usable even with no rows.
    QVERIFY(form5()->btnStop->isEnabled());

    form5()->DateTimePicker01->setDate(QDate(2026, 3, 16));
    QCOMPARE(rowButtonsEnabled(), (QList<bool>{true, true, true}));
    // A Ctrl+click on the selected row would clear the selection.
    Select(form5(), 1);
    QTableView* grid = form5()->StringGrid01;
    const QPoint cell = grid->visualRect(grid->model()->index(1, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, cell);
    QCOMPARE(form5()->SelectedRow(), 1);
}

void ItemListsTest::restoringAMinimisedListKeepsItsPlace()
{
    w_->Write("dat/Remind.cw", RemindLine(3, 15, 8, 0, "a") + RemindLine(3, 16, 8, 0, "b") + RemindLine(3, 16, 9, 0, "c"));
    start();
    form5()->show();
    Select(form5(), 2);
    // The list is moved 25 left and 15 up, so the check shows that restoring does not put it back
    // at its first place.
    const QPoint moved = form5()->pos() - QPoint(25, 15);
    form5()->move(moved);

    form5()->setWindowState(Qt::WindowMinimized);
    form5()->setWindowState(Qt::WindowNoState);

    QVERIFY(form5()->isVisible());
    QCOMPARE(form5()->SelectedRow(), 2);
    QCOMPARE(form5()->pos(), moved);
}

void ItemListsTest::gridShowsTwelveRowsAndScrollsFromThirteen_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("scrolls");
    // The grid height grows with the rows up to 13 (255 for 12, 276 for 13) and then stays at 276;
    // with 20 rows the vertical scroll bar gets a range.
    QTest::newRow("12") << 12 << 255 << false;
    QTest::newRow("13") << 13 << 276 << false;
    QTest::newRow("20") << 20 << 276 << true;
}

void ItemListsTest::gridShowsTwelveRowsAndScrollsFromThirteen()
{
    QFETCH(int, items);
    QFETCH(int, height);
    QFETCH(bool, scrolls);
    QByteArray file;
    for (int i = 0; i < items; ++i)
        file += RemindLine(4, 1 + i, 10, 0, "r" + QByteArray::number(i));
    w_->Write("dat/Remind.cw", file);
    start();
    form5()->show();
    QTableView* grid = form5()->StringGrid01;
    // Forces the row layout so that the heights and the scroll range are current before they are
    // read.
    grid->doItemsLayout();
    QCOMPARE(grid->height(), height);
    QCOMPARE(grid->verticalScrollBar()->maximum() > 0, scrolls);
    const int shown = std::min(items, GridVisibleRows);
    // The last row that should be visible must fit wholly inside the viewport, not be cut off at
    // the bottom.
    QVERIFY(grid->rowViewportPosition(shown - 1) + grid->rowHeight(shown - 1) <= grid->viewport()->height());
}

void ItemListsTest::deleteAsksAndRemovesTheSelectedItem()
{
    w_->Write("dat/Remind.cw", RemindLine(3, 15, 8, 0, "a") + RemindLine(3, 16, 8, 0, "b") + RemindLine(3, 17, 8, 0, "c"));
    start();
    form5()->show();
    Select(form5(), 2);
    // Only the first question gets "no"; the later deletes go ahead, as the rows they remove show.
    answers_->Answers = {false};
    form5()->btnDelete->click();
    QCOMPARE(answers_->Shown, QStringList{Entry(DeleteQuestionEntry)});
    QCOMPARE(Titles(form5()), (QStringList{"a", "b", "c"}));

    // The last row: the new last row is selected.
    form5()->btnDelete->click();
    QCOMPARE(Titles(form5()), (QStringList{"a", "b"}));
    QCOMPARE(form5()->SelectedRow(), 1);
    // The file is rewritten without the deleted line, in the same line format.
    QCOMPARE(w_->Read("dat/Remind.cw"), RemindLine(3, 15, 8, 0, "a") + RemindLine(3, 16, 8, 0, "b"));

    // The first row: row 0 stays selected.
    Select(form5(), 0);
    form5()->btnDelete->click();
    QCOMPARE(Titles(form5()), QStringList{"b"});
    QCOMPARE(form5()->SelectedRow(), 0);

    // The only one: the text for an empty list instead of the grids.
    form5()->btnDelete->click();
    QVERIFY(form5()->StringGrid01->isHidden());
    QVERIFY(form5()->StringGrid02->isHidden());
    QCOMPARE(form5()->lblNoItems->text(), Entry(121));
    QCOMPARE(w_->Read("dat/Remind.cw"), QByteArray());
    // Nothing left to act on.
    form5()->btnDelete->click();
    // Four questions were asked, for the refused delete and the three removals; the click on the
    // empty list asked nothing.
    QCOMPARE(answers_->Shown.size(), 4);
}

// The first reminder falls due while the delete question for the last one is
// open: the check timer removes it and the rows move up by one.
void ItemListsTest::reminderFallingDueDuringTheQuestionIsNotTheOneDeleted()
{
    w_->Write("dat/Remind.cw", RemindLine(3, 14, 9, 5, "falls due") + RemindLine(3, 15, 8, 0, "kept")
                                   + RemindLine(3, 16, 8, 0, "chosen"));
    start();
    form5()->show();
    Select(form5(), 2);
    // While the question is open, this moves the fake clock on six seconds and ticks the check
    // timer, which makes the 09:05 reminder fall due.
    answers_->WhileShowing = [this] {
        w_->clock.AdvanceSeconds(6);
        w_->mainWindow->CheckTimerTick();
    };
    form5()->btnDelete->click();

    // One alert was raised, and both the due reminder and the chosen one are gone. Deleting row 2
    // by index after the shift would have missed "chosen", so the delete follows the item.
    QCOMPARE(w_->mainWindow->findChildren<RemindAlert*>().size(), 1);
    QCOMPARE(w_->Read("dat/Remind.cw"), RemindLine(3, 15, 8, 0, "kept"));
    QCOMPARE(Titles(form5()), QStringList{"kept"});
}

void ItemListsTest::checkTimerRemovingAReminderRefillsTheList()
{
    w_->Write("dat/Remind.cw", RemindLine(3, 14, 9, 5, "falls due") + RemindLine(3, 15, 8, 0, "x")
                                   + RemindLine(3, 16, 8, 0, "y"));
    start();
    form5()->show();
    Select(form5(), 2);
    // The same fall-due step without a question open; the list must refill by itself.
    w_->clock.AdvanceSeconds(6);
    w_->mainWindow->CheckTimerTick();

    QCOMPARE(Titles(form5()), (QStringList{"x", "y"}));
    QCOMPARE(form5()->StringGrid01->height(), ItemGridHeight(2));
    // The selection follows item "y" from row 2 up to row 1.
    QCOMPARE(form5()->SelectedRow(), 1); // still "y"

    // The alert's Ok refills again; the list stays as it is.
    w_->mainWindow->findChildren<RemindAlert*>().front()->btnOk->click();
    QCOMPARE(Titles(form5()), (QStringList{"x", "y"}));
}

void ItemListsTest::doubleClickEditsTheRowsItem()
{
    w_->Write("dat/Remind.cw", RemindLine(3, 20, 10, 0, "a") + RemindLine(3, 21, 10, 0, "b"));
    start();
    form5()->show();
    // WhenShown runs the lambda when the editor appears; it moves the item to 22 March and saves
    // it with Add.
    auto* form2 = static_cast<RemindEditor*>(w_->Get<RemindEditor>(WindowId::RemindEditor));
    QString edited;
    WhenShown(form2, [&] {
        edited = form2->editTitle->text();
        form2->DateTimePicker01->setDate(QDate(2026, 3, 22));
        form2->btnAdd->click();
    });
    QTableView* grid = form5()->StringGrid01;
    const QPoint cell = grid->visualRect(form5()->Model()->index(0, 2)).center();
    // The single click selects the row first; the double-click then opens the editor on that row's
    // item.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);

    QCOMPARE(edited, QStringLiteral("a"));
    // "a" now falls on 22 March, after "b" on 21 March, so it moves down.
    QCOMPARE(Titles(form5()), (QStringList{"b", "a"}));
    QCOMPARE(form5()->SelectedRow(), 1); // the edited item, at its new place
    // The edit index is cleared once the edit is saved.
    QCOMPARE(w_->mainWindow->Store->EditRemindIndex, -1);
}

void ItemListsTest::menuOpensTheListOnAllItems()
{
    // Birthday line fields: year, month, day, picture path, name.
    w_->Write("dat/Birthday.cw", "1975\t2\t14\t\tAnna\r\n");
    start();
    // The list is left in chosen-date mode on a day with no birthdays; the tray command must
    // reopen it on all items.
    form7()->rbtnCurrent->setChecked(true);
    form7()->DateTimePicker01->setDate(QDate(2026, 6, 1));
    bool all = false, pickerOff = false;
    int rows = -1;
    WhenShown(form7(), [&] {
        all = form7()->rbtnAll->isChecked();
        pickerOff = !form7()->DateTimePicker01->isEnabled();
        rows = form7()->Model()->rowCount();
        form7()->btnOk->click();
    });
    w_->mainWindow->RunCommand(TrayCommand::ShowBirthday);
    QVERIFY(all);
    QVERIFY(pickerOff);
    QCOMPARE(rows, 1);
    QVERIFY(!form7()->isVisible());
}

void ItemListsTest::dailyListShowsDaysAndPlaysTheRowsSound()
{
    const QByteArray bell = ItemWindows::Shipped("sound/Bell.wav");
    // Daily line fields: seven day flags, hour, minute, sound path, title; each set flag shows as
    // "+" in its day column.
    w_->Write("dat/Everyday.cw", "1\t0\t0\t1\t0\t0\t0\t7\t30\t" + bell + "\tGym\r\n0\t1\t1\t1\t1\t1\t0\t8\t0\t\tTea\r\n");
    start();
    form6()->show();
    QCOMPARE(Row(form6(), 0), (QStringList{"07:30", "Gym", "+", "", "", "+", "", "", "", "Bell"}));
    // Day columns are 22 wide.
    QCOMPARE(form6()->StringGrid01->columnWidth(2), 22);

    Select(form6(), 1);
    form6()->btnPlay->click();
    // The second row has no sound, so Play makes no audio call at all.
    QVERIFY(w_->Audio->Calls.empty()); // no sound in that row
    Select(form6(), 0);
    form6()->btnPlay->click();
    QCOMPARE(w_->Audio->Opened, bell.toStdString());
    QVERIFY(w_->Audio->Playing);
    // Ok stops the playing sound and hides the list.
    form6()->btnOk->click();
    QVERIFY(!w_->Audio->Playing);
    QVERIFY(!form6()->isVisible());
}

void ItemListsTest::birthdayListShowsHolidaysAndFiltersByDay()
{
    w_->Write("dat/Birthday.cw", "1975\t2\t14\t/home/a/Anna.JPEG\tAnna\r\n9999\t2\t14\t"
                                     + ItemWindows::Shipped("pic/Heart.jpg") + "\tValentine\r\n1980\t3\t1\t\tCarl\r\n");
    start();
    form7()->show();
    QCOMPARE(Row(form7(), 0), (QStringList{"14.02  (Sa)", "1975", "Anna", "Anna"}));
    QCOMPARE(Row(form7(), 1), (QStringList{"14.02  (Sa)", Entry(57), "Valentine", "Heart"}));
    // The picker shows only day and month, and the filter matches on those alone.
    QCOMPARE(form7()->DateTimePicker01->displayFormat(), QStringLiteral("dd.MM"));
    form7()->rbtnCurrent->setChecked(true);
    form7()->DateTimePicker01->setDate(QDate(2031, 2, 14)); // the year does not count
    QCOMPARE(form7()->Model()->rowCount(), 2);
    form7()->DateTimePicker01->setDate(QDate(2026, 2, 15));
    QCOMPARE(form7()->lblNoItems->text(), Entry(122));
}

namespace {

// Picks the visible text by widget kind; the fallback string makes a failed comparison readable.
QString CaptionOf(QObject* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    return QStringLiteral("(no caption)");
}

template <class Form>
void CheckBindings(QWidget* window)
{
    // Title bindings must appear in the window title, Caption bindings as the control's text, and
    // Framed bindings padded by one space on each side, so entry 15 gives " e15 ". The remaining
    // bindings must be combo boxes with one item per entry.
    for (const LanguageBinding& b : Form::LanguageBindings()) {
        const QString e = QStringLiteral("e%1").arg(b.Entry);
        if (b.How == LanguageBinding::Title) {
            QCOMPARE(window->windowTitle(), e);
            continue;
        }
        QObject* control = window->findChild<QObject*>(QLatin1String(b.Control));
        QVERIFY2(control, b.Control);
        if (b.How == LanguageBinding::Caption)
            QCOMPARE(CaptionOf(control), e);
        else if (b.How == LanguageBinding::Framed)
            QCOMPARE(CaptionOf(control), QLatin1Char(' ') + e + QLatin1Char(' '));
        else {
            auto* combo = qobject_cast<QComboBox*>(control);
            QVERIFY2(combo, b.Control);
            QCOMPARE(combo->count(), int(b.Entries.size()));
            // Only item 1 is compared, which assumes that each combo binding has at least two
            // entries.
            QCOMPARE(combo->itemText(1), QStringLiteral("e%1").arg(b.Entries[1]));
        }
    }
    // Colour bindings are checked only for existence; Background bindings must name a
    // GradientBackground.
    for (const ColorBinding& b : Form::ColorBindings()) {
        if (b.How == ColorBinding::Background)
            QVERIFY2(window->findChild<GradientBackground*>(QLatin1String(b.Control)), b.Control);
        else
            QVERIFY2(window->findChild<QWidget*>(QLatin1String(b.Control)), b.Control);
    }
}

} // namespace

// Every control the language and colour tables name exists, and a language
// reaches each window, made before the change or after it.
void ItemListsTest::everyWindowTakesItsTextsAndColours()
{
    start();
    LanguageTable numbered;
    // Each entry i becomes "e" followed by i, so every expected text is known in advance.
    for (int i = 0; i < LanguageEntryCount; ++i)
        numbered.SetEntry(i, "e" + std::to_string(i));
    auto* sound = w_->Get<RemindEditor>(WindowId::RemindEditor)->findChild<QComboBox*>(QStringLiteral("cmbSound"));
    // Index 1 is chosen before the change and must survive the refill of the combo's items.
    sound->setCurrentIndex(1);
    // The remind editor is made already; the other windows are made after
    // the change and must show it too.
    w_->mainWindow->Language = numbered;
    w_->mainWindow->LanguageWindows.Apply(numbered);
    // The change must not reset the remind editor's chosen sound.
    QCOMPARE(sound->currentIndex(), 1);

    CheckBindings<RemindEditor>(w_->Get<RemindEditor>(WindowId::RemindEditor));
    CheckBindings<EverydayEditor>(w_->Get<EverydayEditor>(WindowId::EverydayEditor));
    CheckBindings<BirthdayEditor>(w_->Get<BirthdayEditor>(WindowId::BirthdayEditor));
    CheckBindings<RemindList>(w_->Get<RemindList>(WindowId::RemindList));
    CheckBindings<EverydayList>(w_->Get<EverydayList>(WindowId::EverydayList));
    CheckBindings<BirthdayList>(w_->Get<BirthdayList>(WindowId::BirthdayList));

    // Alert windows take the colours the other windows show.
    const SchemeColors navy = ColorsOfIndices({4, 11, 15});
    // After a scheme is applied, AlertWindowColors must return exactly those colours.
    w_->mainWindow->ApplyColorScheme(navy);
    QCOMPARE(w_->mainWindow->AlertWindowColors(), navy);
}

QTEST_MAIN(ItemListsTest)
#include "tst_item_lists.moc"
