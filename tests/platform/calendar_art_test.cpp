#include <QImage>
#include <QImageReader>
#include <QString>

#include <gtest/gtest.h>

namespace {

QString ArtPath(const char* name)
{
    return QStringLiteral(CW_DATA_DIR "/art/") + QLatin1String(name);
}

// The calendar windows place these pictures by fixed coordinates, so each
// must load through Qt's own readers at exactly its size.
TEST(CalendarArt, PicturesLoadAtTheirSizes)
{
    const struct {
        const char* name;
        QSize size;
        bool seeThrough;
    } pictures[] = {
        {"YearCalendar.png", {560, 370}, false}, {"MonthCalendar.png", {490, 500}, false},
        {"DayCell.png", {57, 57}, true},         {"RemindMarker.png", {16, 16}, true},
        {"EverydayMarker.png", {16, 16}, true},  {"BirthdayMarker.png", {16, 16}, true},
    };
    for (const auto& p : pictures) {
        QImageReader reader(ArtPath(p.name));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << p.name << ": " << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), p.size) << p.name;
        EXPECT_EQ(image.hasAlphaChannel(), p.seeThrough) << p.name;
        // 16-bit channels blend wrongly onto the 8-bit surfaces the windows paint.
        EXPECT_LE(image.depth(), 32) << p.name;
    }
}

TEST(CalendarArt, AnimationIsALoopingGif)
{
    QImageReader reader(ArtPath("Clock.gif"));
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_TRUE(reader.supportsAnimation());
    EXPECT_EQ(reader.imageCount(), 12);
    EXPECT_EQ(reader.loopCount(), -1) << "loops for ever";
    const QImage first = reader.read();
    EXPECT_EQ(first.size(), QSize(64, 64));
    EXPECT_EQ(first.pixelColor(0, 0).alpha(), 0) << "the corners show the window behind";
    EXPECT_GT(reader.nextImageDelay(), 0);
}

} // namespace
