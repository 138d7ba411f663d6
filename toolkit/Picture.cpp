// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Picture.h"

namespace {

// One row of a keyed bitmap: the key becomes 0, see-through, every other
// pixel opaque. Four pixels a turn, which the compiler makes one vector step.
void keyOutRow(const QRgb *__restrict from, QRgb *__restrict to, int width, QRgb key)
{
    // The comparison gives 1 or 0, and subtracting it from 0 gives a mask of all ones or all
    // zeros, so no branch is needed. The key must carry 0xff in its top byte or nothing matches:
    // with key 0xffffffff, 0x00ffffff becomes 0 and 0x00102030 becomes 0xff102030.
    auto keyOut = [key](QRgb rgb) {
        const QRgb pixel = rgb | 0xff000000u;
        return pixel & (0u - QRgb(pixel != key));
    };
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        to[x] = keyOut(from[x]);
        to[x + 1] = keyOut(from[x + 1]);
        to[x + 2] = keyOut(from[x + 2]);
        to[x + 3] = keyOut(from[x + 3]);
    }
    // The up to three pixels left over: at width 10, columns 8 and 9.
    for (; x < width; ++x)
        to[x] = keyOut(from[x]);
}

// An overlay is keyed again on every mouse move: one pass from the bitmap's
// own pixels.
QImage withBitmapKeyLeftOut(const QImage &bitmap)
{
    const QImage rgb = bitmap.format() == QImage::Format_RGB32 ? bitmap : bitmap.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
    // Reads the bottom row, so the bitmap must not be empty; shown() returns early for a null one.
    const QRgb key = reinterpret_cast<const QRgb *>(rgb.constScanLine(height - 1))[0] | 0xff000000u;
    // The rows by their stride: QImage::scanLine would check for sharing on each.
    const uchar *from = rgb.constBits();
    uchar *to = out.bits();
    for (int y = 0; y < height; ++y) {
        keyOutRow(reinterpret_cast<const QRgb *>(from + y * rgb.bytesPerLine()),
            reinterpret_cast<QRgb *>(to + y * out.bytesPerLine()), width, key);
    }
    return out;
}

} // namespace

// The caller must list every changed pixel in changed: the checks compare formats and sizes, not
// contents, and pixels outside the region stay as they were.
bool Picture::reshow(QImage &shown, bool transparent, const QRegion &changed) const
{
    const QPoint keyPixel(0, image.height() - 1);
    // A new key colour could alter pixels anywhere, so a change that touches the key pixel is
    // refused.
    if (format != Format::Bitmap || !transparent || image.format() != QImage::Format_RGB32
        || shown.size() != image.size() || shown.format() != QImage::Format_ARGB32_Premultiplied
        || changed.contains(keyPixel))
        return false;
    const QRgb key = image.pixel(keyPixel) | 0xff000000u;
    const uchar *from = image.constBits();
    uchar *to = shown.bits();
    // Clipping to the image keeps the row pointers inside both buffers, which have equal sizes by
    // now.
    for (const QRect &part : changed.intersected(image.rect())) {
        for (int y = part.top(); y <= part.bottom(); ++y)
            keyOutRow(reinterpret_cast<const QRgb *>(from + y * image.bytesPerLine()) + part.left(),
                reinterpret_cast<QRgb *>(to + y * shown.bytesPerLine()) + part.left(), part.width(), key);
    }
    return true;
}

QImage Picture::shown(bool transparent) const
{
    if (isNull())
        return {};
    switch (format) {
    case Format::Gif:
        // An index beyond the colour table counts as no transparency.
        if (transparent && transparentIndex >= 0 && transparentIndex < image.colorCount()) {
            // The copy shares its data until setColor detaches it, so the stored palette keeps its
            // colour.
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
