#pragma once

#include <QString>
#include <QStringList>

// Makes a picture the desktop wallpaper. The program uses this interface;
// SystemDesktopWallpaper is the real one, FakeDesktopWallpaper the tests'.
class DesktopWallpaper {
public:
    struct Result {
        bool Done = false;
        // Why nothing changed (the picture could not be read or written, or
        // no mechanism worked); empty when Done.
        QString Error;
        // Mechanisms that failed before another one worked, or before all
        // failed: each is worth telling once.
        QStringList Problems;
    };

    virtual ~DesktopWallpaper() = default;

    // style: 0 centre, 1 tile, 2 stretch. A picture that cannot be read or
    // converted leaves the wallpaper as it was. Called on the main thread and
    // on a worker thread, one call at a time per caller.
    virtual Result Set(const QString& picture, int style) = 0;
};
