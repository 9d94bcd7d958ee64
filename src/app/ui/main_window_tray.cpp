// The main window's tray icon, command menu, hot keys, colour scheme and the
// raising of the program's windows.
#include "app/ui/main_window.h"

#include "app/desktop_messages.h"
#include "app/ui/quit_question.h"
#include "app/ui/tray_frames.h"
#include "app/ui/tray_menu.h"
#include "platform/hot_key_grabber.h"
#include "platform/tray_icon.h"
#include "settings/hotkey_shortcuts.h"
#include "settings/hotkey_table.h"
#include "store/atomic_file.h"
#include "store/read_file.h"
#include "ui/dialog_wait.h"
#include "ui/information_box.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QKeySequence>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>

namespace {

QString Text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

void Raise(QWidget* window)
{
    window->raise();
    window->activateWindow();
}

void ShowOrRaise(QWidget* window)
{
    if (window->isVisible())
        Raise(window);
    else
        window->show();
}

// Modal windows are dialogs; anything else simply shows. The caller waits,
// while the tray icon keeps answering (and refusing other windows).
void ExecWindow(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window))
        WaitForDialog(dialog);
    else
        window->show();
}

} // namespace

void MainWindow::CreateTrayIcon()
{
    commandMenu = BuildTrayMenu(this);
    // The menu's texts come first among the windows' texts.
    LanguageWindows.Register(this, TrayMenuLanguageBindings());
    for (QAction* action : commandMenu->findChildren<QAction*>()) {
        if (const std::optional<TrayCommand> command = CommandForEntry(action->objectName().toStdString()))
            connect(action, &QAction::triggered, this, [this, c = *command] { RunCommand(c); });
    }
    connect(commandMenu, &QMenu::aboutToShow, this, &MainWindow::UpdateMenuEntries);

    cycleIconTimer = new QTimer(this);
    cycleIconTimer->setInterval(600);
    connect(cycleIconTimer, &QTimer::timeout, this, &MainWindow::CycleTrayIcon);

    if (hotKeys_) {
        connect(hotKeys_, &HotKeyGrabber::activated, this, &MainWindow::HotKeyPressed);
        connect(hotKeys_, &HotKeyGrabber::bindingAnswered, this, &MainWindow::HotKeyBindingAnswered);
        connect(hotKeys_, &HotKeyGrabber::triggerShown, this, &MainWindow::HotKeyTriggerShown);
        // The entry's caption in the language of the moment the desktop is asked.
        hotKeys_->Describe = [this](int id) {
            const HotKey* key = HotKeyById(id);
            QAction* action = key ? TrayMenuEntry(commandMenu, key->MenuEntry) : nullptr;
            if (!action)
                return QString();
            auto* menu = qobject_cast<QMenu*>(action->parent());
            const QString submenu = menu && menu != commandMenu ? menu->title() : QString();
            return QString::fromStdString(ShortcutDescription(submenu.toStdString(), action->text().toStdString()));
        };
    }
    // Every window carries the bell, drawn in several sizes.
    QApplication::setWindowIcon(TrayFrame(0));
    if (!trayIcon)
        return;
    trayIcon->SetIcon(TrayFrame(0));
    trayIcon->SetToolTip(QStringLiteral("Chimewell 2.0"));
    trayIcon->SetMenu(commandMenu);
    connect(trayIcon, &TrayIcon::clicked, this, &MainWindow::TrayIconClick);
    connect(trayIcon, &TrayIcon::doubleClicked, this, &MainWindow::TrayIconDblClick);
    trayIcon->Show();
}

void MainWindow::AttachTrayMenu()
{
    if (trayIcon)
        trayIcon->SetMenu(commandMenu);
}

void MainWindow::DetachTrayMenu()
{
    if (trayIcon)
        trayIcon->SetMenu(nullptr);
}

void MainWindow::StartAlertCycling()
{
    if (AlertCount == 0) {
        DetachTrayMenu();
        cycleIconTimer->start();
    }
    ++AlertCount;
}

void MainWindow::StopAlertCycling()
{
    // A stop without its start must not leave the count below zero, where
    // the menu would never come back.
    if (AlertCount <= 0)
        return;
    if (--AlertCount > 0)
        return;
    cycleIconTimer->stop();
    trayFrame_ = 0;
    if (trayIcon)
        trayIcon->SetIcon(TrayFrame(0));
    if (!Windows().Showing(WindowId::QuitQuestion))
        AttachTrayMenu();
}

void MainWindow::CycleTrayIcon()
{
    trayFrame_ = (trayFrame_ + 1) % TrayFrameCount;
    if (trayIcon)
        trayIcon->SetIcon(TrayFrame(trayFrame_));
}

bool MainWindow::AnyWindowOpen() const
{
    // The Information box, the quit question, the world holidays and the
    // alerts do not keep other commands away.
    for (const WindowId id : {WindowId::RemindEditor, WindowId::EverydayEditor, WindowId::BirthdayEditor,
                              WindowId::RemindList, WindowId::EverydayList, WindowId::BirthdayList,
                              WindowId::About, WindowId::Settings, WindowId::Shutdown,
                              WindowId::ShutdownCountdown, WindowId::YearCalendar, WindowId::PassedReminders,
                              WindowId::Wallpaper, WindowId::MonthCalendar}) {
        if (Windows().Showing(id))
            return true;
    }
    return false;
}

std::vector<QWidget*> MainWindow::WindowsToFront()
{
    // The month calendar and the alert windows are left where they are.
    std::vector<QWidget*> windows;
    for (int i = 1; i < WindowIdCount; ++i) {
        const auto id = WindowId(i);
        if (id != WindowId::MonthCalendar && Windows().Showing(id))
            windows.push_back(Windows().Built(id));
    }
    return windows;
}

void MainWindow::RaiseWindows()
{
    // The desktop calendar comes up too, but never takes the focus.
    if (isVisible())
        raise();
    for (QWidget* window : WindowsToFront())
        window->raise();
}

void MainWindow::BringWindowsToFront()
{
    RaiseWindows();
    const std::vector<QWidget*> windows = WindowsToFront();
    if (!windows.empty())
        windows.back()->activateWindow();
}

void MainWindow::SetTrayDefaultItem()
{
    MarkDefaultEntries(commandMenu, TrayDefaultEntries(Settings.DblClickAction));
}

bool MainWindow::CommandAvailable(TrayCommand command) const
{
    const TrayCommandInfo& info = CommandInfo(command);
    switch (info.Kind) {
    case CommandKind::Help:
    case CommandKind::Exit:
        return true;
    case CommandKind::TodayHolidays:
        return Windows().Defined(info.Window) && LoadTodayHolidays;
    default:
        return Windows().Defined(info.Window);
    }
}

void MainWindow::UpdateMenuEntries()
{
    for (int c = 0; c < TrayCommandCount; ++c) {
        const auto command = TrayCommand(c);
        if (QAction* action = TrayMenuEntry(commandMenu, CommandInfo(command).Entry))
            action->setEnabled(CommandAvailable(command));
    }
}

int MainWindow::ShowInformation(const QString& text, bool withCancel)
{
    auto* box = Windows().Get<InformationBox>(WindowId::InformationBox);
    if (!box || box->isVisible())
        return QDialog::Rejected;
    return box->ShowInformation(text, withCancel);
}

void MainWindow::RunCommand(TrayCommand command)
{
    // A command whose window the program does not have does nothing, like
    // its disabled menu entry.
    if (!CommandAvailable(command))
        return;
    const TrayCommandInfo& info = CommandInfo(command);
    switch (info.Kind) {
    case CommandKind::Exclusive: {
        if (AnyWindowOpen()) {
            ShowInformation(QString::fromStdString(Language.Entry(80)), false);
            return;
        }
        if (command == TrayCommand::ShowRemind || command == TrayCommand::ShowBirthday) {
            QWidget* form = Windows().Get(info.Window);
            // The lists open on all items, not on the date chosen last time.
            if (auto* all = form->findChild<QRadioButton*>(QStringLiteral("rbtnAll")))
                all->setChecked(true);
            if (auto* picker = form->findChild<QWidget*>(QStringLiteral("DateTimePicker01")))
                picker->setEnabled(false);
        }
        ExecWindow(Windows().Get(info.Window));
        return;
    }
    case CommandKind::Single:
        ShowOrRaise(Windows().Get(info.Window));
        return;
    case CommandKind::TodayHolidays:
        if (!LoadTodayHolidays()) {
            ShowInformation(QString::fromStdString(Language.Entry(85)), false);
            return;
        }
        ShowOrRaise(Windows().Get(info.Window));
        return;
    case CommandKind::Modal:
        if (QWidget* window = Windows().Get(info.Window); !window->isVisible())
            ExecWindow(window);
        return;
    case CommandKind::Help:
        // The desktop's browser reports a missing page itself; a desktop with
        // nothing to open it is ours to report.
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(ProgramFolder + QStringLiteral("help/index.html"))))
            ShowInformation(Text(Language.Entry(NoHelpViewerEntry)), false);
        return;
    case CommandKind::Exit:
        close();
        return;
    }
}

void MainWindow::ShowCommandMenuAtPointer()
{
    const bool menuAway = trayIcon ? trayIcon->Menu() == nullptr : AlertCount > 0;
    if (menuAway || commandMenu->isVisible()) {
        BringWindowsToFront();
        return;
    }
    commandMenu->popup(QCursor::pos());
    commandMenu->activateWindow();
}

void MainWindow::CheckTrayHost()
{
    // Some desktops start their notification area after the programs of the
    // session: it gets a few seconds before the user is told.
    if (!trayIcon || trayIcon->HostAvailable())
        return;
    QTimer::singleShot(TrayHostWaitMs, this, [this] {
        if (!trayIcon->HostAvailable())
            ShowInformation(Text(Language.Entry(NoTrayEntry)), false);
    });
}

void MainWindow::TrayIconClick()
{
    BringWindowsToFront();
}

void MainWindow::TrayIconDblClick()
{
    // With the menu away (an alert, the countdown, the quit question) a
    // double-click only brings the windows forward.
    if (trayIcon && trayIcon->Menu()) {
        if (const std::optional<TrayCommand> command = CommandForDblClick(Settings.DblClickAction))
            RunCommand(*command);
    }
    BringWindowsToFront();
}

void MainWindow::RegisterHotKeys()
{
    std::vector<std::string_view> taken;
    bool pending = false;
    for (const HotKey& key : HotKeyTable()) {
        const HotKeyGrabber::Result result =
            hotKeys_ ? hotKeys_->Register(key) : HotKeyGrabber::Result::Unavailable;
        if (result == HotKeyGrabber::Result::Taken)
            taken.push_back(key.Keys);
        // The desktop names the trigger once it has bound the key.
        pending = pending || result == HotKeyGrabber::Result::Pending;
        // Keys held elsewhere keep their text in the menu: they are still the
        // program's keys, and work once the other program lets them go.
        if (QAction* action = TrayMenuEntry(commandMenu, key.MenuEntry))
            action->setShortcut(result == HotKeyGrabber::Result::Unavailable
                                        || result == HotKeyGrabber::Result::Pending
                                    ? QKeySequence()
                                    : QKeySequence::fromString(Text(key.Keys), QKeySequence::PortableText));
    }
    HotKeysRegistered = true;
    hotKeysTaken_ = taken;
    // A desktop that binds the keys itself answers later; the report waits
    // for its answer, so the remembered set stays the one last reported.
    hotKeysReportDue_ = !pending;
    if (!startingUp_)
        ReportHotKeysTaken();
}

void MainWindow::HotKeyBindingAnswered(bool bound)
{
    if (!HotKeysRegistered)
        return;
    // A refused or failed set is reported like keys held elsewhere, once.
    hotKeysTaken_.clear();
    if (!bound) {
        for (const HotKey& key : HotKeyTable())
            hotKeysTaken_.push_back(key.Keys);
    }
    hotKeysReportDue_ = true;
    if (!startingUp_)
        ReportHotKeysTaken();
}

void MainWindow::HotKeyTriggerShown(int id, const QString& trigger)
{
    const HotKey* key = HotKeyById(id);
    if (!HotKeysRegistered || !key)
        return;
    if (QAction* action = TrayMenuEntry(commandMenu, key->MenuEntry))
        action->setShortcut(QKeySequence::fromString(trigger, QKeySequence::PortableText));
}

void MainWindow::ReportHotKeysTaken()
{
    if (!hotKeysReportDue_)
        return;
    hotKeysReportDue_ = false;
    // Window managers hold some of these keys on many desktops: a set
    // already reported is not reported again at every start.
    const std::string record = HeldHotKeysRecord(hotKeysTaken_);
    const std::string path = (DataFolder + QLatin1String(HeldHotKeysFileName)).toStdString();
    std::string reported;
    ReadFileBytes(path, reported, ReadLimit::SettingsFile);
    if (reported == record)
        return;
    // A record that cannot be written only means the report comes again.
    WriteFileAtomically(path, record);
    if (hotKeysTaken_.empty())
        return;
    // Built now, in the interface language of this moment.
    ShowInformation(QString::fromStdString(HotKeysTakenMessage(Language, hotKeysTaken_)), false);
}

void MainWindow::UnregisterHotKeys()
{
    for (const HotKey& key : HotKeyTable()) {
        if (hotKeys_)
            hotKeys_->Unregister(key.Id);
        if (QAction* action = TrayMenuEntry(commandMenu, key.MenuEntry))
            action->setShortcut(QKeySequence());
    }
    hotKeysTaken_.clear();
    hotKeysReportDue_ = false;
    HotKeysRegistered = false;
}

void MainWindow::HotKeyPressed(int id)
{
    const HotKey* key = HotKeyById(id);
    if (!key)
        return;
    if (const std::optional<TrayCommand> command = CommandForEntry(key->MenuEntry))
        RunCommand(*command);
}

void MainWindow::ApplyColorScheme(const SchemeColors& colors)
{
    ShownColors = colors;
    ColorWindows.Apply(colors);
}

void MainWindow::ApplyColorScheme()
{
    ApplyColorScheme(ColorsOfIndices({Settings.BeginColor, Settings.EndColor, Settings.FontColor}));
}

SchemeColors MainWindow::AlertWindowColors() const
{
    // The scheme every window shows now; before the first one was applied,
    // the scheme of the settings.
    if (ShownColors)
        return *ShownColors;
    return ColorsOfIndices({Settings.BeginColor, Settings.EndColor, Settings.FontColor});
}
