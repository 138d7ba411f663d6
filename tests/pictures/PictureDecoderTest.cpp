// SPDX-License-Identifier: GPL-3.0-or-later
// The decoder against the libraries' own plain paths: every embedded picture,
// GIF streams written here for the corner cases of LZW, and damaged ones.
// giflib's line decoder (DGifGetLine) and libjpeg's RGB rows are the judges.
#include "toolkit/PictureDecoder.h"
#include "tests/pictures/EmbeddedPictures.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <jpeglib.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

using namespace EmbeddedPictures;

// The pixel indices of a screen, row after row, without the scan lines' padding.
Bytes indicesOf(const QImage &image)
{
    // Only width() bytes of each row are copied, so the image must hold one byte per pixel. A row
    // 33 pixels wide takes 36 bytes in a QImage, and the three left over would spoil the
    // comparison.
    Bytes pixels;
    for (int y = 0; y < image.height(); ++y)
        pixels.insert(pixels.end(), image.constScanLine(y), image.constScanLine(y) + image.width());
    return pixels;
}

// ---- giflib's own line decoder --------------------------------------------------

struct Reader
{
    // Not owned: the byte array has to outlive the reader.
    const QByteArray *bytes;
    qsizetype offset = 0;
};

int readBytes(GifFileType *gif, GifByteType *buffer, int wanted)
{
    auto *reader = static_cast<Reader *>(gif->UserData);
    // The offset never passes the size, so the count is never negative. At the end of the bytes it
    // falls below what was asked for, down to 0, and giflib takes the short read as an error.
    const int count = static_cast<int>(std::min<qsizetype>(reader->bytes->size() - reader->offset, wanted));
    std::memcpy(buffer, reader->bytes->constData() + reader->offset, count);
    reader->offset += count;
    return count;
}

// Lets a unique_ptr close the decoder on every early return of giflibScreen. A null pointer from a
// failed DGifOpen never reaches the deleter.
struct GifCloser
{
    void operator()(GifFileType *gif) const { DGifCloseFile(gif, nullptr); }
};

// The first frame as giflib decodes it line by line, deinterlaced, laid on its
// screen over the see-through or the background colour and clipped to it;
// nothing where giflib refuses the bytes.
std::optional<Bytes> giflibScreen(const QByteArray &bytes)
{
    // Declared before the decoder, so that it is destroyed after it: giflib keeps the address in
    // UserData and reads through it until the file is closed.
    Reader reader {&bytes};
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, readBytes, nullptr));
    // The sides are checked before the screen is allocated, so a damaged header cannot ask for a
    // buffer larger than MaxPictureSide squared.
    if (!gif || gif->SWidth <= 0 || gif->SHeight <= 0 || gif->SWidth > MaxPictureSide || gif->SHeight > MaxPictureSide)
        return std::nullopt;
    int transparent = NO_TRANSPARENT_COLOR;
    // Walks the records up to the first image descriptor. A trailer met before it means there is
    // no frame to compare, which counts as refused.
    for (GifRecordType type = UNDEFINED_RECORD_TYPE; type != IMAGE_DESC_RECORD_TYPE;) {
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR || type == TERMINATE_RECORD_TYPE)
            return std::nullopt;
        if (type != EXTENSION_RECORD_TYPE)
            continue;
        int code = 0;
        GifByteType *block = nullptr;
        if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR)
            return std::nullopt;
        GraphicsControlBlock control {};
        // The first byte of a block is its length and the data follow it. A later graphics control
        // block replaces the transparent index of an earlier one, even with none.
        if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4
            && DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
            transparent = control.TransparentColor;
        // The remaining sub-blocks have to be read up to the null that ends them, or the next
        // record type would be taken from the middle of the extension.
        while (block)
            if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR)
                return std::nullopt;
    }
    if (DGifGetImageDesc(gif.get()) == GIF_ERROR)
        return std::nullopt;
    const GifImageDesc desc = gif->Image;
    if (desc.Width <= 0 || desc.Height <= 0 || desc.Width > MaxPictureSide || desc.Height > MaxPictureSide)
        return std::nullopt;

    // The value is a colour index, not a colour. It fills the whole screen first, so places the
    // frame does not cover keep it.
    const int ground = transparent >= 0 && transparent < 256 ? transparent : std::clamp(gif->SBackGroundColor, 0, 255);
    Bytes screen(size_t(gif->SWidth) * size_t(gif->SHeight), std::uint8_t(ground));
    Bytes line(size_t(desc.Width));
    // First row and step of each pass, in the order the rows are stored. An interlaced frame 10
    // rows high arrives as rows 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    const std::vector<std::pair<int, int>> passes = desc.Interlace
        ? std::vector<std::pair<int, int>> {{0, 8}, {4, 8}, {2, 4}, {1, 2}}
        : std::vector<std::pair<int, int>> {{0, 1}};
    for (const auto &[first, step] : passes) {
        for (int row = first; row < desc.Height; row += step) {
            // Each row is decoded even when it lies off the screen, because the rows after it come
            // from the same code stream. One failed row refuses the whole picture.
            if (DGifGetLine(gif.get(), line.data(), desc.Width) == GIF_ERROR)
                return std::nullopt;
            const int y = desc.Top + row;
            for (int col = 0; col < desc.Width; ++col) {
                const int x = desc.Left + col;
                // Left and Top are unsigned 16-bit words in the file, so only the right and bottom
                // edges need a test.
                if (y < gif->SHeight && x < gif->SWidth)
                    screen[size_t(y) * size_t(gif->SWidth) + size_t(x)] = line[size_t(col)];
            }
        }
    }
    return screen;
}

// The program's decoder never gives a picture giflib refuses, and every
// picture it gives has giflib's pixels. It may refuse where giflib makes up
// pixels for codes that name no string.
void expectAgreesWithGiflib(const QByteArray &bytes, const std::string &what)
{
    const std::optional<Bytes> reference = giflibScreen(bytes);
    const DecodeResult result = decodeGif(bytes);
    // Three outcomes are told apart: giflib refuses and so must the decoder; both decode and the
    // pixels must match; only the decoder refuses, which passes here. A test that needs the
    // picture decoded has to check that itself, as GifStream does.
    if (!reference) {
        EXPECT_FALSE(result.ok()) << what << ": a picture where giflib refuses the bytes";
    } else if (result.ok()) {
        EXPECT_TRUE(indicesOf(result.picture.image) == *reference) << what << ": not giflib's pixels";
    }
    if (!result.ok()) {
        EXPECT_FALSE(result.error.isEmpty()) << what << ": an error without a text";
        EXPECT_TRUE(result.picture.isNull()) << what << ": an error with half a picture";
    }
}

// ---- libjpeg's RGB rows ---------------------------------------------------------

// Each pixel as libjpeg gives it in RGB, turned into Qt's RGB32 one by one.
QImage libjpegPicture(const QByteArray &bytes)
{
    jpeg_decompress_struct info {};
    jpeg_error_mgr errors {};
    // The error manager has to be in place before jpeg_create_decompress, which may already report
    // through it. The standard one ends the process on a fatal error, so this function is for
    // intact pictures only.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    // libjpeg reads straight from this memory, so the bytes must stay alive until decoding is
    // finished.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
    jpeg_read_header(&info, TRUE);
    // Has to stand between these two calls: reading the header sets the default output colour
    // space, and starting the decompression fixes it.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    QImage image(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    Bytes row(size_t(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, because jpeg_read_scanlines moves output_scanline on.
        const int y = int(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        // qRgb sets the top byte to 0xff, and sameBytes compares that byte too.
        for (int x = 0; x < image.width(); ++x)
            out[x] = qRgb(row[size_t(x) * 3], row[size_t(x) * 3 + 1], row[size_t(x) * 3 + 2]);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

// Every byte of every scan line, the padding byte of RGB32 included.
bool sameBytes(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    // Counts the pixels' bytes only, not the padding at the end of a scan line, whose content is
    // undefined. The formats compared must take whole bytes per pixel: 40 pixels of RGB32 make 160
    // bytes.
    const size_t rowBytes = size_t(a.width()) * size_t(a.depth() / 8);
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0)
            return false;
    return true;
}

// ---- the embedded pictures ------------------------------------------------------

class EmbeddedPicture : public testing::TestWithParam<std::string>
{
};

TEST_P(EmbeddedPicture, decodesToThePixelsOfTheLibrariesOwnDecoders)
{
    const QByteArray bytes = bytesOf(GetParam());
    const DecodeResult result = decodePicture(bytes);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // The name's ending chooses the judge: libjpeg's RGB rows for a .jpg, giflib's lines for the
    // rest.
    if (GetParam().ends_with(".jpg")) {
        EXPECT_TRUE(sameBytes(result.picture.image, libjpegPicture(bytes)));
        return;
    }
    const std::optional<Bytes> reference = giflibScreen(bytes);
    // An ASSERT, since the next line dereferences the reference.
    ASSERT_TRUE(reference.has_value());
    EXPECT_TRUE(indicesOf(result.picture.image) == *reference);
}

INSTANTIATE_TEST_SUITE_P(Pictures, EmbeddedPicture, testing::ValuesIn(names({".gif", ".jpg"})), caseName);

class DamagedEmbeddedGif : public testing::TestWithParam<std::string>
{
};

TEST_P(DamagedEmbeddedGif, decodesAsGiflibDoesOrIsRefused)
{
    const QByteArray original = bytesOf(GetParam());
    ASSERT_GT(original.size(), 64);
    // A damaged stream may still decode, so no outcome is fixed in advance; each one is only held
    // against giflib.
    for (const Damage &damage : damagesOf(original))
        expectAgreesWithGiflib(damage.bytes, damage.what);
}

INSTANTIATE_TEST_SUITE_P(Pictures, DamagedEmbeddedGif, testing::ValuesIn(names({".gif"})), caseName);

// ---- GIF streams written here ---------------------------------------------------

// Writes LZW codes as a GIF reader takes them: least significant bit first,
// one bit wider each time the next free entry reaches a power of two, at most
// twelve.
class CodeWriter
{
public:
    explicit CodeWriter(int codeSize)
        : m_codeSize(codeSize)
    {
        restart();
    }

    // With a code size of 2 the pixels are codes 0 to 3, the clear code is 4, the end code 5 and
    // the first free entry 6.
    int clearCode() const { return 1 << m_codeSize; }
    int endCode() const { return clearCode() + 1; }
    int nextFree() const { return m_nextFree; }

    void put(int code)
    {
        // The new code goes above the bits still waiting, then whole bytes leave from the bottom.
        // With code size 2, the codes 4, 1, 2 at three bits each give 4 + 8 + 128 = 0x8c and leave
        // one bit waiting.
        m_pending |= std::uint64_t(code) << m_pendingBits;
        m_pendingBits += m_width;
        for (; m_pendingBits >= 8; m_pendingBits -= 8, m_pending >>= 8)
            m_bytes.push_back(std::uint8_t(m_pending));
        // The clear code itself is still written at the old width; only the codes after it start
        // again at the narrow one.
        if (code == clearCode()) {
            restart();
            return;
        }
        // Follows the reader's table, not the encoder's: a reader makes an entry from the previous
        // code and the current one, so the first code after a clear adds none.
        if (m_started && m_nextFree < 4096)
            ++m_nextFree;
        m_started = true;
        // At code size 2 the codes 4, 1, 2, 3 take three bits each; then the next free entry is 8
        // and the following code takes four.
        if (m_nextFree >= (1 << m_width) && m_width < 12)
            ++m_width;
    }

    Bytes finish()
    {
        // The last byte is filled up with zero bits.
        if (m_pendingBits > 0)
            m_bytes.push_back(std::uint8_t(m_pending));
        m_pendingBits = 0;
        return m_bytes;
    }

private:
    void restart()
    {
        // The waiting bits are left alone, because the bit stream runs on across a clear code
        // without returning to a byte boundary.
        m_width = m_codeSize + 1;
        m_nextFree = clearCode() + 2;
        m_started = false;
    }

    int m_codeSize;
    int m_width = 0;
    int m_nextFree = 0;
    bool m_started = false;
    // Between two calls of put fewer than 8 bits wait here, so a code of 12 bits always fits on
    // top.
    std::uint64_t m_pending = 0;
    int m_pendingBits = 0;
    Bytes m_bytes;
};

struct Encoding
{
    bool leadingClear = true;
    bool clearWhenFull = true; // else the full table is used on as it is
    int clearEvery = 0; // codes between clear codes, 0 for none
};

// A plain greedy LZW encoder, ending with the end code.
Bytes lzwOf(const Bytes &pixels, int codeSize, Encoding how = {})
{
    CodeWriter out(codeSize);
    std::map<std::pair<int, std::uint8_t>, int> table;
    int nextCode = out.clearCode() + 2;
    // The table, the next code and the written clear code have to change together, or encoder and
    // reader would number their strings differently.
    const auto clear = [&] {
        out.put(out.clearCode());
        table.clear();
        nextCode = out.clearCode() + 2;
    };
    if (how.leadingClear)
        out.put(out.clearCode());
    // The code of the longest known string matched so far, or -1 before the first pixel.
    int prefix = -1;
    int codes = 0;
    for (std::uint8_t pixel : pixels) {
        if (prefix < 0) {
            prefix = pixel;
            continue;
        }
        if (const auto found = table.find({prefix, pixel}); found != table.end()) {
            prefix = found->second;
            continue;
        }
        // The pixel no longer extends a known string: the string's code is written, and string
        // plus pixel becomes a new entry. Four pixels of colour 1 at code size 2 give the codes 4,
        // 1, 6, 1, 5, where 6 stands for two pixels.
        out.put(prefix);
        if (nextCode < 4096)
            table[{prefix, pixel}] = nextCode++;
        // The clear comes before the prefix is set to the current pixel, so the first code after
        // it is a plain colour, as a fresh table requires.
        if ((nextCode == 4096 && how.clearWhenFull) || (how.clearEvery > 0 && ++codes % how.clearEvery == 0))
            clear();
        prefix = pixel;
    }
    if (prefix >= 0)
        out.put(prefix);
    out.put(out.endCode());
    return out.finish();
}

// Runs of 1 to 40 pixels of colours below `colours`, or noise, from a fixed seed.
Bytes pixelsOf(int count, int colours, bool noise = false)
{
    Bytes pixels;
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        // The product wraps around at 32 bits, which unsigned arithmetic defines, so the same
        // pixels come out on every run.
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    while (int(pixels.size()) < count) {
        const std::uint8_t colour = std::uint8_t(next() % unsigned(colours));
        const int run = noise ? 1 : 1 + int(next() % 40);
        // The last run is cut so that exactly count pixels come out.
        pixels.insert(pixels.end(), size_t(std::min(run, count - int(pixels.size()))), colour);
    }
    return pixels;
}

struct Frame
{
    int screenWidth;
    int screenHeight;
    int left;
    int top;
    int width;
    int height;
    bool interlaced;
    // Gives both the LZW code size byte and, limited to 1 to 8, the size of the colour table.
    int codeSize;
};

// One frame in a GIF89a with a grey global table of 2^codeSize colours.
QByteArray gifOf(const Frame &frame, const Bytes &lzw)
{
    QByteArray gif("GIF89a");
    // GIF words are 16 bits, low byte first: 300 becomes 0x2c, 0x01.
    const auto word = [&gif](int value) {
        gif.append(char(value & 0xff));
        gif.append(char(value >> 8));
    };
    // A colour table holds at most 256 entries, so the stream with code size 9 still gets a
    // well-formed table and only its code size is out of range.
    const int tableBits = std::clamp(frame.codeSize, 1, 8);
    word(frame.screenWidth);
    word(frame.screenHeight);
    // The top bit announces a global table and the low three bits hold its bits less one: 0x81 for
    // four colours, whose greys are 0, 85, 170 and 255.
    gif.append(char(0x80 | (tableBits - 1)));
    gif.append(char(0)).append(char(0));
    for (int i = 0; i < (1 << tableBits); ++i)
        gif.append(QByteArray(3, char(i * 255 / ((1 << tableBits) - 1))));
    gif.append(',');
    word(frame.left);
    word(frame.top);
    word(frame.width);
    word(frame.height);
    gif.append(char(frame.interlaced ? 0x40 : 0));
    gif.append(char(frame.codeSize));
    // The codes travel in sub-blocks of at most 255 bytes, each led by its length: 600 bytes
    // become 255, 255 and 90.
    for (size_t at = 0; at < lzw.size(); at += 255) {
        const size_t count = std::min<size_t>(255, lzw.size() - at);
        gif.append(char(count));
        gif.append(reinterpret_cast<const char *>(lzw.data() + at), qsizetype(count));
    }
    gif.append(char(0)).append(';');
    return gif;
}

Bytes lzwOfFrame(const Frame &frame, Encoding how = {}, bool noise = false)
{
    return lzwOf(pixelsOf(frame.width * frame.height, 1 << frame.codeSize, noise), frame.codeSize, how);
}

// The codes of the list, then `ones` times the pixel 1.
Bytes codes(int codeSize, std::initializer_list<int> list, int ones = 0)
{
    CodeWriter out(codeSize);
    for (int code : list)
        out.put(code);
    // Fills the frame up, so that a stream with a wrong code is refused for that code and not for
    // missing pixels.
    for (int i = 0; i < ones; ++i)
        out.put(1);
    return out.finish();
}

struct Stream
{
    const char *name;
    QByteArray gif;
    bool decodes; // else refused as damaged
};

void PrintTo(const Stream &stream, std::ostream *out)
{
    *out << stream.name;
}

constexpr Frame Small2 {6, 4, 0, 0, 6, 4, false, 2};

std::vector<Stream> streams()
{
    const Frame size2 {64, 40, 0, 0, 64, 40, false, 2};
    const Frame size8 {120, 90, 0, 0, 120, 90, false, 8};
    const Frame size1 {33, 7, 0, 0, 33, 7, false, 1};
    const Frame interlaced {37, 29, 0, 0, 37, 29, true, 4};
    const Frame inside {50, 40, 7, 5, 30, 20, false, 3};
    // Only 15 columns and 10 rows of this frame lie on the screen.
    const Frame outside {40, 30, 25, 20, 30, 20, false, 3};
    const Frame outsideInterlaced {40, 30, 31, 3, 17, 45, true, 5};
    const Frame noisy {200, 150, 0, 0, 200, 150, false, 8};
    const Frame wide {3000, 2, 0, 0, 3000, 2, false, 2};

    Bytes withGarbage = lzwOfFrame(size2);
    withGarbage.insert(withGarbage.end(), {0xff, 0x13, 0x00, 0x77, 0xff, 0xff});
    Frame shorter = size2;
    // The data still hold 40 rows for a frame of 35, which leaves 320 pixels too many.
    shorter.height -= 5;
    Bytes halfData = lzwOfFrame(size2);
    halfData.resize(halfData.size() / 2);
    const QByteArray whole = gifOf(size2, lzwOfFrame(size2));
    // 4091 pixels in turn fill the table up to its last entry, 4095, which
    // the codes after them name.
    CodeWriter fill(2);
    fill.put(fill.clearCode());
    // The first code after the clear adds no entry and the other 4090 fill entries 6 to 4095. With
    // the six codes below, the stream holds 4091 + 5 * 2 + 1 = 4102 pixels, enough for the frame
    // of 41 by 100.
    for (int i = 0; i < 4091; ++i)
        fill.put(i % 3);
    for (int code : {4095, 4095, 4094, 4095, 6, 1})
        fill.put(code);
    fill.put(fill.endCode());
    const int clear2 = 4;
    const int end2 = 5;

    // In string_of_the_code_just_made each of the codes 6 to 10 names the entry it is itself
    // creating: 1 + 2 + 3 + 4 + 5 + 6 pixels of colour 1 and three of colour 3 fill the 24. In
    // code_beyond_the_next_free the reader would next make entry 8, so 9 names nothing.
    // file_ends_after_the_last_pixel loses the empty block and the trailer, the last two bytes
    // gifOf writes.
    return {
        {"code_size_2", whole, true},
        {"code_size_8", gifOf(size8, lzwOfFrame(size8)), true},
        {"code_size_1", gifOf(size1, lzwOfFrame(size1)), true},
        {"interlaced", gifOf(interlaced, lzwOfFrame(interlaced)), true},
        {"frame_inside_a_larger_screen", gifOf(inside, lzwOfFrame(inside)), true},
        {"frame_partly_off_the_screen", gifOf(outside, lzwOfFrame(outside)), true},
        {"interlaced_frame_partly_off_the_screen", gifOf(outsideInterlaced, lzwOfFrame(outsideInterlaced)), true},
        {"full_table_used_on_without_clear", gifOf(noisy, lzwOfFrame(noisy, {.clearWhenFull = false}, true)), true},
        {"full_table_cleared", gifOf(noisy, lzwOfFrame(noisy, {}, true)), true},
        {"last_entry_of_a_full_table", gifOf({41, 100, 0, 0, 41, 100, false, 2}, fill.finish()), true},
        {"long_runs_full_table", gifOf(wide, lzwOfFrame(wide, {.clearWhenFull = false})), true},
        {"clear_codes_in_the_middle", gifOf(size8, lzwOfFrame(size8, {.clearEvery = 37})), true},
        {"no_leading_clear_code", gifOf(size2, lzwOfFrame(size2, {.leadingClear = false})), true},
        {"garbage_after_the_end_code", gifOf(size2, withGarbage), true},
        {"more_pixels_than_the_frame", gifOf(shorter, lzwOfFrame(size2)), true},
        {"string_of_the_code_just_made", gifOf(Small2, codes(2, {clear2, 1, 6, 7, 8, 9, 10, 3, 3, 3, end2})), true},
        {"code_beyond_the_next_free", gifOf(Small2, codes(2, {clear2, 1, 2, 3, 9}, 21)), false},
        {"first_code_not_a_pixel", gifOf(Small2, codes(2, {clear2, 6}, 23)), false},
        {"code_after_a_clear_not_a_pixel", gifOf(Small2, codes(2, {clear2, 1, 2, clear2, 6}, 21)), false},
        {"end_code_before_the_last_pixel", gifOf(Small2, codes(2, {clear2, 1, 2, 3, end2})), false},
        {"data_ends_before_the_last_pixel", gifOf(size2, halfData), false},
        {"file_ends_inside_the_data", whole.left(whole.size() / 2), false},
        {"file_ends_after_the_last_pixel", whole.left(whole.size() - 2), false},
        {"code_size_above_8", gifOf({6, 4, 0, 0, 6, 4, false, 9}, codes(9, {512, 1, 2, 3, 4, 5, 6, 513})), false},
    };
}

class GifStream : public testing::TestWithParam<Stream>
{
};

TEST_P(GifStream, decodesAsGiflibDoesOrIsRefusedAsDamaged)
{
    const Stream &stream = GetParam();
    expectAgreesWithGiflib(stream.gif, stream.name);
    const DecodeResult result = decodeGif(stream.gif);
    // expectAgreesWithGiflib lets a refusal pass, so a good stream must be shown here to decode on
    // both sides; only then were pixels really compared.
    if (stream.decodes) {
        EXPECT_TRUE(result.ok()) << result.error.toStdString();
        EXPECT_TRUE(giflibScreen(stream.gif).has_value()) << "giflib refuses it";
    } else {
        EXPECT_TRUE(result.error.startsWith(QLatin1String("damaged GIF ("))) << result.error.toStdString();
    }
}

// The stream names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Written, GifStream, testing::ValuesIn(streams()), [](const auto &info) { return std::string(info.param.name); });

} // namespace
