// The wallpaper changer window and the main window's wallpaper timer, with a
// fake in place of the desktop.
#include "item_windows_fixture.h"
#include "platform/fake_desktop_wallpaper.h"
#include "tools/ui/wallpaper_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QThreadPool>

// Each test gets a new set of windows in init; start then writes the list file, starts the program
// and replaces its desktop wallpaper object with a fake.
class WallpaperWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void timerSetsTheNextEntryAndStartsOver();
    void timerFailureIsToldOnceWithoutAModalBox();
    void aSlowDesktopHoldsUpNothingAndMissesNoPicture();
    void theProgramMayEndWhileAPictureIsBeingSet();
    void okStoresTheIntervalAndStartsTheTimer();
    void okWithAnEmptyListSwitchesTheChangerOff();
    void styleIsLiveUntilCancel();
    void addDeleteAndClearKeepTheListAndFile();
    void setThisWallpaperReportsAFailure();

private:
    WallpaperWindow* window() const { return w_->Get<WallpaperWindow>(WindowId::Wallpaper); }
    MainWindow& main() const { return *w_->mainWindow; }
    // Pictures that exist in the temporary HOME.
    QString Picture(const QString& name);
    void start(const QStringList& list);
    // One tick of the wallpaper timer, waited for until its result is told.
    void tick();
    QStringList ListFile() const;

    std::unique_ptr<ItemWindows> w_;
    // Reset before w_ in cleanup, so it never outlives the information box it was given.
    std::unique_ptr<InformationAnswers> answers_;
    // Points into the object moved into main().Wallpaper, so it is valid only while the main
    // window lives.
    FakeDesktopWallpaper* desktop_ = nullptr;
    // One QTemporaryDir for the single test object, so every test writes its pictures into the
    // same folder.
    QTemporaryDir pictures_;
};

void WallpaperWindowTest::init()
{
    w_ = std::make_unique<ItemWindows>();
}

void WallpaperWindowTest::cleanup()
{
    answers_.reset();
    w_.reset();
}

QString WallpaperWindowTest::Picture(const QString& name)
{
    const QString path = pictures_.path() + QLatin1Char('/') + name;
    // A readable 40×30 bitmap, so the wallpaper code finds a real image at each path.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(path, "BMP");
    return path;
}

void WallpaperWindowTest::start(const QStringList& list)
{
    QByteArray file;
    for (const QString& path : list)
        file += path.toUtf8() + "\r\n";
    w_->Write(QStringLiteral("Wallpaper.cw"), file);
    w_->Start();
    main().Settings.UseAnimation = false;
    auto fake = std::make_unique<FakeDesktopWallpaper>();
    desktop_ = fake.get();
    // Swapped in after Start, so the fake catches every later call; desktop_ keeps a pointer to it
    // for the checks.
    main().Wallpaper = std::move(fake);
    answers_ = std::make_unique<InformationAnswers>(w_->Get<InformationBox>(WindowId::InformationBox));
}

void WallpaperWindowTest::tick()
{
    main().WallpaperTimerTick();
    // The picture is set in the background, so the tick returns first; the wait lasts until its
    // result has come back.
    QTRY_VERIFY(!main().WallpaperBusy());
}

QStringList WallpaperWindowTest::ListFile() const
{
    QStringList lines = QString::fromUtf8(w_->Read(QStringLiteral("Wallpaper.cw"))).split(QStringLiteral("\r\n"));
    // A trailing CRLF leaves one empty last element: "a\r\nb\r\n" splits into "a", "b", "".
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void WallpaperWindowTest::timerSetsTheNextEntryAndStartsOver()
{
    const QString a = Picture("a.bmp"), b = Picture("b c.bmp");
    // The middle entry names a file that does not exist.
    start({a, pictures_.path() + "/gone.bmp", b});
    main().Settings.WallpaperStyle = 2;
    main().Settings.WallpaperIndex = 2;
    // The index wraps from 2 back to 0 and a is set; the next tick moves to 1, the missing file,
    // without calling the desktop; the third reaches 2 and sets b.
    tick(); // after the last: the first
    QCOMPARE(main().Settings.WallpaperIndex, 0);
    tick(); // a missing file: passed over, the index still moves
    QCOMPARE(main().Settings.WallpaperIndex, 1);
    tick();
    QCOMPARE(desktop_->Calls.size(), size_t(2));
    QCOMPARE(desktop_->Calls[0], std::make_pair(a, 2));
    QCOMPARE(desktop_->Calls[1], std::make_pair(b, 2));

    // The list shrank below the index: the next tick starts over.
    main().WallpaperList.resize(1);
    // Index 2 with only one entry left makes the next tick start over at 0 and set a.
    main().Settings.WallpaperIndex = 2;
    tick();
    QCOMPARE(main().Settings.WallpaperIndex, 0);
    QCOMPARE(desktop_->Calls.back().first, a);
}

void WallpaperWindowTest::timerFailureIsToldOnceWithoutAModalBox()
{
    start({Picture("a.bmp")});
    desktop_->Answer = {false, QStringLiteral("no way to set it"), {}};
    for (int n = 0; n < 3; ++n)
        tick();
    QCOMPARE(desktop_->Calls.size(), size_t(3));
    int notices = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
            ++notices;
            QVERIFY(!box->isModal());
            QCOMPARE(box->text(), QStringLiteral("no way to set it"));
        }
    QCOMPARE(notices, 1);
    // The failure never goes through the information box.
    QVERIFY(answers_ && !main().Windows().Showing(WindowId::InformationBox));
}

void WallpaperWindowTest::aSlowDesktopHoldsUpNothingAndMissesNoPicture()
{
    const QString a = Picture("a.bmp"), b = Picture("b.bmp");
    start({a, b});
    main().Settings.WallpaperIndex = 1;
    std::mutex slow;
    slow.lock();
    // The fake blocks on this locked mutex, so its call cannot finish until the test unlocks it.
    desktop_->Hold = &slow;
    // The tick returns while the desktop is still busy with the first picture,
    main().WallpaperTimerTick();
    QVERIFY(main().WallpaperBusy());
    // The index has already moved to 0 while the first picture is still being set.
    QCOMPARE(main().Settings.WallpaperIndex, 0);
    // and the ticks meanwhile neither wait nor skip a picture.
    main().WallpaperTimerTick();
    main().WallpaperTimerTick();
    // Ticks while busy neither advance the index nor queue a call.
    QCOMPARE(main().Settings.WallpaperIndex, 0);
    slow.unlock();
    QTRY_VERIFY(!main().WallpaperBusy());
    tick();
    // After the wait, the next tick sets b, so the calls are a then b, both with style 0.
    QCOMPARE(desktop_->Calls, (std::vector<std::pair<QString, int>>{{a, 0}, {b, 0}}));
}

void WallpaperWindowTest::theProgramMayEndWhileAPictureIsBeingSet()
{
    start({Picture("a.bmp")});
    std::mutex slow;
    slow.lock();
    desktop_->Hold = &slow;
    desktop_->Answer = {false, QStringLiteral("no way to set it"), {}};
    main().WallpaperTimerTick();
    answers_.reset();
    // Both are destroyed while the desktop call is still blocked.
    w_.reset();
    // The desktop answers after the main window is gone: nothing is told.
    slow.unlock();
    // Waits up to 10 s for the background call to finish, then runs its queued result.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QCoreApplication::processEvents();
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QMessageBox*>(widget));
}

void WallpaperWindowTest::okStoresTheIntervalAndStartsTheTimer()
{
    start({Picture("a.bmp")});
    window()->show();
    QVERIFY(!window()->chBoxChangeWallpaper->isChecked());
    // Choosing a time checks the box.
    window()->cmbHours->activated(0);
    QVERIFY(window()->chBoxChangeWallpaper->isChecked());
    window()->cmbMinutes->setCurrentIndex(0);
    window()->cmbSeconds->setCurrentIndex(0);
    // All three boxes at index 0 give 5 s, the 05 read back below, and a 5000 ms timer.
    window()->btnOk->click();
    QVERIFY(!window()->isVisible());
    QVERIFY(main().Settings.WallpaperChangerOn);
    QCOMPARE(main().Settings.WallpaperSeconds, 5);
    QVERIFY(main().wallpaperTimer->isActive());
    QCOMPARE(main().wallpaperTimer->interval(), 5000);
    QCOMPARE(ListFile().size(), 1);

    // Shown again: the boxes read what is stored; 1 h 15 min 30 s.
    window()->show();
    QCOMPARE(window()->cmbSeconds->currentText(), QStringLiteral("05"));
    window()->cmbHours->setCurrentIndex(1);
    window()->cmbMinutes->setCurrentIndex(11);
    window()->cmbSeconds->setCurrentIndex(6);
    window()->btnOk->click();
    QCOMPARE(main().Settings.WallpaperMinutes, 15);
    // 1 h 15 min 30 s is 3600 + 900 + 30 = 4530 s, so the interval is 4,530,000 ms.
    QCOMPARE(main().wallpaperTimer->interval(), (3600 + 15 * 60 + 30) * 1000);
}

void WallpaperWindowTest::okWithAnEmptyListSwitchesTheChangerOff()
{
    start({});
    main().Settings.WallpaperChangerOn = true;
    main().Settings.WallpaperMinutes = 1;
    window()->show();
    QVERIFY(window()->lblNoItems->isVisible());
    QVERIFY(!window()->StringGrid01->isVisible());
    QVERIFY(window()->chBoxChangeWallpaper->isChecked());
    // With no pictures, OK turns the changer off and stops the timer even though the box was
    // checked.
    window()->btnOk->click();
    QVERIFY(!main().Settings.WallpaperChangerOn);
    QVERIFY(!main().wallpaperTimer->isActive());
}

void WallpaperWindowTest::styleIsLiveUntilCancel()
{
    const QString a = Picture("a.bmp");
    start({a});
    window()->show();
    window()->chBoxStyle->setCurrentIndex(1);
    // activated writes the style into the settings at once, so Set Wallpaper uses 1 before OK is
    // pressed.
    window()->chBoxStyle->activated(1);
    QCOMPARE(main().Settings.WallpaperStyle, 1);
    window()->btnSetWallpaper->click();
    QCOMPARE(desktop_->Calls.back(), std::make_pair(a, 1));
    window()->btnCancel->click();
    QVERIFY(!window()->isVisible());
    // Cancel puts back the 0 the window started with.
    QCOMPARE(main().Settings.WallpaperStyle, 0);

    window()->show();
    window()->chBoxStyle->setCurrentIndex(2);
    window()->chBoxStyle->activated(2);
    window()->btnOk->click();
    QCOMPARE(main().Settings.WallpaperStyle, 2);
}

void WallpaperWindowTest::addDeleteAndClearKeepTheListAndFile()
{
    const QString a = Picture("a.bmp"), b = Picture("b.bmp"), c = Picture("c d.bmp");
    start({a});
    // The first name comes back with spaces around it; the check below expects it trimmed to b.
    window()->ChooseFiles = [&](QWidget*) { return QStringList{" " + b + " ", c}; };
    window()->show();
    window()->btnAdd->click();
    QCOMPARE(main().WallpaperList, (std::vector<std::string>{a.toStdString(), b.toStdString(), c.toStdString()}));
    // The last row added is selected, and the preview image shows.
    QCOMPARE(window()->StringGrid01->currentRow(), 2);
    QVERIFY(window()->img01->isVisible());

    // Deleting the last row selects the one before it, and writes the file.
    window()->btnDeleteClick();
    QCOMPARE(ListFile(), (QStringList{a, b}));
    QCOMPARE(window()->StringGrid01->currentRow(), 1);
    window()->StringGrid01->setCurrentCell(0, 0);
    window()->btnDeleteClick();
    QCOMPARE(ListFile(), (QStringList{b}));
    QCOMPARE(window()->StringGrid01->currentRow(), 0);

    // Clear asks first; Cancel keeps the list.
    answers_->Answers = {false, true};
    window()->btnClearClick();
    QCOMPARE(main().WallpaperList.size(), size_t(1));
    window()->btnClearClick();
    QVERIFY(main().WallpaperList.empty());
    QCOMPARE(answers_->Shown.size(), 2);
    // The first question is entry 236 of the current language.
    QCOMPARE(answers_->Shown[0], QString::fromStdString(main().Language.Entry(236)));
    QVERIFY(window()->lblNoItems->isVisible());
    QVERIFY(!window()->img01->isVisible());
}

void WallpaperWindowTest::setThisWallpaperReportsAFailure()
{
    start({Picture("a.bmp")});
    desktop_->Answer = {false, QStringLiteral("a.bmp: the picture cannot be read"), {}};
    window()->show();
    window()->btnSetWallpaper->click();
    // The desktop's failure text is shown once, through the information box.
    QCOMPARE(answers_->Shown, QStringList{QStringLiteral("a.bmp: the picture cannot be read")});
}

QTEST_MAIN(WallpaperWindowTest)
#include "tst_wallpaper_window.moc"
