/*
 * Builds the quit confirmation dialog: a bell animation beside two texts, a "don't show in future"
 * checkbox with a clickable label, and Ok and Cancel. Texts and colours are applied from outside
 * through the binding tables, which find widgets by object name. When shown, it reads the owner's
 * setting through DontAskAtClosing, calls OnShown and restarts the animation. Ok writes the
 * checkbox back before accepting. Every way of closing ends in done, which stops the frame's timer
 * and calls OnClosed.
 */
#include "app/ui/quit_question.h"

#include "ui/bell_animation.h"
#include "ui/dialog_frame.h"
#include "ui/gradient_background.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

QuitQuestion::QuitQuestion(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("QuitQuestion"));
    setWindowTitle(QStringLiteral("Are you sure?"));
    setWindowModality(Qt::WindowModal);
    new GradientBackground(this);

    RxGIFAnimator1 = new BellAnimation(this);
    RxGIFAnimator1->setObjectName(QStringLiteral("RxGIFAnimator1"));
    lblInfo = new QLabel(QStringLiteral("I can't remind you anything if you close me!"), this);
    lblAsk = new QLabel(QStringLiteral("Do you really want to quit?"), this);
    chBoxDontShow = new QCheckBox(this);
    lblDontShow = new QLabel(QStringLiteral("Don't show in future"), this);
    // The label is filtered so that a left click on it toggles the checkbox as well (see
    // eventFilter).
    lblDontShow->installEventFilter(this);
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    // Enter confirms quitting.
    btnOk->setDefault(true);
    // These names must match the names in LanguageBindings and ColorBindings; renaming a widget
    // loses its text or colour.
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblAsk->setObjectName(QStringLiteral("lblAsk"));
    chBoxDontShow->setObjectName(QStringLiteral("chBoxDontShow"));
    lblDontShow->setObjectName(QStringLiteral("lblDontShow"));
    // The texts come from a language file and are shown as written.
    for (QLabel* label : {lblInfo, lblAsk, lblDontShow})
        label->setTextFormat(Qt::PlainText);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* dontShow = new QHBoxLayout;
    dontShow->addWidget(chBoxDontShow);
    dontShow->addWidget(lblDontShow, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* texts = new QVBoxLayout;
    texts->addWidget(lblInfo);
    texts->addWidget(lblAsk);
    texts->addLayout(dontShow);
    auto* upper = new QHBoxLayout;
    upper->addWidget(RxGIFAnimator1, 0, Qt::AlignTop);
    upper->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addLayout(buttons);
    // Translations differ in length: the window takes the size its texts need.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Stops within 10 pixels of the centre.
    frame_ = new DialogFrame(this, DialogFrame::Centre, 10);
    // Kept so that done can stop the frame's timer however the dialog closes.
    tmrShow = frame_->tmrShow;
    connect(btnOk, &QPushButton::clicked, this, &QuitQuestion::btnOkClick);
    // Cancel skips btnOkClick, so the checkbox is not written back and the setting stays as it
    // was.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

const std::vector<LanguageBinding>& QuitQuestion::LanguageBindings()
{
    // The numbers are entries of the language table; the entry with no widget name sets the window
    // title.
    static const std::vector<LanguageBinding> bindings = {
        {nullptr, LanguageBinding::Title, 129},
        {"lblInfo", LanguageBinding::Caption, 130},
        {"lblAsk", LanguageBinding::Caption, 131},
        {"lblDontShow", LanguageBinding::Caption, 132},
        {"btnOk", LanguageBinding::Caption, 0},
        {"btnCancel", LanguageBinding::Caption, 1},
    };
    return bindings;
}

const std::vector<ColorBinding>& QuitQuestion::ColorBindings()
{
    // Only the background and the labels take scheme colours; the checkbox and buttons keep their
    // own.
    static const std::vector<ColorBinding> bindings = {
        {"dxfBackGround", ColorBinding::Background},
        {"lblInfo", ColorBinding::LabelText},
        {"lblAsk", ColorBinding::LabelText},
        {"lblDontShow", ColorBinding::LabelText},
    };
    return bindings;
}

void QuitQuestion::showEvent(QShowEvent* event)
{
    // The base is called first so the window is already shown when FormShow runs.
    QDialog::showEvent(event);
    FormShow();
}

void QuitQuestion::FormShow()
{
    // The frame has placed the window already.
    btnOk->setFocus();
    if (OnShown)
        OnShown();
    // With no setting attached the box starts unticked.
    chBoxDontShow->setChecked(DontAskAtClosing && *DontAskAtClosing);
    RxGIFAnimator1->Restart();
    frame_->BringWindowsToFront();
}


void QuitQuestion::btnOkClick()
{
    // With no setting attached the choice is dropped and the dialog still accepts.
    if (DontAskAtClosing)
        *DontAskAtClosing = chBoxDontShow->isChecked();
    accept();
}

void QuitQuestion::done(int result)
{
    // Ok, Cancel, Escape and the close button all reach done, so this is the single place to clean
    // up.
    tmrShow->stop();
    QDialog::done(result);
    // Called after the base done, when the dialog is already hidden.
    if (OnClosed)
        OnClosed();
}

bool QuitQuestion::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release counts; returning true keeps the label from handling it too.
    if (watched == lblDontShow && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        chBoxDontShow->toggle();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
