#include "app/ui/messages.h"
#include "app/ui/tform1.h"
#include "app/ui/tform8.h"
#include "app/ui/tform9.h"
#include "editors/ui/item_windows.h"
#include "scheduler/ui/tform20.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/instance_lock.h"
#include "platform/media_audio_output.h"
#include "platform/session_end.h"
#include "platform/system_tray_icon.h"
#include "platform/x11_hot_key_grabber.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    // Before anything else: a second copy ends quietly and leaves the first alone.
    InstanceLock lock;
    if (lock.IsAnotherInstanceRunning())
        return 0;

    // Window placement and key grabs need X11; under Wayland run on XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Chimewell"));
    QApplication::setQuitOnLastWindowClosed(false);

    // Early, so a termination signal during start-up is handled once the loop runs.
    SessionEndWatcher sessionEnd;

    SystemClock clock;
    auto form1 = std::make_unique<TForm1>(ProgramFolder(), clock, new SystemTrayIcon, new X11HotKeyGrabber);
    if (form1->CreationFailed()) {
        ShowErrorMessage(nullptr, form1->CreationError());
        return 1;
    }
    // The other windows, created once and reused; each joins the language
    // table and the colour scheme, in this order.
    CreateItemWindows(form1.get());
    form1->Form8 = new TForm8(form1.get());
    form1->LanguageWindows.Register(form1->Form8, TForm8::LanguageBindings());
    form1->ColorWindows.Register(form1->Form8, TForm8::ColorBindings());
    form1->Form9 = new TForm9(form1.get());
    form1->LanguageWindows.Register(form1->Form9, TForm9::LanguageBindings());
    form1->ColorWindows.Register(form1->Form9, TForm9::ColorBindings());
    auto* form20 = new TForm20(form1.get());
    form1->Form20 = form20;
    form1->LanguageWindows.Register(form20, TForm20::LanguageBindings());
    form1->ColorWindows.Register(form20, TForm20::ColorBindings());

    form1->Audio = std::make_unique<MediaAudioOutput>();

    QObject::connect(&sessionEnd, &SessionEndWatcher::sessionEnding, form1.get(), &TForm1::OnSessionEnding);

    QObject::connect(form1.get(), &TForm1::programEnds, &app, [] { QCoreApplication::exit(0); });

    form1->show();
    const int status = QApplication::exec();
    form1.reset(); // saves the settings and the wallpaper list
    return status;
}
