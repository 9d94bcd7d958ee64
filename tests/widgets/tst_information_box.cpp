/*
 * Tests InformationBox against a FakeFrameOwner by posting a zero-delay single-shot timer before
 * each ShowInformation call. The call returns only once the dialog closes, so the timer's lambda
 * runs inside the dialog's loop, checks the widgets, and closes the dialog with Escape or Ok.
 */
#include "fake_frame_owner.h"
#include "ui/bell_animation.h"
#include "ui/information_box.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class InformationBoxTest : public QObject {
    Q_OBJECT
private slots:
    void escapeAndButtonsByMode_data();
    void escapeAndButtonsByMode();
    void aSecondMessageShowsItsOwnText();
};

void InformationBoxTest::escapeAndButtonsByMode_data()
{
    QTest::addColumn<bool>("withCancel");
    QTest::addColumn<int>("okLeft");
    QTest::addColumn<bool>("cancelVisible");
    QTest::addColumn<int>("escapeGives");
    // Without a cancel button, Ok sits at x 216 and Escape accepts; with a cancel button, Ok sits
    // at 144 and Escape rejects.
    QTest::newRow("informs") << false << 216 << false << int(QDialog::Accepted);
    QTest::newRow("asks") << true << 144 << true << int(QDialog::Rejected);
}

void InformationBoxTest::escapeAndButtonsByMode()
{
    QFETCH(bool, withCancel);
    QFETCH(int, okLeft);
    QFETCH(bool, cancelVisible);
    QFETCH(int, escapeGives);

    FakeFrameOwner owner;
    InformationBox box(&owner);
    QTimer::singleShot(0, &box, [&] {
        QCOMPARE(box.btnOk->x(), okLeft);
        QCOMPARE(box.btnCancel->isVisible(), cancelVisible);
        QCOMPARE(box.lblInfo->text(), QStringLiteral("Hello"));
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    // The Escape sent from the lambda is what makes this call return.
    QCOMPARE(box.ShowInformation(QStringLiteral("Hello"), withCancel), escapeGives);
}

void InformationBoxTest::aSecondMessageShowsItsOwnText()
{
    FakeFrameOwner owner;
    owner.Animation = true;
    InformationBox box(&owner);
    QStringList seen;
    for (const QString& text : {QStringLiteral("first"), QStringLiteral("second")}) {
        // A single-shot timer fires once, so a new one is armed for each message.
        QTimer::singleShot(0, &box, [&] {
            seen << box.lblInfo->text();
            QVERIFY(box.tmrShow->isActive()); // slides in anew each time
            // The picture starts from its first frame each time.
            QCOMPARE(box.RxGIFAnimator1->Frame(), 0);
            QVERIFY(box.RxGIFAnimator1->tmrFrame->isActive());
            // Moving the picture on one frame means the second showing passes the frame-0 check
            // only if the picture restarts.
            box.RxGIFAnimator1->NextFrame();
            box.btnOk->click();
        });
        QCOMPARE(box.ShowInformation(text, false), int(QDialog::Accepted));
    }
    QCOMPARE(seen, (QStringList{"first", "second"}));
    QCOMPARE(owner.Raised, 2); // each showing brings the program's windows forward
}

QTEST_MAIN(InformationBoxTest)
#include "tst_information_box.moc"
