/*
 * Sets the desktop wallpaper under one lock. It decodes the picture, writes it as a BMP to
 * whichever of two data-folder files comes next, then tries each mechanism
 * ChooseWallpaperMechanisms lists until one succeeds. The session is looked up at each change from
 * the environment, the session bus and a trial X connection. Apply turns a mechanism into
 * gsettings or xfconf-query runs through Run, a Plasma script over D-Bus, or the root-window
 * background. Each failure comes back as text, and Set gathers them in Problems.
 */
#include "platform/system_desktop_wallpaper.h"

#include "platform/jpeg_preview.h"
#include "platform/x11_root_background.h"
#include "store/atomic_file.h"

#include <QBuffer>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QProcess>

#include <xcb/xcb.h>

namespace {

QString RunCommand(const ExternalCommand& command, QByteArray* output)
{
    QProcess process;
    QStringList arguments;
    for (const std::string& argument : command.Arguments)
        arguments << QString::fromStdString(argument);
    const QString program = QString::fromStdString(command.Program);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    // Gives up after 5 seconds to start and 10 to finish; a hung program is killed and given one
    // more second to be reaped.
    if (!process.waitForStarted(5000))
        return program + QStringLiteral(": ") + process.errorString();
    // Closing stdin lets a program that reads its input see end of file instead of waiting.
    process.closeWriteChannel();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(1000);
        return program + QStringLiteral(" did not finish");
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return program + QStringLiteral(" failed") + (error.isEmpty() ? QString() : QStringLiteral(": ") + error);
    }
    if (output)
        *output = process.readAllStandardOutput();
    return {};
}

bool BusAnswers(const char* name)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    return bus.interface()->isServiceRegistered(QString::fromLatin1(name)).value();
}

bool HaveX11()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    // A null display name makes xcb use DISPLAY. The connection is disconnected even when it
    // failed, since xcb_connect returns an error connection that still has to be freed.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool ok = !xcb_connection_has_error(c);
    xcb_disconnect(c);
    return ok;
}

long long ModifiedTime(const QString& path)
{
    const QFileInfo info(path);
    // -1 for a missing file, which NextWallpaperFile treats as the oldest.
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
}

} // namespace

SystemDesktopWallpaper::SystemDesktopWallpaper(const QString& dataFolder)
    : Run(RunCommand)
    , dataFolder_(dataFolder)
{
}

QImage SystemDesktopWallpaper::LoadPicture(const QString& path)
{
    // JPEG through libjpeg-turbo, the rest through Qt; never scaled.
    return LoadPicturePreview(path, QSize(1 << 20, 1 << 20));
}

DesktopSession SystemDesktopWallpaper::CurrentSession() const
{
    DesktopSession session;
    session.CurrentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toStdString();
    session.PlasmaAnswers = BusAnswers("org.kde.plasmashell");
    session.XfconfAnswers = BusAnswers("org.xfce.Xfconf");
    session.GnomeShellAnswers = BusAnswers("org.gnome.Shell");
    session.HaveX11 = HaveX11();
    return session;
}

DesktopWallpaper::Result SystemDesktopWallpaper::Set(const QString& picture, int style)
{
    const std::lock_guard<std::mutex> lock(changing_);
    Result result;
    const QImage image = LoadPicture(picture);
    if (image.isNull()) {
        result.Error = picture + QStringLiteral(": the picture cannot be read");
        return result;
    }

    // The desktop is handed a BMP whatever the source format. It is written to memory first, so a
    // failed conversion leaves both files untouched.
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "bmp").write(image)) {
        result.Error = picture + QStringLiteral(": the picture cannot be converted");
        return result;
    }
    const QString first = dataFolder_ + QLatin1String(WallpaperFileNames[0]);
    const QString second = dataFolder_ + QLatin1String(WallpaperFileNames[1]);
    // Which was written last is known after the first change; before it,
    // the files' times say.
    const int next = lastFile_ >= 0 ? 1 - lastFile_ : NextWallpaperFile(ModifiedTime(first), ModifiedTime(second));
    const QString file = next == 0 ? first : second;
    const FileError written = WriteFileAtomically(QFile::encodeName(file).toStdString(),
                                                  std::string_view(bitmap.constData(), size_t(bitmap.size())));
    if (written.Failed()) {
        result.Error = file + QStringLiteral(": ") + QString::fromStdString(written.Message);
        return result;
    }
    // Recorded only after the write succeeded, so a failed write leaves the same name to be tried
    // next time.
    lastFile_ = next;

    const std::vector<WallpaperMechanism> mechanisms = ChooseWallpaperMechanisms(CurrentSession());
    // The first mechanism that reports no error ends the loop; the errors of those tried before it
    // stay in Problems.
    for (const WallpaperMechanism mechanism : mechanisms) {
        const QString error = Apply(mechanism, file, image, style);
        if (error.isEmpty()) {
            result.Done = true;
            return result;
        }
        result.Problems << QString::fromLatin1(MechanismName(mechanism)) + QStringLiteral(": ") + error;
    }
    // Error is the joined problems when every mechanism failed, or the fixed text when none
    // applied at all.
    result.Error = mechanisms.empty() ? QStringLiteral("No way to set the desktop wallpaper was found.")
                                      : result.Problems.join(QLatin1Char('\n'));
    return result;
}

QString SystemDesktopWallpaper::RunAll(const std::vector<ExternalCommand>& commands)
{
    for (const ExternalCommand& command : commands) {
        // Stops at the first failing command, so later settings are not applied after an earlier
        // one failed.
        const QString error = Run(command, nullptr);
        if (!error.isEmpty())
            return error;
    }
    return {};
}

QString SystemDesktopWallpaper::Apply(WallpaperMechanism mechanism, const QString& file, const QImage& image,
                                      int style)
{
    const std::string path = QFile::encodeName(file).toStdString();
    switch (mechanism) {
    case WallpaperMechanism::Gnome:
    case WallpaperMechanism::Cinnamon:
    case WallpaperMechanism::Mate:
        return RunAll(GsettingsCommands(mechanism, path, style));
    case WallpaperMechanism::Xfce: {
        QByteArray listing;
        // The commands are built from the backdrop properties this listing shows, one pair for
        // each monitor and workspace found.
        const QString error = Run(XfceListCommand(), &listing);
        if (!error.isEmpty())
            return error;
        const std::vector<ExternalCommand> commands = XfceCommands(listing.toStdString(), path, style);
        if (commands.empty())
            return QStringLiteral("no backdrop in xfce4-desktop");
        return RunAll(commands);
    }
    case WallpaperMechanism::Plasma: {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
            QStringLiteral("org.kde.PlasmaShell"), QStringLiteral("evaluateScript"));
        call << QString::fromStdString(PlasmaScript(path, style));
        // Blocks for up to 10 seconds, and only an error reply counts as failure.
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
        if (reply.type() == QDBusMessage::ErrorMessage)
            return reply.errorMessage();
        return {};
    }
    case WallpaperMechanism::X11Root:
        // Uses the image already decoded, not the file just written.
        return SetRootBackground(image, style);
    }
    return QStringLiteral("unknown");
}
