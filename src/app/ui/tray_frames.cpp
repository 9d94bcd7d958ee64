#include "app/ui/tray_frames.h"

#include <QImage>
#include <QPixmap>

#include <array>

namespace {

// The artwork itself, one character per pixel:
//   . clear   # outline   y gold   h highlight   o shade   c clapper   w sound
using Picture = std::array<const char*, 16>;

constexpr Picture AtRest = {
    "................",
    "......####......",
    ".....#hyyo#.....",
    "....#hyyyyo#....",
    "....#hyyyyo#....",
    "....#hyyyyo#....",
    "...#hyyyyyyo#...",
    "...#hyyyyyyo#...",
    "...#hyyyyyyo#...",
    "..#hyyyyyyyyo#..",
    ".#hyyyyyyyyyyo#.",
    ".##############.",
    "......#cc#......",
    ".......##.......",
    "................",
    "................",
};

constexpr Picture Ringing = {
    "................",
    "......####......",
    ".w...#hyyo#...w.",
    "w...#hyyyyo#...w",
    "w.w.#hyyyyo#.w.w",
    "w.w.#hyyyyo#.w.w",
    "w..#hyyyyyyo#..w",
    ".w.#hyyyyyyo#.w.",
    "...#hyyyyyyo#...",
    "..#hyyyyyyyyo#..",
    ".#hyyyyyyyyyyo#.",
    ".##############.",
    "....#cc#........",
    ".....##.........",
    "................",
    "................",
};

QRgb Colour(char c)
{
    switch (c) {
    case '#': return qRgba(74, 48, 0, 255);
    case 'y': return qRgba(245, 196, 0, 255);
    case 'h': return qRgba(255, 245, 176, 255);
    case 'o': return qRgba(192, 138, 0, 255);
    case 'c': return qRgba(107, 74, 0, 255);
    case 'w': return qRgba(30, 90, 200, 255);
    default: return qRgba(0, 0, 0, 0);
    }
}

// Each pixel of the artwork a square of scale x scale pixels: the same sizes
// as the desktop icon, so the bell stays crisp at any scale.
QImage Draw(const Picture& picture, int scale)
{
    QImage image(16 * scale, 16 * scale, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, Colour(picture[y / scale][x / scale]));
    }
    return image;
}

QIcon Render(const Picture& picture)
{
    QIcon icon;
    for (int scale : {1, 2, 3, 4, 8, 16})
        icon.addPixmap(QPixmap::fromImage(Draw(picture, scale)));
    return icon;
}

} // namespace

QIcon TrayFrame(int frame)
{
    static const QIcon frames[TrayFrameCount] = {Render(AtRest), Render(Ringing)};
    return frames[frame % TrayFrameCount];
}
