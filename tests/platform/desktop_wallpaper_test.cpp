/*
 * Tests SystemDesktopWallpaper with its command runner replaced, so commands are recorded instead
 * of run, and tests the placement styles of ComposeRootBackground. The fixture removes DISPLAY and
 * points the session bus at a missing socket, and each test names its desktops through
 * XDG_CURRENT_DESKTOP. Listing a program name in failing makes its commands fail, which drives the
 * fallback from one mechanism to the next.
 */
#include "platform/system_desktop_wallpaper.h"
#include "platform/x11_root_background.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Environment variables set for one test and put back after it.
class ScopedEnv {
public:
    // Saves whether the variable was set and its old value before changing it. A null value unsets
    // the variable, while an empty but non-null one sets it empty.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name)
        , had_(qEnvironmentVariableIsSet(name))
        , old_(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        // Puts back the exact earlier state: the old value, or no variable at all.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

class DesktopWallpaperTest : public testing::Test {
protected:
    QTemporaryDir dir;
    // The folder name holds a space, so the commands receive paths with spaces.
    QString data = dir.path() + QStringLiteral("/data dir/");
    std::vector<ExternalCommand> ran;
    // Commands whose program name is here fail.
    QStringList failing;
    std::unique_ptr<SystemDesktopWallpaper> wallpaper;
    // Members are built before SetUp runs, so these changes are in place for it, and they are
    // undone when the fixture is destroyed.
    ScopedEnv noDisplay{"DISPLAY", QByteArray()};
    ScopedEnv noBus{"DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=/nonexistent")};

    void SetUp() override
    {
        QDir().mkpath(data);
        wallpaper = std::make_unique<SystemDesktopWallpaper>(data);
        // Records each command and returns an empty string for success, or "<program> failed" when
        // the program is listed in failing. The output pointer is ignored.
        wallpaper->Run = [this](const ExternalCommand& command, QByteArray*) {
            ran.push_back(command);
            const QString program = QString::fromStdString(command.Program);
            return failing.contains(program) ? program + QStringLiteral(" failed") : QString();
        };
    }

    QString Picture(const char* name, const char* format, QColor colour)
    {
        // Makes a 30×20 picture of one colour, which is the size and colour the written bitmap is
        // checked against.
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir.path() + QLatin1Char('/') + QLatin1String(name);
        image.save(path, format);
        return path;
    }
};

} // namespace

TEST_F(DesktopWallpaperTest, JpegIsHandedOverAsABitmapUnderTwoNamesInTurn)
{
    ScopedEnv desktop("XDG_CURRENT_DESKTOP", "GNOME");
    const QString jpeg = Picture("photo.JPG", "JPEG", Qt::blue);
    const DesktopWallpaper::Result first = wallpaper->Set(jpeg, 1);
    ASSERT_TRUE(first.Done) << first.Error.toStdString();
    const QString bitmap = data + QStringLiteral("Chimewell Wallpaper.bmp");
    QImage written(bitmap, "BMP");
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), QSize(30, 20));
    // The blue channel only has to come within 10 of 255, which allows for JPEG loss.
    EXPECT_LT(qAbs(QColor(written.pixel(5, 5)).blue() - 255), 10);
    // GNOME takes three commands: the first ends with the quoted URI of the bitmap and the third
    // with 'wallpaper' for style 1.
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_EQ(ran[0].Arguments.back(), "'" + FileUri(bitmap.toStdString()) + "'");
    EXPECT_EQ(ran[2].Arguments.back(), "'wallpaper'");

    // The next change names the other file, so that the desktop reads it again.
    ran.clear();
    ASSERT_TRUE(wallpaper->Set(Picture("b.png", "PNG", Qt::green), 0).Done);
    const QString second = data + QStringLiteral("Chimewell Wallpaper 2.bmp");
    EXPECT_FALSE(QImage(second, "BMP").isNull());
    EXPECT_EQ(ran[0].Arguments.back(), "'" + FileUri(second.toStdString()) + "'");
    ran.clear();
    // Setting the first picture again brings back the first name, so the names alternate with each
    // change, whatever the source.
    ASSERT_TRUE(wallpaper->Set(jpeg, 0).Done);
    EXPECT_EQ(ran[0].Arguments.back(), "'" + FileUri(bitmap.toStdString()) + "'");
}

TEST_F(DesktopWallpaperTest, UnreadablePictureChangesNothing)
{
    ScopedEnv desktop("XDG_CURRENT_DESKTOP", "GNOME");
    QFile broken(dir.path() + QStringLiteral("/broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\xFF\xD8\xFF not really");
    broken.close();
    const QString fifo = dir.path() + QStringLiteral("/pipe.bmp");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Each case must be refused before any command runs or any bitmap is written.
    for (const QString& path : {broken.fileName(), fifo, dir.path() + QStringLiteral("/missing.bmp")}) {
        const DesktopWallpaper::Result result = wallpaper->Set(path, 0);
        EXPECT_FALSE(result.Done);
        EXPECT_TRUE(result.Error.contains(QStringLiteral("cannot be read"))) << result.Error.toStdString();
    }
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("Chimewell Wallpaper.bmp")));
}

TEST_F(DesktopWallpaperTest, FailingMechanismFallsBackToTheNext)
{
    // A session naming two desktops: the first one's tool is missing.
    ScopedEnv desktop("XDG_CURRENT_DESKTOP", "XFCE:MATE");
    failing << QStringLiteral("xfconf-query");
    // Xfce comes first in the session's list. Its failure is kept as a problem, and the MATE
    // gsettings command that follows finishes the change with 'stretched' for style 2.
    const DesktopWallpaper::Result result = wallpaper->Set(Picture("a.bmp", "BMP", Qt::red), 2);
    EXPECT_TRUE(result.Done);
    ASSERT_EQ(result.Problems.size(), 1);
    EXPECT_TRUE(result.Problems[0].startsWith(QStringLiteral("Xfce: xfconf-query failed")));
    ASSERT_FALSE(ran.empty());
    EXPECT_EQ(ran.back().Arguments,
              (std::vector<std::string>{"set", "org.mate.background", "picture-options", "'stretched'"}));

    // When every mechanism fails, the error says so and nothing is done.
    failing << QStringLiteral("gsettings");
    const DesktopWallpaper::Result failed = wallpaper->Set(Picture("a.bmp", "BMP", Qt::red), 2);
    EXPECT_FALSE(failed.Done);
    // One problem is kept per desktop tried.
    EXPECT_EQ(failed.Problems.size(), 2);
    EXPECT_FALSE(failed.Error.isEmpty());
}

TEST(RootBackground, PicturePlacedByStyle)
{
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QSize screen(10, 6);
    // A 4×2 picture centred on a 10×6 screen starts at ((10−4)/2, (6−2)/2) = (3, 2) and spans
    // columns 3–6 and rows 2–3. So (3,2) and (6,3) are red and the corners stay black.
    const QImage centred = ComposeRootBackground(picture, screen, 0);
    EXPECT_EQ(centred.pixel(3, 2), QColor(Qt::red).rgb());
    EXPECT_EQ(centred.pixel(6, 3), QColor(Qt::red).rgb());
    EXPECT_EQ(centred.pixel(0, 0), QColor(Qt::black).rgb());
    EXPECT_EQ(centred.pixel(9, 5), QColor(Qt::black).rgb());
    const QImage tiled = ComposeRootBackground(picture, screen, 1);
    const QImage stretched = ComposeRootBackground(picture, screen, 2);
    // Tiling repeats the picture and stretching fills the screen, so the corners and the middle
    // are red in both.
    for (const QPoint p : {QPoint(0, 0), QPoint(9, 5), QPoint(5, 3)}) {
        EXPECT_EQ(tiled.pixel(p), QColor(Qt::red).rgb());
        EXPECT_EQ(stretched.pixel(p), QColor(Qt::red).rgb());
    }
    EXPECT_EQ(stretched.size(), screen);
}
