/*
 * Checks DialogFrame's placement and slide animation. A window joined to a corner frame rests 10
 * pixels inside the bottom-right corner of the work area when the owner's Animation flag is off.
 * With the flag on, it starts at the screen bottom and rises in 20-pixel steps of tmrShow, then
 * sinks the same way through tmrClose before hiding. Most tests call the timer slots by hand so
 * each step can be checked, and the owner's Ending flag makes a close immediate. Close requests
 * reach the frame through a done() override that asks CloseQuery.
 */
#include "fake_frame_owner.h"
#include "ui/dialog_frame.h"
#include "ui/screen_geometry.h"

#include <QDialog>
#include <QTimer>
#include <QtTest>

namespace {

// A window of the corner frame, joined the way every such window joins it.
class CornerWindow : public QDialog {
public:
    explicit CornerWindow(QWidget* parent)
        : QDialog(parent)
    {
        // The size is fixed before the frame joins, so the frame places a window of known size.
        setFixedSize(300, 140);
        frame = new DialogFrame(this, DialogFrame::Corner);
    }
    void done(int result) override
    {
        // When CloseQuery refuses, the window stays up while tmrClose slides it out; the tests
        // later find it hidden with the result of the first request.
        if (frame->CloseQuery(result))
            QDialog::done(result);
    }
    DialogFrame* frame;
};

int RestingTop(const QWidget& window)
{
    // The top at which a corner window rests: work area bottom minus its frame height minus the
    // 10-pixel margin, e.g. bottom 1040 and frame height 170 give 860.
    return ReadWorkArea().Bottom - window.frameGeometry().height() - 10;
}

} // namespace

class DialogFrameTest : public QObject {
    Q_OBJECT
private slots:
    void restsAtTheCornerWithoutAnimation();
    void slidesUpAndDownWithAnimation();
    void aCloseDuringTheSlideInTakesOver();
    void sessionEndClosesAtOnce();
    void showingRaisesTheProgramsWindows();
    void aWindowLargerThanTheWorkAreaStaysOnIt_data();
    void aWindowLargerThanTheWorkAreaStaysOnIt();
    void everyShowingRestsAtTheSamePlace();
    void aCentreSlideEndsExactlyAtTheCentre();
};

void DialogFrameTest::aCentreSlideEndsExactlyAtTheCentre()
{
    FakeFrameOwner owner;
    QDialog still(&owner);
    QDialog sliding(&owner);
    for (QDialog* box : {&still, &sliding}) {
        // Odd sizes make half the width and height fractional, so the still and the sliding
        // placement must round the same way to meet.
        box->setFixedSize(301, 141);
        new DialogFrame(box, DialogFrame::Centre, 10);
    }
    // The still box is shown with animation off and gives the reference place; animation is turned
    // on only for the second box.
    still.show();
    owner.Animation = true;
    sliding.show();
    // It starts on the screen, where no window manager would move it.
    const WorkArea area = ReadWorkArea();
    QVERIFY(sliding.frameGeometry().right() < area.Right);
    QVERIFY(sliding.frameGeometry().bottom() < area.Bottom);
    auto* timer = sliding.findChild<DialogFrame*>()->tmrShow;
    // Waits in real time, with the event loop running the timer, until the slide has ended.
    QVERIFY(QTest::qWaitFor([&] { return !timer->isActive(); }, 10000));
    QCOMPARE(sliding.frameGeometry().topLeft(), still.frameGeometry().topLeft());
}

void DialogFrameTest::aWindowLargerThanTheWorkAreaStaysOnIt_data()
{
    QTest::addColumn<bool>("animation");
    QTest::newRow("still") << false;
    QTest::newRow("sliding") << true;
}

void DialogFrameTest::aWindowLargerThanTheWorkAreaStaysOnIt()
{
    // Its title bar and left edge stay within reach.
    QFETCH(bool, animation);
    FakeFrameOwner owner;
    owner.Animation = animation;
    CornerWindow window(&owner);
    const WorkArea area = ReadWorkArea();
    // The window is 200 pixels wider and 100 taller than the work area, and its top-left corner
    // must still land on the area's top-left.
    window.setFixedSize(area.Right - area.Left + 200, area.Bottom - area.Top + 100);
    window.show();
    QVERIFY(QTest::qWaitFor([&] { return !window.frame->tmrShow->isActive(); }, 10000));
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(area.Left, area.Top));
}

void DialogFrameTest::everyShowingRestsAtTheSamePlace()
{
    FakeFrameOwner owner;
    CornerWindow window(&owner);
    QList<QPoint> places;
    // Alternates still and sliding showings twice; all four resting places must equal the first.
    for (bool animation : {false, true, false, true}) {
        owner.Animation = animation;
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return !window.frame->tmrShow->isActive(); }, 10000));
        places << window.frameGeometry().topLeft();
        window.hide();
    }
    QCOMPARE(places, QList<QPoint>(4, places.front()));
}

void DialogFrameTest::restsAtTheCornerWithoutAnimation()
{
    FakeFrameOwner owner;
    CornerWindow window(&owner);
    window.show();
    const WorkArea area = ReadWorkArea();
    const QRect frame = window.frameGeometry();
    // left plus width is one past the right edge, so this puts the outer frame exactly 10 pixels
    // inside the work area's right and bottom.
    QCOMPARE(frame.left() + frame.width(), area.Right - 10);
    QCOMPARE(frame.top() + frame.height(), area.Bottom - 10);
    QVERIFY(!window.frame->tmrShow->isActive());

    // Closing is immediate.
    window.reject();
    QVERIFY(!window.isVisible());
    QVERIFY(!window.frame->tmrClose->isActive());
}

void DialogFrameTest::slidesUpAndDownWithAnimation()
{
    FakeFrameOwner owner;
    owner.Animation = true;
    CornerWindow window(&owner);
    window.show();
    // With animation the window starts with its top at the screen's bottom, out of sight, and the
    // show timer is running.
    QCOMPARE(window.frameGeometry().top(), ScreenBottom());
    QVERIFY(window.frame->tmrShow->isActive());

    // Ticks by hand: 20 pixels up each, then the resting place.
    int ticks = 0;
    int previous = window.frameGeometry().top();
    // The 200-tick cap keeps a slide that never ends from hanging the test.
    while (window.frame->tmrShow->isActive() && ticks < 200) {
        window.frame->tmrShowTimer();
        ++ticks;
        const int top = window.frameGeometry().top();
        // A tick moves up 20 pixels or, on the last step, snaps to the resting top when fewer than
        // 20 remain.
        QVERIFY(top == previous - 20 || top == RestingTop(window));
        previous = top;
    }
    QCOMPARE(window.frameGeometry().top(), RestingTop(window));

    // Every way of closing slides out first: the window stays while it sinks.
    window.accept();
    QVERIFY(window.isVisible());
    QVERIFY(window.frame->tmrClose->isActive());
    // The sink has already begun, so this request neither restarts it nor replaces the Accepted
    // result.
    window.reject(); // a second request while sinking changes nothing
    while (window.frame->tmrClose->isActive() && ticks < 400) {
        const int top = window.frameGeometry().top();
        // The top is read before each tick, so every close tick must move the window exactly 20
        // pixels down.
        window.frame->tmrCloseTimer();
        ++ticks;
        QCOMPARE(window.frameGeometry().top(), top + 20);
    }
    QVERIFY(!window.isVisible());
    QVERIFY(window.frameGeometry().top() >= ScreenBottom());
    QCOMPARE(window.result(), int(QDialog::Accepted)); // the first request's answer
}

void DialogFrameTest::aCloseDuringTheSlideInTakesOver()
{
    FakeFrameOwner owner;
    owner.Animation = true;
    CornerWindow window(&owner);
    window.show();
    window.frame->tmrShowTimer();
    window.frame->tmrShowTimer();
    // Escape after two rising ticks requests a close; the first close tick stops tmrShow, and the
    // sink then runs to the end with Rejected.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    window.frame->tmrCloseTimer();
    QVERIFY(!window.frame->tmrShow->isActive());
    while (window.frame->tmrClose->isActive())
        window.frame->tmrCloseTimer();
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Rejected));
}

void DialogFrameTest::sessionEndClosesAtOnce()
{
    FakeFrameOwner owner;
    owner.Animation = true;
    CornerWindow window(&owner);
    window.show();
    while (window.frame->tmrShow->isActive())
        window.frame->tmrShowTimer();
    window.reject(); // the slide-out begins
    QVERIFY(window.isVisible());
    // With the owner ending, close() hides the window at once even in the middle of a slide-out,
    // and tmrClose stops.
    owner.Ending = true;
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    QVERIFY(!window.frame->tmrClose->isActive());
}

void DialogFrameTest::showingRaisesTheProgramsWindows()
{
    FakeFrameOwner owner;
    CornerWindow window(&owner);
    window.show();
    // BringWindowsToFront asks the owner to raise the program's windows, counted once in Raised.
    window.frame->BringWindowsToFront();
    QCOMPARE(owner.Raised, 1);
}

QTEST_MAIN(DialogFrameTest)
#include "tst_dialog_frame.moc"
