#include "platform/folders.h"

#include "store/file_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

QString ChooseProgramFolder(const QString& binaryFolder)
{
    QString beside = binaryFolder;
    if (!beside.endsWith(QLatin1Char('/')))
        beside += QLatin1Char('/');
    // The language files stand for the whole of the shipped data: without
    // them no window has its texts.
    if (QFileInfo(beside + QStringLiteral("language")).isDir())
        return beside;
    const QString installed = QDir::cleanPath(beside + QStringLiteral("../share/chimewell")) + QLatin1Char('/');
    if (QFileInfo(installed + QStringLiteral("language")).isDir())
        return installed;
    return beside;
}

QString ProgramFolder()
{
    // Before the application object exists (the single-instance lock is
    // taken first thing), the kernel still knows the binary.
    const QString binaryFolder = QCoreApplication::instance()
                                     ? QCoreApplication::applicationDirPath()
                                     : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return ChooseProgramFolder(binaryFolder);
}

static QString WithSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

DataFolderChoice ChooseDataFolder(const QString& home, const QString& xdgDataHome,
                                  const QString& programFolder)
{
    if (home.isEmpty())
        return {WithSlash(programFolder), true};
    const QString base = !xdgDataHome.isEmpty() && QFileInfo(xdgDataHome).isDir()
                             ? xdgDataHome
                             : home + QStringLiteral("/.local/share");
    const QString folder = WithSlash(base) + QStringLiteral("Chimewell/");
    // Earlier versions used ~/Chimewell when ~/.local/share was missing:
    // their data stays where it is until the usual folder exists.
    const QString earlier = WithSlash(home) + QStringLiteral("Chimewell/");
    if (!QFileInfo(folder).isDir() && QFileInfo(earlier).isDir())
        return {earlier, false};
    return {folder, false};
}

namespace {

// mkdir for one level; true when the folder exists afterwards.
bool MakeFolder(const QString& path, QString* error)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        *error = QString::fromStdString(FileError::FromErrno(errno).Message);
        return false;
    }
    if (!QFileInfo(path).isDir()) {
        *error = QString::fromStdString(FileError::FromErrno(ENOTDIR).Message);
        return false;
    }
    return true;
}

} // namespace

QString FindDataFolder(const QString& programFolder, QString* error)
{
    const QString home = qEnvironmentVariable("HOME");
    const DataFolderChoice choice = ChooseDataFolder(home, qEnvironmentVariable("XDG_DATA_HOME"), programFolder);
    if (choice.InProgramFolder)
        return choice.Path;
    // ~/.local/share is made as the base directory rules ask (mode 0700);
    // anything above it, the home folder itself, is not invented.
    const QString localShare = WithSlash(home) + QStringLiteral(".local/share/");
    if (choice.Path.startsWith(localShare)
        && (!MakeFolder(WithSlash(home) + QStringLiteral(".local"), error) || !MakeFolder(localShare, error)))
        return {};
    if (!MakeFolder(choice.Path, error))
        return {};
    return choice.Path;
}
