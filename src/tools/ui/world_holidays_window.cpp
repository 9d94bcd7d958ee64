/*
 * Shows the day's holidays one entry at a time, using a HolidayBrowser built from the most
 * recently loaded data. SetHolidays stores new data and either marks a set-up for the next showing
 * or, when the window is open and the data differs, rebuilds the browser at once. showEvent runs
 * the set-up once per opening, and hideEvent and showEvent stop and resume the clock animation.
 * Prev and Next move the browser and refill the labels. Ok, Esc and a left double click all save
 * the "Show at Startup" box into ShowHistory and then close the window through the frame.
 */
#include "tools/ui/world_holidays_window.h"

#include "tools/holiday_showing.h"
#include "ui/dialog_frame.h"
#include "ui/gradient_background.h"
#include "ui/label_click.h"
#include "ui/program.h"

#include <QCheckBox>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadialGradient>
#include <QTimer>

#include <cmath>
#include <utility>

namespace {

// Decodes the bytes as UTF-8, taking the length from the string instead of a terminator.
QString Text(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The window's fixed picture: a globe, drawn here so that it needs no file.
QPixmap GlobePicture(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Leaves a 6-pixel margin: at size 140 the globe is 128 wide, running from 6 to 134.
    const QRectF globe(6, 6, size - 12, size - 12);
    // The light centre is shifted up and to the left by size / 6 (about 23 at 140). The radius
    // size / 1.6 (87.5) reaches past the rim, so the far edge gets the darkest blue.
    QRadialGradient sea(globe.center() - QPointF(size / 6.0, size / 6.0), size / 1.6);
    sea.setColorAt(0, QColor(150, 210, 255));
    sea.setColorAt(1, QColor(20, 80, 170));
    p.setPen(QPen(QColor(10, 50, 120), 2));
    p.setBrush(sea);
    p.drawEllipse(globe);
    // Meridians and parallels.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 245, 255, 170), 1.2));
    // Full-height ellipses 20%, 55% and 100% as wide as the globe, all centred; the last one
    // retraces the outline.
    for (const double f : {0.2, 0.55, 1.0})
        p.drawEllipse(QRectF(globe.center().x() - globe.width() * f / 2, globe.top(), globe.width() * f,
                             globe.height()));
    for (const double f : {0.25, 0.5, 0.75}) {
        const double y = globe.top() + globe.height() * f;
        // Half the chord of the circle at relative height f. For f = 0.25, sqrt(0.1875) ≈ 0.433 of
        // 128 gives about 55 pixels on each side; for f = 0.5 it is 64, the full radius.
        const double half = std::sqrt(0.25 - (f - 0.5) * (f - 0.5)) * globe.width();
        p.drawLine(QPointF(globe.center().x() - half, y), QPointF(globe.center().x() + half, y));
    }
    return picture;
}

QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    // Plain text, so the entry text is shown literally rather than read as rich text; long names
    // wrap inside the fixed box.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // All buttons sit in one row at y = 172, and only their left edges differ.
    button->setGeometry(left, 172, 65, 25);
    return button;
}

} // namespace

WorldHolidaysWindow::WorldHolidaysWindow(Program& program)
    : QDialog(program.MainWidget(), Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint)
    , program_(program)
{
    setObjectName(QStringLiteral("WorldHolidaysWindow"));
    setWindowTitle(QStringLiteral("The World Holidays Today"));
    setFixedSize(347, 204);
    (new GradientBackground(this))->setObjectName(QStringLiteral("dxfBackGround"));

    lblCountry = MakeLabel(this, "lblCountry", QRect(8, 8, 185, 42));
    QFont bold = lblCountry->font();
    bold.setBold(true);
    lblCountry->setFont(bold);
    lblCountry->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHoliday = MakeLabel(this, "lblHoliday", QRect(8, 54, 185, 80));
    lblHoliday->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    img01 = new QLabel(this);
    img01->setObjectName(QStringLiteral("img01"));
    img01->setGeometry(199, 8, 140, 140);
    img01->setPixmap(GlobePicture(140));

    RxGIFAnimator1 = new QLabel(this);
    RxGIFAnimator1->setObjectName(QStringLiteral("RxGIFAnimator1"));
    RxGIFAnimator1->setGeometry(8, 134, 64, 64);
    // The movie is owned by the dialog and is only started by showEvent or SetUp.
    animation_ = new QMovie(program_.ProgramFolder + QStringLiteral("art/Clock.gif"), QByteArray(), this);
    RxGIFAnimator1->setMovie(animation_);

    chBoxDontShow = new QCheckBox(this);
    chBoxDontShow->setObjectName(QStringLiteral("chBoxDontShow"));
    chBoxDontShow->setGeometry(80, 148, 17, 17);
    lblShow = new QLabel(QStringLiteral("Show at Startup"), this);
    lblShow->setObjectName(QStringLiteral("lblShow"));
    lblShow->setGeometry(99, 148, 98, 17);
    // Clicking the caption toggles the check box.
    LabelClick::Connect(lblShow, [this] { chBoxDontShow->toggle(); });

    btnPrev = MakeButton(this, "btnPrev", QStringLiteral("Prev"), 130);
    btnNext = MakeButton(this, "btnNext", QStringLiteral("Next"), 202);
    btnOk = MakeButton(this, "btnOk", QStringLiteral("Ok"), 274);
    btnOk->setDefault(true);
    connect(btnPrev, &QPushButton::clicked, this, &WorldHolidaysWindow::btnPrevClick);
    connect(btnNext, &QPushButton::clicked, this, &WorldHolidaysWindow::btnNextClick);
    connect(btnOk, &QPushButton::clicked, this, &WorldHolidaysWindow::btnOkClick);

    frame_ = new DialogFrame(this, DialogFrame::Corner);
}

const std::vector<LanguageBinding>& WorldHolidaysWindow::LanguageBindings()
{
    // The caption and the two entry labels always show the day's data
    // (FillHolidayWindow), so a change of language does not blank them.
    static const std::vector<LanguageBinding> bindings = {
        {"lblShow", LanguageBinding::Caption, 215},
        {"btnPrev", LanguageBinding::Caption, 216},
        {"btnNext", LanguageBinding::Caption, 217},
        {"btnOk", LanguageBinding::Caption, 0},
    };
    return bindings;
}

const std::vector<ColorBinding>& WorldHolidaysWindow::ColorBindings()
{
    static const std::vector<ColorBinding> bindings = {
        {"dxfBackGround", ColorBinding::Background},
        {"lblCountry", ColorBinding::LabelText},
        {"lblHoliday", ColorBinding::LabelText},
        {"lblShow", ColorBinding::LabelText},
    };
    return bindings;
}

void WorldHolidaysWindow::SetHolidays(TodayHolidays holidays)
{
    // Always kept, even when the browser is not rebuilt, so that the next set-up starts from this
    // data.
    loaded_ = std::move(holidays);
    if (!isVisible()) {
        setUpPending_ = true;
        return;
    }
    // Open already: keep the place unless the day's entries have changed
    // (the command after midnight, or an edited file).
    const TodayHolidays& shown = browser_.Holidays();
    // The same month, day and entries keep the user's current position in the list.
    if (shown.Month == loaded_.Month && shown.Day == loaded_.Day && shown.Entries == loaded_.Entries)
        return;
    // Otherwise the browser restarts at the first entry of the new data.
    browser_ = HolidayBrowser(loaded_);
    FillHolidayWindow();
}

void WorldHolidaysWindow::SetUp()
{
    // Cleared first, so that later showings of this same opening skip the set-up.
    setUpPending_ = false;
    animation_->stop();
    // Stopping and then starting rewinds the animation to its first frame.
    animation_->start();
    chBoxDontShow->setChecked(program_.Settings.ShowHistory);
    browser_ = HolidayBrowser(loaded_);
    FillHolidayWindow();
    // Records that the window has been shown, using the current time, after the first entry is on
    // screen.
    MarkWorldHolidaysShown(program_.Settings, program_.Now());
    btnOk->setFocus();
}

void WorldHolidaysWindow::FillHolidayWindow()
{
    // Prev and Next are enabled only when the browser can move in that direction.
    btnPrev->setEnabled(browser_.PrevEnabled());
    btnNext->setEnabled(browser_.NextEnabled());
    setWindowTitle(Text(HolidayCaption(program_.Language, browser_)));
    const HolidayEntry entry = browser_.Shown();
    lblCountry->setText(Text(entry.Country));
    lblHoliday->setText(Text(entry.Holiday));
}

void WorldHolidaysWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Without a pending set-up, for example when a minimized window is restored, only the
    // animation resumes, since hideEvent stopped it.
    if (setUpPending_)
        SetUp();
    else
        animation_->start();
    frame_->BringWindowsToFront();
}

void WorldHolidaysWindow::hideEvent(QHideEvent* event)
{
    // Keeps the animation from running while the window is hidden.
    animation_->stop();
    QDialog::hideEvent(event);
}

void WorldHolidaysWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The labels and pictures pass their double clicks on to the window.
    if (event->button() == Qt::LeftButton)
        btnOkClick();
}

void WorldHolidaysWindow::btnPrevClick()
{
    // The browser moves first, and FillHolidayWindow then updates the labels, caption and button
    // states.
    browser_.Prev();
    FillHolidayWindow();
}

void WorldHolidaysWindow::btnNextClick()
{
    browser_.Next();
    FillHolidayWindow();
}

void WorldHolidaysWindow::btnOkClick()
{
    // A second click while the window slides out changes nothing.
    if (frame_->tmrClose->isActive())
        return;
    // The check box is saved and written out before accept, so the choice survives even if the
    // close is later refused.
    program_.Settings.ShowHistory = chBoxDontShow->isChecked();
    program_.SaveSettings();
    accept();
}

void WorldHolidaysWindow::keyPressEvent(QKeyEvent* event)
{
    // Ok is also the cancel button: Esc answers Ok, settings and all.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btnOkClick();
        return;
    }
    // Every other key, including Esc with a modifier, goes to the base class.
    QDialog::keyPressEvent(event);
}

void WorldHolidaysWindow::done(int result)
{
    // The dialog closes only when the frame agrees; otherwise it stays open.
    if (frame_->CloseQuery(result))
        QDialog::done(result);
}
