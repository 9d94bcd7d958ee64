/*
 * Tests the About window that MainWindow's About tray command opens. Each test gets a fresh
 * ItemWindows fixture with animation switched off. RunCommand comes back only once the window has
 * closed, so WhenShown reads or drives the window from inside that modal loop. The values are kept
 * in locals and checked after RunCommand returns.
 */
#include "item_windows_fixture.h"
#include "tools/ui/about_window.h"
#include "tools/ui/clock_animation.h"

#include <QLabel>
#include <QMovie>
#include <QtTest>

// The About window as the tray command opens it: modally, and only once.
class AboutWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsPictureAnimationAndVersion();
    void closesByKeysAndDoubleClick_data();
    void closesByKeysAndDoubleClick();

private:
    // Get makes the window on its first call and returns the same one after that, so every call
    // within a test reaches one window.
    AboutWindow* form13() { return fixture_->Get<AboutWindow>(WindowId::About); }
    std::unique_ptr<ItemWindows> fixture_;
};

void AboutWindowTest::init()
{
    fixture_ = std::make_unique<ItemWindows>();
    fixture_->Start();
    // This is set before any window is made, because Get creates windows lazily.
    fixture_->mainWindow->Settings.UseAnimation = false;
}

void AboutWindowTest::cleanup()
{
    // Destroys the main window and its windows first, then the temporary HOME with its data
    // folder.
    fixture_.reset();
}

void AboutWindowTest::showsPictureAnimationAndVersion()
{
    MainWindow& main = *fixture_->mainWindow;
    // The entry is replaced by a marked word, so the version check shows that the label takes its
    // prefix from this entry.
    main.Language.SetEntry(134, "Versión");
    // Read while it shows, checked once it has closed (a failed check must
    // not leave the window's loop running).
    QString title, version;
    QSize picture, animation;
    bool movieValid = false, movieRunning = false, stillOpen = false;
    // Only copies values and presses keys. Escape ends the modal loop, so RunCommand below returns
    // before any check runs.
    WhenShown(form13(), [&] {
        AboutWindow* form = form13();
        title = form->windowTitle();
        version = form->lblVersion->text();
        picture = form->img01->pixmap().size();
        animation = form->RxGIFAnimator1->size();
        movieValid = form->RxGIFAnimator1->Movie()->isValid();
        movieRunning = form->RxGIFAnimator1->Movie()->state() == QMovie::Running;
        // Asked again while it is open: nothing happens (no second loop to wait in).
        main.RunCommand(TrayCommand::About);
        stillOpen = form->isVisible();
        QTest::keyClick(form, Qt::Key_Escape);
    });
    main.RunCommand(TrayCommand::About);
    QVERIFY(!form13()->isVisible());
    QCOMPARE(title, QStringLiteral("About Chimewell"));
    QCOMPARE(version, QStringLiteral("Versión 2.0"));
    // The window is exactly the size of its picture.
    QCOMPARE(picture, QSize(420, 260));
    QCOMPARE(form13()->size(), QSize(420, 260));
    QCOMPARE(animation, QSize(64, 64));
    QVERIFY(movieValid);
    QVERIFY(movieRunning);
    QVERIFY(stillOpen);
}

void AboutWindowTest::closesByKeysAndDoubleClick_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter") << QStringLiteral("Return");
    // The keypad Enter is a separate key from Return and is sent with KeypadModifier.
    QTest::newRow("keypad Enter") << QStringLiteral("Enter");
    // Each double-click row names a child by its objectName, so renaming a control breaks the row.
    QTest::newRow("double-click on the picture") << QStringLiteral("img01");
    QTest::newRow("double-click on the version") << QStringLiteral("lblVersion");
    QTest::newRow("double-click on the animation") << QStringLiteral("RxGIFAnimator1");
}

void AboutWindowTest::closesByKeysAndDoubleClick()
{
    QFETCH(QString, how);
    bool closed = false;
    WhenShown(form13(), [&] {
        AboutWindow* form = form13();
        if (how == QLatin1String("Return"))
            QTest::keyClick(form, Qt::Key_Return);
        else if (how == QLatin1String("Enter"))
            QTest::keyClick(form, Qt::Key_Enter, Qt::KeypadModifier);
        else
            QTest::mouseDClick(form->findChild<QWidget*>(how), Qt::LeftButton);
        // This is read right after the synthetic event, so the window must close during that
        // event's handling.
        closed = !form->isVisible();
        if (!closed)
            static_cast<QDialog*>(form)->done(QDialog::Rejected); // the test goes on to report it
    });
    fixture_->mainWindow->RunCommand(TrayCommand::About);
    QVERIFY(closed);
}

QTEST_MAIN(AboutWindowTest)
#include "tst_about_window.moc"
