// How each of the program's windows is made. None is made here: the window
// registry makes a window the first time it is needed and joins it to the
// language table and the colour scheme then. A window the program does not
// have yet is simply not defined, and its menu entry stays disabled.
#include "app/ui/main_window.h"
#include "app/ui/quit_question.h"
#include "editors/ui/birthday_editor.h"
#include "editors/ui/birthday_list.h"
#include "editors/ui/everyday_editor.h"
#include "editors/ui/everyday_list.h"
#include "editors/ui/remind_editor.h"
#include "editors/ui/remind_list.h"
#include "scheduler/ui/passed_reminders.h"
#include "tools/ui/about_window.h"
#include "tools/ui/shutdown_countdown.h"
#include "tools/ui/shutdown_hooks.h"
#include "tools/ui/shutdown_window.h"
#include "ui/information_box.h"

namespace {

// A window that works on the program's shared state.
template <class Window>
void DefineProgramWindow(MainWindow* main, WindowId id)
{
    main->Windows().Define(
        id, [main] { return new Window(*main); }, Window::LanguageBindings(), Window::ColorBindings());
}

// A window that only needs its parent.
template <class Window>
void DefineChildWindow(MainWindow* main, WindowId id)
{
    main->Windows().Define(
        id, [main] { return new Window(main); }, Window::LanguageBindings(), Window::ColorBindings());
}

} // namespace

void MainWindow::DefineWindows()
{
    DefineProgramWindow<RemindEditor>(this, WindowId::RemindEditor);
    DefineProgramWindow<EverydayEditor>(this, WindowId::EverydayEditor);
    DefineProgramWindow<BirthdayEditor>(this, WindowId::BirthdayEditor);
    DefineProgramWindow<RemindList>(this, WindowId::RemindList);
    DefineProgramWindow<EverydayList>(this, WindowId::EverydayList);
    DefineProgramWindow<BirthdayList>(this, WindowId::BirthdayList);
    DefineChildWindow<InformationBox>(this, WindowId::InformationBox);
    DefineChildWindow<QuitQuestion>(this, WindowId::QuitQuestion);
    DefineChildWindow<PassedReminders>(this, WindowId::PassedReminders);
    DefineProgramWindow<AboutWindow>(this, WindowId::About);
    Windows().Define(
        WindowId::Shutdown, [this] { return new ShutdownWindow(*this, MakeShutdownHooks()); },
        ShutdownWindow::LanguageBindings(), ShutdownWindow::ColorBindings());
    Windows().Define(
        WindowId::ShutdownCountdown, [this] { return new ShutdownCountdown(*this, MakeShutdownHooks()); },
        ShutdownCountdown::LanguageBindings(), ShutdownCountdown::ColorBindings());
}
