#pragma once

#include <QString>

// Keeps the program to one running copy per data folder, which is what two
// copies must never share: an exclusive flock on "chimewell.lock" in it,
// held for the life of the process, whatever the session or shell. The
// kernel drops it when the process ends, even when it is killed.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // "chimewell.lock" in the data folder (FindDataFolder, which creates the
    // folder); empty when there is no data folder.
    static QString DefaultPath();

    // True when another process holds the lock. Otherwise this object takes
    // it and keeps it. A lock file that cannot be opened at all does not
    // count as another copy: a reminder program that refuses to start
    // because of a lock problem would miss every reminder.
    bool IsAnotherInstanceRunning(const QString& path = DefaultPath());

private:
    int fd_ = -1;
};
