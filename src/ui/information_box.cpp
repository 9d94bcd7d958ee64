/*
 * Builds the fixed-size Information box by hand and shows it through WaitForDialog.
 * ShowInformation stores the text and mode, and showEvent writes them into the label and buttons
 * each time the box appears. The DialogFrame made in the constructor supplies the show timer and
 * has already placed the box when FormShow runs.
 */
#include "ui/information_box.h"

#include "ui/bell_animation.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_wait.h"
#include "ui/gradient_background.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

InformationBox::InformationBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("InformationBox"));
    setWindowTitle(QStringLiteral("Information"));
    // Modal to the program's windows only: the tray icon stays alive.
    setWindowModality(Qt::WindowModal);
    setFixedSize(290, 114);
    // The box owns the background as its parent; its objectName dxfBackGround is what
    // ColorBindings addresses.
    new GradientBackground(this);

    // The picture at the bottom left, the text beside it above the buttons.
    RxGIFAnimator1 = new BellAnimation(this);
    RxGIFAnimator1->setObjectName(QStringLiteral("RxGIFAnimator1"));
    RxGIFAnimator1->move(8, 44);

    lblInfo = new QLabel(QStringLiteral("Information"), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    // Messages quote titles, paths and file text.
    lblInfo->setTextFormat(Qt::PlainText);
    lblInfo->setGeometry(80, 8, 202, 65);
    lblInfo->setAlignment(Qt::AlignCenter);
    lblInfo->setWordWrap(true);

    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(144, 80, 65, 25);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(216, 80, 65, 25);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    frame_ = new DialogFrame(this, DialogFrame::Centre);
    // tmrShow points at the frame's timer, not at a timer of the box's own.
    tmrShow = frame_->tmrShow;
}

const std::vector<LanguageBinding>& InformationBox::LanguageBindings()
{
    // The title and lblInfo both take entry 128; lblInfo's text is overwritten from InfoText at
    // every showing anyway.
    static const std::vector<LanguageBinding> bindings = {
        {nullptr, LanguageBinding::Title, 128},
        {"lblInfo", LanguageBinding::Caption, 128},
        {"btnOk", LanguageBinding::Caption, 0},
        {"btnCancel", LanguageBinding::Caption, 1},
    };
    return bindings;
}

const std::vector<ColorBinding>& InformationBox::ColorBindings()
{
    static const std::vector<ColorBinding> bindings = {
        {"dxfBackGround", ColorBinding::Background},
        {"lblInfo", ColorBinding::LabelText},
    };
    return bindings;
}

int InformationBox::ShowInformation(const QString& text, bool withCancel)
{
    InfoText = text;
    InfoWithCancel = withCancel;
    // InfoText and InfoWithCancel are set before the box shows, because FormShow reads them from
    // showEvent.
    return WaitForDialog(this);
}

void InformationBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void InformationBox::FormShow()
{
    // The frame has placed the box already.
    lblInfo->setText(InfoText);
    btnCancel->setVisible(InfoWithCancel);
    // Informing only: Ok stands where Cancel would, and Esc answers Ok.
    btnOk->move(InfoWithCancel ? 144 : 216, btnOk->y());
    btnOk->setFocus();
    RxGIFAnimator1->Restart();
    frame_->BringWindowsToFront();
}

void InformationBox::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject on Esc. A box that only informs accepts instead; with Cancel shown, Esc
    // falls through to the usual reject.
    if (event->key() == Qt::Key_Escape && !InfoWithCancel) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
