/*
 * Shows one message in a fixed-size modal box, either only informing (Ok alone) or asking (Ok and
 * Cancel), and hands its placement to a CentreFrame. ShowInformation stores the text and mode in
 * public fields and then runs exec(). Every show passes through showEvent to FormShow, which reads
 * those fields, so they must be set before the box becomes visible. When the box only informs, Esc
 * counts as Ok.
 */
#include "app/ui/tform8.h"

#include "app/ui/centre_frame.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

TForm8::TForm8(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TForm8"));
    setWindowTitle(QStringLiteral("Information"));
    setModal(true);
    setFixedSize(290, 114);

    lblInfo = new QLabel(QStringLiteral("Information"), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setGeometry(8, 8, 273, 65);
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

    // tmrShow points at the frame's own timer, so stopping it here stops the frame's timer.
    frame_ = new CentreFrame(this, 0);
    tmrShow = frame_->tmrShow;
    // finished is emitted on every way out (Ok, Cancel, Esc, closing the window), so the frame's
    // timer never keeps running after the box is gone.
    connect(this, &QDialog::finished, tmrShow, &QTimer::stop);
}

const std::vector<LanguageBinding>& TForm8::LanguageBindings()
{
    // The entry without an object name and of kind Title binds the window title, not a child
    // widget.
    static const std::vector<LanguageBinding> bindings = {
        {nullptr, LanguageBinding::Title, 128},
        {"lblInfo", LanguageBinding::Caption, 128},
        {"btnOk", LanguageBinding::Caption, 0},
        {"btnCancel", LanguageBinding::Caption, 1},
    };
    return bindings;
}

int TForm8::ShowInformation(const QString& text, bool withCancel)
{
    InfoText = text;
    InfoWithCancel = withCancel;
    // Blocks until the box is finished and returns QDialog::Accepted or QDialog::Rejected.
    return exec();
}

void TForm8::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TForm8::FormShow()
{
    frame_->Place(UseAnimation);
    lblInfo->setText(InfoText);
    // When the box only informs, Cancel is hidden and Ok moves into its place at x 216.
    btnCancel->setVisible(InfoWithCancel);
    // Informing only: Ok stands where Cancel would, and Esc answers Ok.
    btnOk->move(InfoWithCancel ? 144 : 216, btnOk->y());
    btnOk->setFocus();
    raise();
    activateWindow();
}

void TForm8::keyPressEvent(QKeyEvent* event)
{
    // When Cancel is shown, Esc falls through to QDialog, which rejects the box.
    if (event->key() == Qt::Key_Escape && !InfoWithCancel) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

