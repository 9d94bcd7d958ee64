/*
 * Runs the About dialog: a picture label covering the window, the clock animation in the top
 * right, and a bold version label to its left. Each showing rewrites the version text in the
 * language of the moment and restarts the animation. Double-clicks on the dialog or on any of its
 * three children accept it, through the event filter installed on each child. Enter accepts and
 * Escape rejects. Closing goes through the DialogFrame's CloseQuery, which can keep the dialog
 * open.
 */
#include "tools/ui/about_window.h"

#include "tools/ui/clock_animation.h"
#include "ui/dialog_frame.h"
#include "ui/program.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr int Width = 420;
constexpr int Height = 260;
// The one version this program is.
const char* const VersionNumber = " 2.0";

} // namespace

AboutWindow::AboutWindow(Program& program)
    : QDialog(program.MainWidget(), Qt::Dialog | Qt::WindowCloseButtonHint)
    , program_(program)
{
    setObjectName(QStringLiteral("AboutWindow"));
    setWindowTitle(QStringLiteral("About Chimewell"));
    setFixedSize(Width, Height);

    // Created first, so the animation and the version label made after it are stacked above it.
    img01 = new QLabel(this);
    img01->setObjectName(QStringLiteral("img01"));
    img01->setGeometry(0, 0, Width, Height);
    img01->setPixmap(QPixmap(program.ProgramFolder + QStringLiteral("art/About.png")));
    // Child widgets receive double-clicks themselves, so each one gets this dialog as its event
    // filter.
    img01->installEventFilter(this);

    RxGIFAnimator1 = new ClockAnimation(this, program.ProgramFolder);
    // The animation is 64 wide with an 8-pixel margin, so its right edge sits 8 pixels in from the
    // window's edge.
    RxGIFAnimator1->move(Width - 64 - 8, 8);
    RxGIFAnimator1->installEventFilter(this);

    lblVersion = new QLabel(QStringLiteral("Version 2.0"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    // The label ends 8 pixels left of the animation: x = 420 - 64 - 8 - 8 - 200 = 140.
    lblVersion->setGeometry(Width - 64 - 8 - 8 - 200, 8, 200, 20);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = lblVersion->font();
    font.setBold(true);
    lblVersion->setFont(font);
    QPalette palette = lblVersion->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblVersion->setPalette(palette);
    lblVersion->installEventFilter(this);

    frame_ = new DialogFrame(this, DialogFrame::Corner);
    tmrShow = frame_->tmrShow;
    tmrClose = frame_->tmrClose;
}

const std::vector<LanguageBinding>& AboutWindow::LanguageBindings()
{
    // The version label is the word of entry 134 and the number; it is
    // written at every showing.
    static const std::vector<LanguageBinding> bindings = {
        {nullptr, LanguageBinding::Title, 133},
    };
    return bindings;
}

const std::vector<ColorBinding>& AboutWindow::ColorBindings()
{
    // The picture covers the window: no scheme colours.
    static const std::vector<ColorBinding> bindings;
    return bindings;
}

QString AboutWindow::VersionText(const Program& program)
{
    // The number begins with a space, so an entry reading "Version" gives "Version 2.0".
    return QString::fromStdString(program.Language.Entry(134)) + QLatin1String(VersionNumber);
}

void AboutWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    lblVersion->setText(VersionText(program_));
    RxGIFAnimator1->Restart();
    frame_->BringWindowsToFront();
    raise();
    activateWindow();
}

void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void AboutWindow::mouseDoubleClickEvent(QMouseEvent*)
{
    accept();
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event)
{
    // watched != this leaves the dialog's own double-clicks to mouseDoubleClickEvent. Returning
    // true keeps the child from handling the event.
    if (event->type() == QEvent::MouseButtonDblClick && watched != this) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AboutWindow::done(int result)
{
    // The frame decides whether the close goes ahead; if it does not, the dialog stays open.
    if (frame_->CloseQuery(result))
        QDialog::done(result);
}
