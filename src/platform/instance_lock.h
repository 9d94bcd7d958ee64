#pragma once

#include <QString>

// Keeps the program to one running copy per user: an exclusive flock on a
// file named after "MyOwnMutex", held for the life of the process. The
// kernel drops it when the process ends, even when it is killed.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // $XDG_RUNTIME_DIR/MyOwnMutex, else <temp>/MyOwnMutex-<uid>.
    static QString DefaultPath();

    // True when another process holds the lock. Otherwise this object takes
    // it and keeps it. A lock file that cannot be opened at all does not
    // count as another copy: a reminder program that refuses to start
    // because of a lock problem would miss every reminder.
    bool IsAnotherInstanceRunning(const QString& path = DefaultPath());

private:
    int fd_ = -1;
};
