/*
 * A single-instance lock: an exclusive flock on a file in the data folder. Its descriptor stays in
 * fd_ for the object's lifetime, and closing it in the destructor releases the lock.
 */
#include "platform/instance_lock.h"

#include "platform/folders.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceLock::~InstanceLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

QString InstanceLock::DefaultPath()
{
    QString error;
    const QString folder = FindDataFolder(ProgramFolder(), &error);
    // No data folder: no lock file either; the program reports the folder.
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("chimewell.lock");
}

bool InstanceLock::IsAnotherInstanceRunning(const QString& path)
{
    // Already holding the lock means this process is the running instance.
    if (fd_ >= 0)
        return false;
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A lock file that cannot be opened counts as no other copy, so the program still starts.
    if (fd < 0)
        return false;
    // LOCK_NB fails at once; only EWOULDBLOCK means another process holds the lock, and any other
    // error is treated as no other copy.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held;
    }
    // The descriptor stays open so the lock lasts until destruction.
    fd_ = fd;
    return false;
}
