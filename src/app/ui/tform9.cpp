#include "app/ui/tform9.h"

#include "app/ui/screen_geometry.h"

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

    lblText1 = new QLabel(QStringLiteral("I can't remind you anything if you close me!"), this);
    lblText2 = new QLabel(QStringLiteral("Do you really want to quit?"), this);
    chBoxDontShow = new QCheckBox(this);
    lblDontShow = new QLabel(QStringLiteral("Don't show in future"), this);
    lblDontShow->installEventFilter(this);
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnOk->setDefault(true);
    lblText1->setObjectName(QStringLiteral("lblText1"));
    lblText2->setObjectName(QStringLiteral("lblText2"));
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
    layout->addWidget(lblText1);
    layout->addWidget(lblText2);
    layout->addLayout(dontShow);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());

    tmrShow = new QTimer(this);
    tmrShow->setInterval(10);
    connect(tmrShow, &QTimer::timeout, this, &TForm9::tmrShowTimer);
    connect(btnOk, &QPushButton::clicked, this, &TForm9::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm9::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TForm9::FormShow()
{
    slide_ = CentreSlide{ReadWorkArea(), frameGeometry().width(), frameGeometry().height(), 10};
    const WindowPoint p = UseAnimation ? slide_.Start() : slide_.Resting();
    move(p.Left, p.Top);
    if (UseAnimation)
        tmrShow->start();
    btnOk->setFocus();
    if (OnShown)
        OnShown();
    chBoxDontShow->setChecked(DontAskAtClosing && *DontAskAtClosing);
    raise();
    activateWindow();
}

void TForm9::tmrShowTimer()
{
    bool finished = false;
    const WindowPoint p = slide_.Step({frameGeometry().left(), frameGeometry().top()}, &finished);
    move(p.Left, p.Top);
    if (finished)
        tmrShow->stop();
}

void TForm9::btnOkClick()
{
    if (DontAskAtClosing)
        *DontAskAtClosing = chBoxDontShow->isChecked();
    accept();
}

void TForm9::done(int result)
{
    tmrShow->stop();
    QDialog::done(result);
    if (OnClosed)
        OnClosed();
}

bool TForm9::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblDontShow && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        chBoxDontShow->toggle();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
