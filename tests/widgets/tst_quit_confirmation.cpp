/*
 * Drives QuitQuestion on its own with a FakeFrameOwner. The cases cover how Ok and Cancel treat
 * the "don't show" box bound through the DontAskAtClosing pointer, and the label that toggles that
 * box. They also cover where the window rests with the owner's Animation flag off or on. Buttons
 * are pressed from zero-delay timers that fire inside exec.
 */
#include "app/ui/quit_question.h"
#include "fake_frame_owner.h"
#include "ui/screen_geometry.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class QuitConfirmationTest : public QObject {
    Q_OBJECT
private slots:
    void okStoresTheBoxAndCancelDoesNot_data();
    void okStoresTheBoxAndCancelDoesNot();
    void labelClickTogglesTheBox();
    void restsNearTheCentreWithoutAnimation();
    void slidesFromTheCornerWithAnimation();
};

void QuitConfirmationTest::okStoresTheBoxAndCancelDoesNot_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("pressOk");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("after");
    // Rows are before, ticked, pressOk, result, after. Ok stores whatever the box shows; Cancel
    // leaves the flag as it was even when the box was changed.
    QTest::newRow("ok ticks") << false << true << true << int(QDialog::Accepted) << true;
    QTest::newRow("ok unticks") << true << false << true << int(QDialog::Accepted) << false;
    QTest::newRow("cancel keeps clear") << false << true << false << int(QDialog::Rejected) << false;
    QTest::newRow("cancel keeps set") << true << false << false << int(QDialog::Rejected) << true;
}

void QuitConfirmationTest::okStoresTheBoxAndCancelDoesNot()
{
    QFETCH(bool, before);
    QFETCH(bool, ticked);
    QFETCH(bool, pressOk);
    QFETCH(int, result);
    QFETCH(bool, after);

    bool dontAsk = before;
    FakeFrameOwner owner;
    QuitQuestion form(&owner);
    // The form reads and writes the caller's flag through this pointer, so dontAsk must outlive
    // the form.
    form.DontAskAtClosing = &dontAsk;
    int shown = 0, closed = 0;
    form.OnShown = [&] { ++shown; };
    form.OnClosed = [&] { ++closed; };
    QTimer::singleShot(0, &form, [&] {
        // The box opens showing the stored flag.
        QCOMPARE(form.chBoxDontShow->isChecked(), before);
        form.chBoxDontShow->setChecked(ticked);
        (pressOk ? form.btnOk : form.btnCancel)->click();
    });
    QCOMPARE(form.exec(), result);
    QCOMPARE(dontAsk, after);
    // Each callback fires once per exec, whether the form was closed by Ok or by Cancel.
    QCOMPARE(shown, 1);
    QCOMPARE(closed, 1);
}

void QuitConfirmationTest::labelClickTogglesTheBox()
{
    FakeFrameOwner owner;
    QuitQuestion form(&owner);
    form.show();
    QVERIFY(!form.chBoxDontShow->isChecked());
    QTest::mouseClick(form.lblDontShow, Qt::LeftButton);
    QVERIFY(form.chBoxDontShow->isChecked());
    QTest::mouseClick(form.lblDontShow, Qt::LeftButton);
    QVERIFY(!form.chBoxDontShow->isChecked());
}

void QuitConfirmationTest::restsNearTheCentreWithoutAnimation()
{
    FakeFrameOwner owner;
    QuitQuestion form(&owner);
    form.show();
    const WorkArea area = ReadWorkArea();
    const QRect frame = form.frameGeometry();
    // The left edge is half the free width plus 10, with integer halving: a 1920-pixel work area
    // and a 300-pixel frame give (1920 - 300) / 2 + 10 = 820.
    QCOMPARE(frame.left(), (area.Right - frame.width()) / 2 + 10);
    QCOMPARE(frame.top(), (area.Bottom - frame.height()) / 2 + 10);
    QVERIFY(!form.tmrShow->isActive());
}

void QuitConfirmationTest::slidesFromTheCornerWithAnimation()
{
    FakeFrameOwner owner;
    owner.Animation = true;
    QuitQuestion form(&owner);
    form.show();
    QVERIFY(form.tmrShow->isActive());
    // The slide has two seconds to finish.
    QTRY_VERIFY_WITH_TIMEOUT(!form.tmrShow->isActive(), 2000);
    const WorkArea area = ReadWorkArea();
    const QRect frame = form.frameGeometry();
    const double topStop = (area.Bottom - frame.height()) / 2.0 + 10;
    const double leftStop = (area.Right - frame.width()) / 2.0 + 10;
    // Only one axis must have reached its resting point, and the frame must still start inside the
    // work area.
    QVERIFY(frame.top() <= topStop || frame.left() <= leftStop);
    QVERIFY(frame.top() < area.Bottom && frame.left() < area.Right);
}

QTEST_MAIN(QuitConfirmationTest)
#include "tst_quit_confirmation.moc"
