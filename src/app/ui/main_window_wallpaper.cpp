// The wallpaper changer's timer and the setting of the desktop wallpaper.
#include "app/ui/main_window.h"

#include "tools/wallpaper_changer.h"
#include "ui/messages.h"

#include <QFileInfo>
#include <QPromise>
#include <QThreadPool>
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
    // A tick while the last picture is still being set is skipped and the
    // index stays, so a slow desktop still shows every picture in turn.
    if (WallpaperBusy())
        return;
    const int count = int(WallpaperList.size());
    Settings.WallpaperIndex = NextWallpaperIndex(Settings.WallpaperIndex, count);
    if (count == 0)
        return;
    // An entry whose file is gone is passed over silently.
    const QString path = QString::fromStdString(WallpaperList[size_t(Settings.WallpaperIndex)]);
    if (Wallpaper && QFileInfo(path).isFile())
        SetWallpaperInBackground(path);
}

void MainWindow::SetWallpaperInBackground(const QString& path)
{
    // The promise is finished on the worker; the watcher reports back on
    // this thread, and not at all once it is gone with the window.
    wallpaperBusy_ = true;
    auto promise = std::make_shared<QPromise<DesktopWallpaper::Result>>();
    wallpaperWatcher_->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start(
        [promise, wallpaper = Wallpaper, path, style = Settings.WallpaperStyle] {
            promise->addResult(wallpaper->Set(path, style));
            promise->finish();
        });
}

QString MainWindow::SetDesktopWallpaper(const QString& path)
{
    if (!Wallpaper || !QFileInfo(path).isFile())
        return {};
    return TellWallpaperResult(Wallpaper->Set(path, Settings.WallpaperStyle), false);
}

QString MainWindow::TellWallpaperResult(const DesktopWallpaper::Result& result, bool fromTimer)
{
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
