/*
 * Reads the primary screen anew at each call, giving an empty area or 0 when there is none.
 */
#include "ui/screen_geometry.h"

#include <QGuiApplication>
#include <QScreen>

WorkArea ReadWorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect r = screen->availableGeometry();
    // One past the last pixel: left 0 and width 1920 give 1920.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

int ScreenBottom()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().top() + screen->geometry().height() : 0;
}
