// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap reader gives the pixels Qt's own image reader gives, and refuses
// what it does not read with a reason.
#include "toolkit/rules/BitmapFile.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

// Supplies the expected pixels. The result becomes RGB32 because QImage's == also compares
// formats, and a failed read stays a null image through the conversion, which the caller can test.
QImage readByQt(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "bmp").read().convertToFormat(QImage::Format_RGB32);
}

// Writes the low size bytes of value, lowest first, as BMP headers store numbers: 54 in four bytes
// becomes 36 00 00 00 in hexadecimal.
void appendWord(QByteArray &to, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        to.append(char((value >> (8 * i)) & 0xff));
}

struct Layout
{
    const char *name;
    int width;
    int height; // negative: rows stored top-down
    int bits;
};

// A small file in the given layout whose pixels are all different.
QByteArray bitmapFile(const Layout &layout, quint32 compression = 0)
{
    const int bytesPerPixel = layout.bits / 8;
    // Each stored row fills a multiple of four bytes: three pixels at 24 bits take 9 bytes, and (9
    // + 3) / 4 * 4 gives 12.
    const int stride = (layout.width * bytesPerPixel + 3) / 4 * 4;
    const int rows = std::abs(layout.height);
    QByteArray file("BM");
    // The headers take 14 + 40 = 54 bytes, which is also where the pixels begin. The refusal cases
    // patch fields by byte offset, so the order and widths of these writes must stay as they are.
    appendWord(file, 54 + stride * rows, 4);
    appendWord(file, 0, 4);
    appendWord(file, 54, 4);
    appendWord(file, 40, 4);
    appendWord(file, quint32(layout.width), 4);
    // A negative height goes in as two's complement, -3 as 0xFFFFFFFD; the loop below writes its
    // rows the same way for either sign.
    appendWord(file, quint32(layout.height), 4);
    appendWord(file, 1, 2);
    appendWord(file, quint32(layout.bits), 2);
    appendWord(file, compression, 4);
    appendWord(file, quint32(stride * rows), 4);
    appendWord(file, 2835, 4);
    appendWord(file, 2835, 4);
    appendWord(file, 0, 4);
    appendWord(file, 0, 4);
    for (int y = 0; y < rows; ++y) {
        QByteArray row;
        for (int x = 0; x < layout.width; ++x)
            for (int b = 0; b < bytesPerPixel; ++b)
                row.append(char(37 * x + 91 * y + 53 * b));
        row.resize(stride, '\0');
        file.append(row);
    }
    return file;
}

class BitmapLayouts : public testing::TestWithParam<Layout>
{
};

TEST_P(BitmapLayouts, readLikeQtsOwnReader)
{
    const QByteArray file = bitmapFile(GetParam());
    const BitmapFile read = BitmapFile::read(file, 8192);
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    const QImage expected = readByQt(file);
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(read.image, expected);
}

// Widths 3, 5 and 1 at 24 bits need 3, 1 and 1 padding bytes a row; 32-bit rows need none.
INSTANTIATE_TEST_SUITE_P(Files, BitmapLayouts,
    testing::Values(Layout {"bits24_padded_rows", 3, 2, 24}, Layout {"bits24_top_down", 5, -3, 24},
        Layout {"bits32", 4, 3, 32}, Layout {"bits32_top_down", 2, -2, 32}, Layout {"one_pixel", 1, 1, 24}),
    [](const testing::TestParamInfo<Layout> &info) { return std::string(info.param.name); });

TEST(BitmapFile, embeddedBitmapsReadLikeQtsOwnReader)
{
    // Counts the files compared, since a loop over an empty directory would otherwise pass without
    // testing anything.
    int read = 0;
    QDirIterator it(QStringLiteral(":/pictures"), {QStringLiteral("*.bmp")}, QDir::Files, QDirIterator::Subdirectories);
    for (; it.hasNext(); ++read) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(BitmapFile::read(bytes, 8192).image, readByQt(bytes)) << file.fileName().toStdString();
    }
    EXPECT_GT(read, 0);
}

struct Refused
{
    const char *name;
    QByteArray bytes;
};

// Takes its bytes by value, so the caller's file stays intact, and overwrites a field with one of
// equal length, so later offsets do not shift.
QByteArray changed(QByteArray bytes, int at, quint32 value, int size)
{
    QByteArray word;
    appendWord(word, value, size);
    bytes.replace(at, size, word);
    return bytes;
}

TEST(BitmapFile, refusesWhatItCannotReadWithAReason)
{
    // Four pixels by three make 12-byte rows and a file of 54 + 36 = 90 bytes. Of the offsets
    // patched below, 10 holds the start of the pixels, 14 the header size, 18 the width, 22 the
    // height, 26 the planes and 28 the bits per pixel.
    const QByteArray good = bitmapFile({"", 4, 3, 24});
    const Refused cases[] = {
        {"empty", QByteArray()},
        {"not_a_bitmap", QByteArray("GIF89a").append(good.mid(6))},
        {"pixels_cut_short", good.left(good.size() - 1)},
        {"run_length_encoded", bitmapFile({"", 4, 3, 24}, 1)},
        {"eight_bits", changed(good, 28, 8, 2)},
        {"core_header", changed(good, 14, 12, 4)},
        {"two_planes", changed(good, 26, 2, 2)},
        {"no_width", changed(good, 18, 0, 4)},
        {"negative_width", changed(good, 18, quint32(-4), 4)},
        {"no_rows", changed(good, 22, 0, 4)},
        {"far_too_wide", changed(good, 18, 100000, 4)},
        {"far_too_tall_top_down", changed(good, 22, quint32(-100000), 4)},
        {"pixels_past_the_end", changed(good, 10, quint32(good.size()), 4)},
        {"pixels_inside_the_header", changed(good, 10, 20, 4)},
    };
    for (const Refused &each : cases) {
        const BitmapFile read = BitmapFile::read(each.bytes, 8192);
        EXPECT_TRUE(read.image.isNull()) << each.name;
        EXPECT_FALSE(read.error.isEmpty()) << each.name;
    }
}

} // namespace
