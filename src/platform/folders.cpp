#include "platform/folders.h"

#include "store/file_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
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
    QString base;
    if (!xdgDataHome.isEmpty() && QFileInfo(xdgDataHome).isDir())
        base = xdgDataHome;
    else if (QFileInfo(home + QStringLiteral("/.local/share")).isDir())
        base = home + QStringLiteral("/.local/share");
    else
        base = home;
    return {WithSlash(base) + QStringLiteral("Chimewell/"), false};
}

QString FindDataFolder(const QString& programFolder, QString* error)
{
    const DataFolderChoice choice = ChooseDataFolder(qEnvironmentVariable("HOME"),
                                                     qEnvironmentVariable("XDG_DATA_HOME"),
                                                     programFolder);
    if (choice.InProgramFolder)
        return choice.Path;
    const QByteArray native = QFile::encodeName(choice.Path);
    // One level only: a missing parent is an error, not something to invent.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        *error = QString::fromStdString(FileError::FromErrno(errno).Message);
        return {};
    }
    if (!QFileInfo(choice.Path).isDir()) {
        *error = QString::fromStdString(FileError::FromErrno(ENOTDIR).Message);
        return {};
    }
    return choice.Path;
}
