// The wallpaper changer's timer and the setting of the desktop wallpaper.
#include "app/ui/main_window.h"

#include "tools/wallpaper_changer.h"
#include "ui/messages.h"

#include <QFileInfo>
#include <QTimer>

void MainWindow::StartWallpaperTimer()
{
    const WallpaperTiming timing{Settings.WallpaperChangerOn, Settings.WallpaperHours, Settings.WallpaperMinutes,
                                 Settings.WallpaperSeconds};
    if (!WallpaperTimerRuns(timing)) {
        wallpaperTimer->stop();
        return;
    }
    // QTimer counts in int milliseconds; the boxes reach 10:55:55 at most.
    const long long interval = WallpaperIntervalMs(timing.Hours, timing.Minutes, timing.Seconds);
    wallpaperTimer->start(int(std::min<long long>(interval, 24LL * 3600 * 1000)));
}

void MainWindow::WallpaperTimerTick()
{
    const int count = int(WallpaperList.size());
    Settings.WallpaperIndex = NextWallpaperIndex(Settings.WallpaperIndex, count);
    if (count == 0)
        return;
    // An entry whose file is gone is passed over silently.
    SetDesktopWallpaper(QString::fromStdString(WallpaperList[size_t(Settings.WallpaperIndex)]), true);
}

QString MainWindow::SetDesktopWallpaper(const QString& path, bool fromTimer)
{
    if (!Wallpaper || !QFileInfo(path).isFile())
        return {};
    const DesktopWallpaper::Result result = Wallpaper->Set(path, Settings.WallpaperStyle);
    auto tellOnce = [this](const QString& text) {
        if (text.isEmpty() || wallpaperProblemsTold_.contains(text))
            return;
        wallpaperProblemsTold_.insert(text);
        ShowNotice(this, text);
    };
    if (result.Done) {
        for (const QString& problem : result.Problems)
            tellOnce(problem);
        return {};
    }
    if (fromTimer)
        tellOnce(result.Error);
    else
        // The caller shows the error; the mechanisms that failed need no second telling.
        for (const QString& problem : result.Problems)
            wallpaperProblemsTold_.insert(problem);
    return result.Error.isEmpty() ? QStringLiteral("The wallpaper could not be set.") : result.Error;
}
