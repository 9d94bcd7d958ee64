/*
 * Asks whether to quit and offers a "don't show in future" check box. The box is laid out so that
 * it takes the size its texts need. Each show reads the setting through DontAskAtClosing, and only
 * Ok writes it back, so Cancel and Esc leave the setting unchanged. The owner's OnShown hook runs
 * when the box shows and OnClosed runs after it is finished. A CentreFrame places the box, and
 * done() stops the frame's timer on every way out.
 */
#include "app/ui/tform9.h"

#include "app/ui/centre_frame.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TForm9::TForm9(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TForm9"));
    setWindowTitle(QStringLiteral("Are you sure?"));
    setModal(true);

    lblInfo = new QLabel(QStringLiteral("I can't remind you anything if you close me!"), this);
    lblAsk = new QLabel(QStringLiteral("Do you really want to quit?"), this);
    chBoxDontShow = new QCheckBox(this);
    lblDontShow = new QLabel(QStringLiteral("Don't show in future"), this);
    // The caption is a separate label, not the check box's own text, so clicks on it reach the
    // check box only through eventFilter.
    lblDontShow->installEventFilter(this);
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnOk->setDefault(true);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblAsk->setObjectName(QStringLiteral("lblAsk"));
    chBoxDontShow->setObjectName(QStringLiteral("chBoxDontShow"));
    lblDontShow->setObjectName(QStringLiteral("lblDontShow"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* dontShow = new QHBoxLayout;
    dontShow->addWidget(chBoxDontShow);
    dontShow->addWidget(lblDontShow, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInfo);
    layout->addWidget(lblAsk);
    layout->addLayout(dontShow);
    layout->addLayout(buttons);
    // Translations differ in length: the window takes the size its texts need.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    frame_ = new CentreFrame(this, 10);
    tmrShow = frame_->tmrShow;
    // Ok goes through btnOkClick so the check box is saved before the box accepts; Cancel rejects
    // at once and saves nothing.
    connect(btnOk, &QPushButton::clicked, this, &TForm9::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

const std::vector<LanguageBinding>& TForm9::LanguageBindings()
{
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

void TForm9::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TForm9::FormShow()
{
    frame_->Place(UseAnimation);
    btnOk->setFocus();
    // The hook runs before the check box is set from the setting, so a hook that changes
    // DontAskAtClosing is reflected in what the box shows.
    if (OnShown)
        OnShown();
    // A null DontAskAtClosing shows the box unchecked.
    chBoxDontShow->setChecked(DontAskAtClosing && *DontAskAtClosing);
    raise();
    activateWindow();
}


void TForm9::btnOkClick()
{
    // Without a setting to write to, the user's choice is dropped.
    if (DontAskAtClosing)
        *DontAskAtClosing = chBoxDontShow->isChecked();
    accept();
}

// Accept, reject, Esc and closing the window all end here, so the timer stops on every path.
// OnClosed runs only after QDialog::done has hidden the box and set its result.
void TForm9::done(int result)
{
    tmrShow->stop();
    QDialog::done(result);
    if (OnClosed)
        OnClosed();
}

bool TForm9::eventFilter(QObject* watched, QEvent* event)
{
    // Only the release of the left button toggles the check box, so one click toggles it once;
    // presses and other buttons pass on.
    if (watched == lblDontShow && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        chBoxDontShow->toggle();
        // Returning true consumes the release so the label does not handle it as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
