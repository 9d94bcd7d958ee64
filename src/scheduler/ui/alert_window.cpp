/*
 * Builds the shared frame of the alert windows: a fixed-size, top-most, non-modal dialog that
 * deletes itself on close, with a bell animation, an Ok button and labels that subclasses add
 * through AddLabel. Each instance claims the lowest cascade step not held by an open alert in a
 * process-wide list and gives it back in its destructor. Closing goes through done, which asks the
 * frame first and then runs OnClosed once. Double-clicks on the window, or on any child it
 * filters, reject it.
 */
#include "scheduler/ui/alert_window.h"

#include "ui/bell_animation.h"
#include "ui/dialog_frame.h"
#include "ui/gradient_background.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

AlertWindow::AlertWindow(QWidget* parent, const QString& caption, QSize clientSize)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(caption);
    setFixedSize(clientSize);

    background_ = new GradientBackground(this);
    background_->setObjectName(QStringLiteral("dxfBackGround"));

    RxGIFAnimator1 = new BellAnimation(this);
    RxGIFAnimator1->setObjectName(QStringLiteral("RxGIFAnimator1"));
    RxGIFAnimator1->move(8, clientSize.height() - 64 - 8);
    RxGIFAnimator1->installEventFilter(this);

    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnOk->setGeometry(clientSize.width() - 75 - 8, clientSize.height() - 25 - 8, 75, 25);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    frame_ = new DialogFrame(this, DialogFrame::Corner);
    // Alerts that come together cascade; once all have closed, the next one
    // is at the corner again.
    cascadeStep_ = 0;
    // Takes the lowest free step: with steps 0 and 2 open the loop stops at 1, so a gap left by a
    // closed alert is filled first.
    while (std::find(OpenSteps().begin(), OpenSteps().end(), cascadeStep_) != OpenSteps().end())
        ++cascadeStep_;
    OpenSteps().push_back(cascadeStep_);
    frame_->SetCascade(cascadeStep_);
    tmrShow = frame_->tmrShow;
    tmrClose = frame_->tmrClose;
}

AlertWindow::~AlertWindow()
{
    std::vector<int>& steps = OpenSteps();
    // The step was pushed in the constructor and only this destructor removes it, so find never
    // returns end here.
    steps.erase(std::find(steps.begin(), steps.end(), cascadeStep_));
}

std::vector<int>& AlertWindow::OpenSteps()
{
    static std::vector<int> steps;
    return steps;
}

QLabel* AlertWindow::AddLabel(const char* name, QRect geometry, bool bold, bool wrap)
{
    auto* label = new QLabel(this);
    // An item's title and details are shown as the user typed them.
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    label->installEventFilter(this);
    return label;
}

void AlertWindow::SetSchemeColors(const std::optional<SchemeColors>& colors)
{
    if (!colors) {
        // Deleting the gradient widget lets the plain dialog colour show; the pointer is cleared
        // so a later call does not delete it twice.
        delete background_;
        background_ = nullptr;
        return;
    }
    std::vector<ColorBinding> bindings = ColorBindings();
    bindings.push_back({"dxfBackGround", ColorBinding::Background});
    ColorTargets::ApplyTo(this, bindings, *colors);
}

void AlertWindow::SetOkText(const QString& text)
{
    btnOk->setText(text);
}

void AlertWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    RxGIFAnimator1->Restart();
    // In front of other always-on-top windows that came before it.
    QTimer::singleShot(0, this, [this] {
        raise();
        activateWindow();
    });
}

void AlertWindow::done(int result)
{
    // closed_ keeps a second close from reaching QDialog::done or running OnClosed again; the
    // frame may also refuse the close, and then the window stays open.
    if (closed_ || !frame_->CloseQuery(result))
        return;
    closed_ = true;
    QDialog::done(result);
    if (OnClosed)
        OnClosed();
}

bool AlertWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Children that have this window as their filter (the bell and the labels) close it on a
    // double-click; the window's own double-clicks go to mouseDoubleClickEvent instead.
    if (event->type() == QEvent::MouseButtonDblClick && watched != this) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AlertWindow::mouseDoubleClickEvent(QMouseEvent*)
{
    reject();
}
