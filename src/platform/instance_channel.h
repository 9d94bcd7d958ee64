#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// How a second start reaches the copy that runs: a local socket beside the
// single-instance lock in the data folder. The copy holding the lock listens;
// a later start connects and ends, and the running copy opens its command
// menu, so that starting the program from the desktop's menu always does
// something, even without a notification area.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit InstanceChannel(QObject* parent = nullptr);

    // "chimewell.socket" in the folder of the lock file.
    static QString PathBeside(const QString& lockPath);

    // Listens at path. Only the holder of the lock calls it, so a socket file
    // left there by a copy that was killed is removed first. False when the
    // socket cannot be made (then later starts just end).
    bool Listen(const QString& path);

    // Tells the copy listening at path that the program was started again;
    // false when nobody answers within timeoutMs.
    static bool TellRunningCopy(const QString& path, int timeoutMs = 2000);

signals:
    void startedAgain();

private:
    QLocalServer* server_;
};
