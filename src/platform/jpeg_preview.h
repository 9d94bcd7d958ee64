#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Picture previews (the birthday editor's 140-pixel preview, wallpaper
// previews). A JPEG photo of several megapixels is reduced by the decoder
// itself (DCT scaling), so a preview never costs a full decode.

// A reduction the JPEG decoder offers: Num/Denom of each side.
struct DctScale {
    int Num = 1;
    int Denom = 1;

    bool operator==(const DctScale&) const = default;
};

// The size a picture takes in a box: scaled to fit, proportions kept, never
// enlarged.
QSize FittedSize(QSize picture, QSize box);

// The strongest reduction the decoder offers whose result still covers the
// fitted size, so the final scaling only ever shrinks; 1/1 when none does.
DctScale ChooseDctScale(QSize picture, QSize box);

// The picture at path, fitted into box. JPEG through libjpeg-turbo with DCT
// scaling; other formats (BMP, PNG, ...) through Qt. A null image for a
// missing, unreadable or broken file, for anything but a regular file (never
// blocking on a named pipe), and for one above ReadLimit::Picture.
QImage LoadPicturePreview(const QString& path, QSize box);
