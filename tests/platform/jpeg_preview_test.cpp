/*
 * Tests LoadPicturePreview, which reads a picture into a QImage fitted inside a box, and
 * ChooseDctScale, which picks the JPEG decoder's reduction. Test JPEGs are made in memory with
 * TurboJPEG and written by the fixture's Write helper into a temporary folder for each test. The
 * checks cover the fitted size, where the colours land, other formats, broken and empty input,
 * special files, oversized files and the pictures shipped with the program.
 */
#include "platform/jpeg_preview.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace {

// Every preview is fitted into this square, and the expected sizes keep the aspect ratio, so 2000
// by 1000 becomes 140 by 70.
const QSize Box(140, 140);

// A JPEG of the given size, red on the left half and blue on the right.
QByteArray HalfRedHalfBlueJpeg(int width, int height)
{
    // Packed RGB uses three bytes a pixel with no row padding, which is why the compress call gets
    // a pitch of 0.
    std::vector<unsigned char> rgb(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &rgb[(std::size_t(y) * width + x) * 3];
            const bool left = x < width / 2;
            p[0] = left ? 230 : 20;
            p[1] = 20;
            p[2] = left ? 20 : 230;
        }
    }
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // The picture is compressed with 4:2:0 subsampling at quality 85. If compression fails, an
    // empty QByteArray is returned in place of the JPEG.
    const int failed = tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_420, 85, 0);
    QByteArray bytes = failed ? QByteArray() : QByteArray(reinterpret_cast<const char*>(jpeg), int(size));
    tjFree(jpeg);
    tjDestroy(handle);
    return bytes;
}

class PicturePreview : public ::testing::Test {
protected:
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        // EXPECT is used rather than ASSERT, since gtest's ASSERT cannot be used in a function
        // that returns a value. A failed open is still reported.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(PicturePreview, LargeJpegIsFittedWithItsColoursInPlace)
{
    const QImage image = LoadPicturePreview(Write("big.jpg", HalfRedHalfBlueJpeg(2000, 1000)), Box);
    ASSERT_FALSE(image.isNull());
    // Fitting 2000 by 1000 into the 140-wide box gives 70 rows. The sampled pixels at x 10 and x
    // 130 lie well inside each half, away from the colour seam at x 70.
    EXPECT_EQ(image.size(), QSize(140, 70));
    const QColor left = image.pixelColor(10, 35);
    const QColor right = image.pixelColor(130, 35);
    EXPECT_GT(left.red(), 180);
    EXPECT_LT(left.blue(), 80);
    EXPECT_GT(right.blue(), 180);
    EXPECT_LT(right.red(), 80);
}

TEST_F(PicturePreview, SmallPictureIsNotEnlarged)
{
    // A picture already inside the box keeps its own size.
    EXPECT_EQ(LoadPicturePreview(Write("small.jpg", HalfRedHalfBlueJpeg(100, 60)), Box).size(), QSize(100, 60));
}

TEST_F(PicturePreview, OtherFormatsGoThroughQt)
{
    QImage png(400, 200, QImage::Format_RGB32);
    png.fill(Qt::green);
    const QString path = dir.filePath("wide.png");
    ASSERT_TRUE(png.save(path, "PNG"));
    // The 400 by 200 PNG fits to 140 by 70 just like the JPEG case, so other formats are fitted
    // the same way.
    EXPECT_EQ(LoadPicturePreview(path, Box).size(), QSize(140, 70));
}

TEST_F(PicturePreview, MissingOrBrokenFileGivesANullImage)
{
    EXPECT_TRUE(LoadPicturePreview(dir.filePath("gone.jpg"), Box).isNull());
    EXPECT_TRUE(LoadPicturePreview(QString(), Box).isNull());
    EXPECT_TRUE(LoadPicturePreview(Write("broken.jpg", QByteArray("\xFF\xD8\xFF\xE0 not a picture")), Box).isNull());
    EXPECT_TRUE(LoadPicturePreview(Write("empty.jpg", QByteArray()), Box).isNull());
}

TEST_F(PicturePreview, APipeOrAHugeFileIsRefusedWithoutBlocking)
{
    ::alarm(30); // ends the run should the pipe still be opened for reading
    const QString pipe = dir.filePath("pipe.jpg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The FIFO and the folder must both come back null. If the FIFO were opened for reading with
    // no writer, the call would block, and the alarm turns that hang into an ended run.
    EXPECT_TRUE(LoadPicturePreview(pipe, Box).isNull());
    EXPECT_TRUE(LoadPicturePreview(dir.path(), Box).isNull());
    ::alarm(0);

    // A valid JPEG start, then a hole up to 64 GB: the size alone refuses it.
    const QString huge = Write("huge.jpg", HalfRedHalfBlueJpeg(100, 60));
    // Resizing extends the file with a hole, so it differs from the valid small JPEG only in size.
    ASSERT_TRUE(QFile::resize(huge, qint64(64) << 30));
    EXPECT_TRUE(LoadPicturePreview(huge, Box).isNull());
}

TEST(DctScale, StrongestReductionThatStillCoversTheFittedSize)
{
    struct Case {
        QSize picture;
        DctScale expected;
    };
    // Each picture is first fitted to the box, and the expected scale is the strongest reduction
    // whose reduced picture still covers that fitted size. For example, 300 by 300 fits to 140:
    // 3/8 gives 113, which is too small, so 1/2 is chosen.
    const Case cases[] = {
        {{2000, 1000}, {1, 8}}, // 250 x 125 still covers 140 x 70
        {{800, 800}, {1, 4}},   // 1/8 would give 100, less than 140
        {{1120, 1120}, {1, 8}}, // exactly 140
        {{300, 300}, {1, 2}},   // 150; 3/8 gives 113
        {{140, 140}, {1, 1}},   // already fits
        {{100, 60}, {1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseDctScale(c.picture, Box), c.expected) << c.picture.width() << "x" << c.picture.height();
}

// The pictures shipped beside the program: each must decode into a full preview.
TEST(ShippedPictures, EachFillsThePreview)
{
    // The folder is found relative to this source file, so the pictures are read from the source
    // tree whatever the build folder. Each must fill the whole 140 by 140 box.
    const std::filesystem::path folder = std::filesystem::path(__FILE__).parent_path() / "../../data/pic";
    for (const char* name : {"Champagne", "Flowers", "Birthday", "Chess", "Heart", "Gift", "Cat"}) {
        const QString path = QString::fromStdString((folder / (std::string(name) + ".jpg")).string());
        EXPECT_EQ(LoadPicturePreview(path, Box).size(), Box) << name;
    }
}

} // namespace
