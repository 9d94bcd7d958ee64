// The main window's tray icon, command menu, hot keys, colour scheme and the
// raising of the program's windows.
#include "app/ui/tform1.h"

#include "app/ui/tform8.h"
#include "app/ui/tform9.h"
#include "app/ui/tray_frames.h"
#include "app/ui/tray_menu.h"
#include "platform/hot_key_grabber.h"
#include "platform/tray_icon.h"
#include "settings/hotkey_table.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QKeySequence>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>

namespace {

// A string_view need not end in a null, so its size is passed; the bytes are read as UTF-8.
QString Text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

void Raise(QWidget* window)
{
    window->raise();
    window->activateWindow();
}

} // namespace

void TForm1::CreateTrayIcon()
{
    PopupMenu1 = BuildTrayMenu(this);
    // The menu's texts come first among the windows' texts.
    LanguageWindows.Register(this, TrayMenuLanguageBindings());
    // Each action whose object name maps to a command is connected; other actions stay
    // unconnected. The command is copied into the lambda.
    for (QAction* action : PopupMenu1->findChildren<QAction*>()) {
        if (const std::optional<TrayCommand> command = CommandForEntry(action->objectName().toStdString()))
            connect(action, &QAction::triggered, this, [this, c = *command] { RunCommand(c); });
    }
    // Entries are enabled or disabled just before the menu opens, so they follow the windows built
    // since the last time.
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TForm1::UpdateMenuEntries);

    tmrCycleIcon = new QTimer(this);
    // Each icon frame shows for 600 ms while alerts are open.
    tmrCycleIcon->setInterval(600);
    connect(tmrCycleIcon, &QTimer::timeout, this, &TForm1::CycleTrayIcon);

    // Hot keys are connected even without a tray icon; only the icon setup below is skipped then.
    if (hotKeys_)
        connect(hotKeys_, &HotKeyGrabber::activated, this, &TForm1::HotKeyPressed);
    if (!CoolTrayIcon1)
        return;
    CoolTrayIcon1->SetIcon(TrayFrame(0));
    CoolTrayIcon1->SetToolTip(QStringLiteral("Chimewell 2.0"));
    CoolTrayIcon1->SetMenu(PopupMenu1);
    connect(CoolTrayIcon1, &TrayIcon::clicked, this, &TForm1::CoolTrayIcon1Click);
    connect(CoolTrayIcon1, &TrayIcon::doubleClicked, this, &TForm1::CoolTrayIcon1DblClick);
    CoolTrayIcon1->Show();
}

void TForm1::AttachTrayMenu()
{
    if (CoolTrayIcon1)
        CoolTrayIcon1->SetMenu(PopupMenu1);
}

void TForm1::DetachTrayMenu()
{
    if (CoolTrayIcon1)
        CoolTrayIcon1->SetMenu(nullptr);
}

// The first alert detaches the menu and starts the cycling; later ones only count. With two alerts
// the count is 2, closing one leaves 1 and the icon keeps cycling.
void TForm1::StartAlertCycling()
{
    if (AlertCount == 0) {
        DetachTrayMenu();
        tmrCycleIcon->start();
    }
    ++AlertCount;
}

void TForm1::StopAlertCycling()
{
    // A stop without its start must not leave the count below zero, where
    // the menu would never come back.
    if (AlertCount <= 0)
        return;
    if (--AlertCount > 0)
        return;
    // The last alert closed: the icon goes back to frame 0.
    tmrCycleIcon->stop();
    trayFrame_ = 0;
    if (CoolTrayIcon1)
        CoolTrayIcon1->SetIcon(TrayFrame(0));
    // While Form9 is open, the menu stays detached.
    if (!Form9 || !Form9->isVisible())
        AttachTrayMenu();
}

void TForm1::CycleTrayIcon()
{
    // The frame wraps to 0 after the last one; with 4 frames it runs 1, 2, 3, 0, 1 and so on.
    trayFrame_ = (trayFrame_ + 1) % TrayFrameCount;
    if (CoolTrayIcon1)
        CoolTrayIcon1->SetIcon(TrayFrame(trayFrame_));
}

bool TForm1::AnyWindowOpen() const
{
    // These windows make an Exclusive command refuse; Form8, Form9 and Form19 are not among them
    // and never block.
    for (const QDialog* form : {Form2, Form3, Form4, Form5, Form6, Form7, Form13, Form14, Form16, Form17,
                                Form18, Form20, Form21, Form22}) {
        if (form && form->isVisible())
            return true;
    }
    return false;
}

void TForm1::BringWindowsToFront()
{
    // The month calendar and the alert windows are left where they are.
    QWidget* const forms[] = {this,   Form2,  Form3,  Form4,  Form5,  Form6,  Form7,  Form8,  Form9,
                              Form13, Form14, Form16, Form17, Form18, Form19, Form20, Form21};
    for (QWidget* form : forms) {
        if (form && form->isVisible())
            Raise(form);
    }
}

void TForm1::SetTrayDefaultItem()
{
    MarkDefaultEntries(PopupMenu1, TrayDefaultEntries(Settings.DblClickAction));
}

QDialog* TForm1::FormByNumber(int number) const
{
    // The numbers follow the FormN fields; any other number gives nullptr, which CommandAvailable
    // treats as unavailable.
    switch (number) {
    case 2: return Form2;
    case 3: return Form3;
    case 4: return Form4;
    case 5: return Form5;
    case 6: return Form6;
    case 7: return Form7;
    case 13: return Form13;
    case 14: return Form14;
    case 16: return Form16;
    case 17: return Form17;
    case 18: return Form18;
    case 19: return Form19;
    case 20: return Form20;
    case 21: return Form21;
    case 22: return Form22;
    default: return nullptr;
    }
}

bool TForm1::CommandAvailable(TrayCommand command) const
{
    const TrayCommandInfo& info = CommandInfo(command);
    // Help and Exit are always available; today's holidays need both the window and the loader;
    // every other command needs its window.
    switch (info.Kind) {
    case CommandKind::Help:
    case CommandKind::Exit:
        return true;
    case CommandKind::TodayHolidays:
        return Form19 && LoadTodayHolidays;
    default:
        return FormByNumber(info.Window) != nullptr;
    }
}

void TForm1::UpdateMenuEntries()
{
    // Commands are walked by index; one with no menu entry is skipped.
    for (int c = 0; c < TrayCommandCount; ++c) {
        const auto command = TrayCommand(c);
        if (QAction* action = TrayMenuEntry(PopupMenu1, CommandInfo(command).Entry))
            action->setEnabled(CommandAvailable(command));
    }
}

int TForm1::ShowInformation(const QString& text, bool withCancel)
{
    // With Form8 missing or already showing, nothing is shown and the answer is Rejected, as if
    // the user said no.
    if (!Form8 || Form8->isVisible())
        return QDialog::Rejected;
    return Form8->ShowInformation(text, withCancel);
}

void TForm1::RunCommand(TrayCommand command)
{
    // A command whose window is not built yet does nothing, like its
    // disabled menu entry.
    if (!CommandAvailable(command))
        return;
    const TrayCommandInfo& info = CommandInfo(command);
    QDialog* form = FormByNumber(info.Window);
    switch (info.Kind) {
    case CommandKind::Exclusive:
        // An Exclusive window opens only when none of the listed windows is open; otherwise
        // language entry 80 is shown.
        if (AnyWindowOpen()) {
            ShowInformation(QString::fromStdString(Language.Entry(80)), false);
            return;
        }
        // form is not null here, since CommandAvailable checked it.
        if (command == TrayCommand::ShowRemind || command == TrayCommand::ShowBirthday) {
            // The lists open on all items, not on the date chosen last time.
            if (auto* all = form->findChild<QRadioButton*>(QStringLiteral("rbtnAll")))
                all->setChecked(true);
            if (auto* picker = form->findChild<QWidget*>(QStringLiteral("DateTimePicker01")))
                picker->setEnabled(false);
        }
        // exec waits until the window is closed.
        form->exec();
        return;
    case CommandKind::Single:
        // A Single window is raised when open and otherwise shown without blocking.
        if (form->isVisible())
            Raise(form);
        else
            form->show();
        return;
    case CommandKind::TodayHolidays:
        // The holidays are loaded again each time; a day with none shows language entry 85 instead
        // of the window.
        if (!LoadTodayHolidays()) {
            ShowInformation(QString::fromStdString(Language.Entry(85)), false);
            return;
        }
        if (form->isVisible())
            Raise(form);
        else
            form->show();
        return;
    case CommandKind::Modal:
        // A Modal window already open is not run a second time.
        if (!form->isVisible())
            form->exec();
        return;
    case CommandKind::Help:
        // The desktop's browser reports a missing page itself.
        QDesktopServices::openUrl(QUrl::fromLocalFile(ProgramFolder + QStringLiteral("help/index.html")));
        return;
    case CommandKind::Exit:
        // close() goes through closeEvent, so the quit question can still stop the program from
        // ending.
        close();
        return;
    }
}

void TForm1::CoolTrayIcon1Click()
{
    BringWindowsToFront();
}

void TForm1::CoolTrayIcon1DblClick()
{
    // With the menu away (an alert, the countdown, the quit question) a
    // double-click only brings the windows forward.
    if (CoolTrayIcon1 && CoolTrayIcon1->Menu()) {
        if (const std::optional<TrayCommand> command = CommandForDblClick(Settings.DblClickAction))
            RunCommand(*command);
    }
    // Runs after any command, so the windows always come forward.
    BringWindowsToFront();
}

void TForm1::RegisterHotKeys()
{
    // Keys that another program holds are gathered for one report.
    std::vector<std::string_view> taken;
    for (const HotKey& key : HotKeyTable()) {
        const HotKeyGrabber::Result result =
            hotKeys_ ? hotKeys_->Register(key) : HotKeyGrabber::Result::Unavailable;
        if (result == HotKeyGrabber::Result::Taken)
            taken.push_back(key.Keys);
        // The menu shows only the keys that really reach the program.
        if (QAction* action = TrayMenuEntry(PopupMenu1, key.MenuEntry))
            action->setShortcut(result == HotKeyGrabber::Result::Registered
                                    ? QKeySequence::fromString(Text(key.Keys), QKeySequence::PortableText)
                                    : QKeySequence());
    }
    HotKeysRegistered = true;
    // The message is built only when a key is taken; an empty string means there is nothing to
    // report.
    hotKeysTaken_ = taken.empty() ? QString() : QString::fromStdString(HotKeysTakenMessage(Language, taken));
    // During start-up the report waits for a later ReportHotKeysTaken.
    if (!startingUp_)
        ReportHotKeysTaken();
}

void TForm1::ReportHotKeysTaken()
{
    if (hotKeysTaken_.isEmpty())
        return;
    // Copied and cleared before showing, so the report appears once.
    const QString text = hotKeysTaken_;
    hotKeysTaken_.clear();
    ShowInformation(text, false);
}

void TForm1::UnregisterHotKeys()
{
    for (const HotKey& key : HotKeyTable()) {
        // Menu shortcuts are cleared even without a grabber.
        if (hotKeys_)
            hotKeys_->Unregister(key.Id);
        if (QAction* action = TrayMenuEntry(PopupMenu1, key.MenuEntry))
            action->setShortcut(QKeySequence());
    }
    hotKeysTaken_.clear();
    HotKeysRegistered = false;
}

void TForm1::HotKeyPressed(int id)
{
    // Ids not in the table are ignored.
    const HotKey* key = HotKeyById(id);
    if (!key)
        return;
    // Hot keys go through RunCommand, so they meet the same availability checks as the menu.
    if (const std::optional<TrayCommand> command = CommandForEntry(key->MenuEntry))
        RunCommand(*command);
}

void TForm1::ApplyColorScheme(const SchemeColors& colors)
{
    ColorWindows.Apply(colors);
}

void TForm1::ApplyColorScheme()
{
    // The settings hold three colour indices, which are turned into scheme colours here.
    ApplyColorScheme(ColorsOfIndices({Settings.BeginColor, Settings.EndColor, Settings.FontColor}));
}

SchemeColors TForm1::AlertWindowColors() const
{
    // The colours the remind editor's hour label shows now come first, so alerts match the windows
    // on screen.
    if (const std::optional<SchemeColors> shown = SchemeShownBy(Form2, "lblHours"))
        return *shown;
    // Until the remind editor exists, the scheme of the settings.
    return ColorsOfIndices({Settings.BeginColor, Settings.EndColor, Settings.FontColor});
}
