// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/rules/BitmapFile.h"

#include <cstdint>
#include <cstring>

namespace {

// Checks a bitmap's headers step by step and then copies its pixels into an opaque RGB32 image.
// Each check guards the arithmetic after it: the length before any field is read, the sides before
// the stride, the data's extent before the copy. A failed check returns a null image with its
// reason.
constexpr qsizetype FileHeaderSize = 14;
constexpr quint32 InfoHeaderSize = 40; // BITMAPINFOHEADER; later versions only add to it
constexpr quint32 Uncompressed = 0; // BI_RGB

quint32 word32(const uchar *at)
{
    // Built byte by byte from little-endian data, so neither alignment nor the host's byte order
    // matters.
    return quint32(at[0]) | quint32(at[1]) << 8 | quint32(at[2]) << 16 | quint32(at[3]) << 24;
}

quint16 word16(const uchar *at)
{
    return quint16(at[0] | at[1] << 8);
}

BitmapFile failure(const QString &why)
{
    return {QImage(), why};
}

} // namespace

BitmapFile BitmapFile::read(const QByteArray &bytes, int largestSide)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < FileHeaderSize + qsizetype(InfoHeaderSize) || data[0] != 'B' || data[1] != 'M')
        return failure(QStringLiteral("not a bitmap"));
    const quint32 pixelsAt = word32(data + 10);
    const uchar *info = data + FileHeaderSize;
    const quint32 headerSize = word32(info);
    const auto width = static_cast<qint32>(word32(info + 4));
    const auto height = static_cast<qint32>(word32(info + 8));
    const quint16 planes = word16(info + 12);
    const quint16 bits = word16(info + 14);
    const quint32 compression = word32(info + 16);
    if (headerSize < InfoHeaderSize || planes != 1)
        return failure(QStringLiteral("bitmap header of an unknown kind"));
    if ((bits != 24 && bits != 32) || compression != Uncompressed)
        return failure(QStringLiteral("bitmap of %1 bits, compression %2, is not read").arg(bits).arg(compression));
    // A negative height stores the rows top-down.
    const bool topDown = height < 0;
    // Widened before negating, because the lowest 32-bit value has no positive counterpart.
    const qint64 rows = topDown ? -qint64(height) : qint64(height);
    if (width <= 0 || rows == 0 || width > largestSide || rows > largestSide)
        return failure(QStringLiteral("bitmap size %1 x %2 is out of range").arg(width).arg(rows));

    const int bytesPerPixel = bits / 8;
    // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits take 9 bytes, stored as 12.
    const qint64 stride = (qint64(width) * bytesPerPixel + 3) / 4 * 4;
    // The offset is checked against the size first, so the subtraction cannot go below zero.
    if (pixelsAt < FileHeaderSize + headerSize || pixelsAt > quint64(size)
        || stride * rows > qint64(size) - qint64(pixelsAt))
        return failure(QStringLiteral("bitmap data ends early"));

    QImage image(width, int(rows), QImage::Format_RGB32);
    if (image.isNull())
        return failure(QStringLiteral("out of memory for a %1 x %2 bitmap").arg(width).arg(rows));
    for (int y = 0; y < int(rows); ++y) {
        // Bottom-up files hold the last row first, so y = 0 reads stored row rows - 1.
        const uchar *in = data + pixelsAt + stride * (topDown ? y : rows - 1 - y);
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Pixels are stored blue, green, red. A fourth byte is skipped and the alpha set to
        // opaque.
        for (int x = 0; x < width; ++x, in += bytesPerPixel)
            out[x] = 0xff000000u | quint32(in[2]) << 16 | quint32(in[1]) << 8 | in[0];
    }
    return {image, {}};
}
