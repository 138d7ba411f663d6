// SPDX-License-Identifier: GPL-3.0-or-later
#include "Picture.h"

namespace {

QImage withBitmapKeyLeftOut(const QImage &rgb)
{
    QImage out = rgb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb key = out.pixel(0, out.height() - 1);
    for (int y = 0; y < out.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (row[x] == key)
                row[x] = 0;
    }
    return out;
}

} // namespace

QImage Picture::shown(bool transparent) const
{
    if (isNull())
        return {};
    switch (format) {
    case Format::Gif:
        if (transparent && transparentIndex >= 0 && transparentIndex < image.colorCount()) {
            QImage keyed = image;
            keyed.setColor(transparentIndex, qRgba(0, 0, 0, 0));
            return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        return image.convertToFormat(QImage::Format_RGB32);
    case Format::Bitmap:
        if (transparent)
            return withBitmapKeyLeftOut(image);
        return image.convertToFormat(QImage::Format_RGB32);
    case Format::Jpeg:
    case Format::None:
        break;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}
