#include "platform/jpeg_preview.h"

#include "store/read_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <turbojpeg.h>

#include <memory>

namespace {

// The first bytes of every JPEG file (SOI marker, then the next marker's start).
bool LooksLikeJpeg(const QByteArray& bytes)
{
    return bytes.size() > 3 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xD8 && uchar(bytes[2]) == 0xFF;
}

struct HandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, HandleCloser>;

// The decoded picture, reduced by the decoder; null when it is no JPEG it can read.
QImage DecodeJpeg(const QByteArray& bytes, QSize box)
{
    TjHandle handle(tjInitDecompress());
    if (!handle)
        return {};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(handle.get(), data, size, &width, &height, &subsampling, &colorspace) != 0
        || width <= 0 || height <= 0)
        return {};

    const DctScale scale = ChooseDctScale(QSize(width, height), box);
    const tjscalingfactor factor{scale.Num, scale.Denom};
    const int scaledWidth = TJSCALED(width, factor);
    const int scaledHeight = TJSCALED(height, factor);
    QImage image(scaledWidth, scaledHeight, QImage::Format_RGB888);
    if (image.isNull())
        return {}; // too large to hold
    if (tjDecompress2(handle.get(), data, size, image.bits(), scaledWidth, int(image.bytesPerLine()),
                      scaledHeight, TJPF_RGB, 0)
        != 0) {
        // A warning (a cut-off file, say) still leaves a picture worth showing.
        if (tjGetErrorCode(handle.get()) != TJERR_WARNING)
            return {};
    }
    return image;
}

QImage Fitted(const QImage& image, QSize box)
{
    if (image.isNull())
        return {};
    const QSize size = FittedSize(image.size(), box);
    if (size == image.size())
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QSize FittedSize(QSize picture, QSize box)
{
    if (picture.width() <= box.width() && picture.height() <= box.height())
        return picture;
    return picture.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

DctScale ChooseDctScale(QSize picture, QSize box)
{
    const QSize wanted = FittedSize(picture, box);
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    DctScale best;
    int bestWidth = picture.width();
    for (int i = 0; i < count && factors; ++i) {
        const tjscalingfactor f = factors[i];
        if (f.num >= f.denom)
            continue; // only reductions
        const int w = TJSCALED(picture.width(), f);
        const int h = TJSCALED(picture.height(), f);
        if (w >= wanted.width() && h >= wanted.height() && w < bestWidth) {
            best = DctScale{f.num, f.denom};
            bestWidth = w;
        }
    }
    return best;
}

QImage LoadPicturePreview(const QString& path, QSize box)
{
    if (path.isEmpty())
        return {};
    // Read without blocking and only from a regular file within the limit:
    // a picture path may name a pipe or a huge file.
    std::string data;
    if (ReadFileBytes(QFile::encodeName(path).toStdString(), data, ReadLimit::Picture).Failed())
        return {};
    const QByteArray bytes = QByteArray::fromRawData(data.data(), qsizetype(data.size()));
    if (LooksLikeJpeg(bytes)) {
        QImage image = DecodeJpeg(bytes, box);
        if (!image.isNull())
            return Fitted(image, box);
    }
    // Other formats, and JPEG variants the decoder declines, through Qt's
    // readers, which reduce while reading where the format allows.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid())
        reader.setScaledSize(FittedSize(size, box));
    return Fitted(reader.read(), box);
}
