#pragma once

#include "platform/desktop_wallpaper.h"
#include "platform/wallpaper_commands.h"

#include <QImage>

#include <functional>
#include <mutex>
#include <vector>

// The desktop's own way of setting the wallpaper, chosen at each change from
// XDG_CURRENT_DESKTOP and what answers on the session bus; the X11 root
// window when no desktop of ours is found, or when the desktop's way fails.
// The picture is written as a bitmap into the data folder first (two file
// names in turn, see WallpaperFileNames), atomically, so a desktop never
// reads half a file. Set may be called from any thread.
class SystemDesktopWallpaper final : public DesktopWallpaper {
public:
    explicit SystemDesktopWallpaper(const QString& dataFolder);

    Result Set(const QString& picture, int style) override;

    // The whole picture, decoded; null when it cannot be read.
    static QImage LoadPicture(const QString& path);

    // Runs one external command (no shell) and waits for it; empty on
    // success, else why it failed. Replaceable for tests.
    std::function<QString(const ExternalCommand&, QByteArray* output)> Run;

private:
    QString Apply(WallpaperMechanism mechanism, const QString& file, const QImage& image, int style);
    QString RunAll(const std::vector<ExternalCommand>& commands);
    DesktopSession CurrentSession() const;

    QString dataFolder_;
    // One change at a time: the timer's worker and the window's button may
    // ask at once, and both would write the next file.
    std::mutex changing_;
    int lastFile_ = -1; // of WallpaperFileNames, once one was written
};
