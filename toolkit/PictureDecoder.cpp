// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PictureDecoder.h"

#include "toolkit/rules/BitmapFile.h"
#include "toolkit/rules/GifLzw.h"

#include <gif_lib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <vector>

#include <jpeglib.h>

namespace {

DecodeResult failure(const QString &why)
{
    return {Picture {}, why};
}

// ---- GIF -----------------------------------------------------------------

struct GifSource
{
    const QByteArray *bytes;
    qsizetype offset = 0;
};

int readGifBytes(GifFileType *gif, GifByteType *buffer, int wanted)
{
    auto *source = static_cast<GifSource *>(gif->UserData);
    const qsizetype left = source->bytes->size() - source->offset;
    const int count = static_cast<int>(std::min<qsizetype>(left, wanted));
    std::memcpy(buffer, source->bytes->constData() + source->offset, count);
    source->offset += count;
    return count;
}

DecodeResult gifDamaged(int error)
{
    return failure(QStringLiteral("damaged GIF (%1)").arg(QString::fromLatin1(GifErrorString(error))));
}

DecodeResult gifDamaged(const GifFileType &gif)
{
    return gifDamaged(gif.Error);
}

// The same words as giflib's for the same faults.
DecodeResult gifDamaged(GifLzw::Outcome outcome)
{
    return gifDamaged(outcome == GifLzw::Outcome::EndTooSoon ? D_GIF_ERR_EOF_TOO_SOON : D_GIF_ERR_IMAGE_DEFECT);
}

// The frame's LZW data: its code size and its sub-blocks joined, read up to
// the empty block that ends them.
bool readFrameData(GifFileType &gif, int &codeSize, std::vector<std::uint8_t> &data)
{
    GifByteType *block = nullptr;
    if (DGifGetCode(&gif, &codeSize, &block) == GIF_ERROR)
        return false;
    while (block) {
        data.insert(data.end(), block + 1, block + 1 + block[0]);
        if (DGifGetCodeNext(&gif, &block) == GIF_ERROR)
            return false;
    }
    return true;
}

// Copies the part of a frame, decoded aside, that lies on its screen.
void copyClipped(const GifImageDesc &desc, const std::uint8_t *frame, QImage &screen)
{
    const int left = std::clamp(desc.Left, 0, screen.width());
    const int right = std::clamp(desc.Left + desc.Width, 0, screen.width());
    const int top = std::clamp(desc.Top, 0, screen.height());
    const int bottom = std::clamp(desc.Top + desc.Height, 0, screen.height());
    for (int y = top; y < bottom && left < right; ++y)
        std::memcpy(screen.scanLine(y) + left, frame + qsizetype(y - desc.Top) * desc.Width + (left - desc.Left),
            static_cast<size_t>(right - left));
}

// An interlaced frame comes in four passes: every 8th row from row 0, every
// 8th from row 4, every 4th from row 2, every 2nd from row 1.
struct RowPass
{
    int first;
    int step;
};
constexpr RowPass Interlaced[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
constexpr RowPass InOrder[] = {{0, 1}};

// The frame's rows are decoded straight into the screen where the frame lies
// inside it, the usual case; one that sticks out is decoded whole aside and
// copied, clipped. Gives the error text, or none.
QString decodeFrame(const GifImageDesc &desc, int codeSize, std::span<const std::uint8_t> data, QImage &screen)
{
    const bool inside = desc.Left >= 0 && desc.Top >= 0 && desc.Left + desc.Width <= screen.width()
        && desc.Top + desc.Height <= screen.height();
    std::unique_ptr<std::uint8_t[]> aside;
    if (!inside) {
        aside.reset(new (std::nothrow) std::uint8_t[size_t(desc.Width) * size_t(desc.Height)]);
        if (!aside)
            return QStringLiteral("out of memory for a %1 x %2 GIF frame").arg(desc.Width).arg(desc.Height);
    }
    uchar *const bits = screen.bits();
    const qsizetype stride = screen.bytesPerLine();
    const auto rowStart = [&](int row) -> std::uint8_t * {
        if (inside)
            return bits + (desc.Top + row) * stride + desc.Left;
        return aside.get() + qsizetype(row) * desc.Width;
    };

    std::vector<std::uint8_t *> rows;
    rows.reserve(static_cast<size_t>(desc.Height));
    const std::span<const RowPass> passes = desc.Interlace ? std::span<const RowPass>(Interlaced) : InOrder;
    for (const RowPass &pass : passes)
        for (int row = pass.first; row < desc.Height; row += pass.step)
            rows.push_back(rowStart(row));
    const GifLzw::Outcome outcome = GifLzw::decode(codeSize, data, rows, desc.Width);
    if (outcome != GifLzw::Outcome::Complete)
        return gifDamaged(outcome).error;
    if (!inside)
        copyClipped(desc, aside.get(), screen);
    return {};
}

struct GifCloser
{
    void operator()(GifFileType *gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

} // namespace

// The records are read one by one rather than with DGifSlurp, which sets
// aside a frame's whole width x height before a single pixel comes: a damaged
// descriptor of a few bytes would ask for gigabytes. Here the frame's size is
// checked first. Only the first frame counts; what follows it is not read.
DecodeResult decodeGif(const QByteArray &bytes)
{
    GifSource source {&bytes};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, readGifBytes, &error));
    if (!gif)
        return failure(QStringLiteral("not a GIF (%1)").arg(QString::fromLatin1(GifErrorString(error))));
    if (gif->SWidth <= 0 || gif->SHeight <= 0 || gif->SWidth > MaxPictureSide || gif->SHeight > MaxPictureSide)
        return failure(QStringLiteral("GIF screen size %1 x %2 is out of range").arg(gif->SWidth).arg(gif->SHeight));

    GraphicsControlBlock control {};
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR)
            return gifDamaged(*gif);
        if (type == TERMINATE_RECORD_TYPE)
            return failure(QStringLiteral("GIF holds no image"));
        if (type == IMAGE_DESC_RECORD_TYPE)
            break;
        if (type != EXTENSION_RECORD_TYPE)
            return gifDamaged(*gif);
        int code = 0;
        GifByteType *block = nullptr;
        if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR)
            return gifDamaged(*gif);
        // The control block that comes last before the image is the image's.
        if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4)
            DGifExtensionToGCB(block[0], block + 1, &control);
        while (block) {
            if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR)
                return gifDamaged(*gif);
        }
    }
    if (DGifGetImageDesc(gif.get()) == GIF_ERROR)
        return gifDamaged(*gif);

    const GifImageDesc &desc = gif->Image;
    if (desc.Width <= 0 || desc.Height <= 0)
        return failure(QStringLiteral("GIF frame is empty"));
    if (desc.Width > MaxPictureSide || desc.Height > MaxPictureSide)
        return failure(QStringLiteral("GIF frame size %1 x %2 is out of range").arg(desc.Width).arg(desc.Height));
    const ColorMapObject *map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!map || map->ColorCount <= 0 || !map->Colors)
        return failure(QStringLiteral("GIF has no colour table"));

    Picture picture;
    picture.format = Picture::Format::Gif;
    picture.image = QImage(gif->SWidth, gif->SHeight, QImage::Format_Indexed8);
    if (picture.image.isNull())
        return failure(QStringLiteral("out of memory for a %1 x %2 GIF").arg(gif->SWidth).arg(gif->SHeight));

    QList<QRgb> colors;
    colors.reserve(256);
    for (int i = 0; i < 256; ++i) {
        const GifColorType c = map->Colors[i < map->ColorCount ? i : 0];
        colors.append(qRgb(c.Red, c.Green, c.Blue));
    }
    picture.image.setColorTable(colors);

    const int transparent = control.TransparentColor;
    picture.transparentIndex = (transparent >= 0 && transparent < 256) ? transparent : -1;
    // Where the frame leaves the screen uncovered, show the see-through colour
    // if there is one, else the background colour.
    const int ground
        = picture.transparentIndex >= 0 ? picture.transparentIndex : std::clamp(gif->SBackGroundColor, 0, 255);
    const bool coversScreen
        = desc.Left == 0 && desc.Top == 0 && desc.Width == gif->SWidth && desc.Height == gif->SHeight;
    if (!coversScreen)
        picture.image.fill(static_cast<uint>(ground));

    int codeSize = 0;
    std::vector<std::uint8_t> data;
    data.reserve(static_cast<size_t>(bytes.size() - source.offset));
    if (!readFrameData(*gif, codeSize, data))
        return gifDamaged(*gif);

    const QString failed = decodeFrame(desc, codeSize, data, picture.image);
    if (!failed.isEmpty())
        return failure(failed);
    return {picture, {}};
}

// ---- JPEG ----------------------------------------------------------------

namespace {

struct JpegErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg's default ends the process; this one jumps back to the decoder.
void jpegErrorExit(j_common_ptr info)
{
    auto *manager = reinterpret_cast<JpegErrorManager *>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->escape, 1);
}

void jpegQuiet(j_common_ptr, int)
{ }

// Everything the decoder fills lives in the caller's frame, and the function
// that calls setjmp holds no object with a destructor, so a longjmp out of
// libjpeg leaves nothing half-built behind.
struct JpegWork
{
    Picture picture;
    QString error;
};

bool readJpeg(jpeg_decompress_struct &info, JpegErrorManager &errors, const QByteArray &bytes, JpegWork &work)
{
    if (setjmp(errors.escape))
        return false;

    jpeg_mem_src(
        &info, reinterpret_cast<const unsigned char *>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > MaxPictureSide
        || info.image_height > MaxPictureSide) {
        std::snprintf(errors.message, sizeof errors.message, "size is out of range");
        return false;
    }
    // libjpeg-turbo writes Qt's RGB32 layout itself, its fourth byte 0xFF.
    info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 4) {
        std::snprintf(errors.message, sizeof errors.message, "cannot be turned into RGB");
        return false;
    }
    work.picture.format = Picture::Format::Jpeg;
    QImage &image = work.picture.image;
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
    if (image.isNull()) {
        std::snprintf(errors.message, sizeof errors.message, "out of memory");
        return false;
    }
    constexpr int RowsAtOnce = 16;
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        const int count = std::min(RowsAtOnce, image.height() - y);
        JSAMPROW rows[RowsAtOnce];
        for (int i = 0; i < count; ++i)
            rows[i] = image.scanLine(y + i);
        if (jpeg_read_scanlines(&info, rows, static_cast<JDIMENSION>(count)) == 0)
            break;
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

DecodeResult decodeJpeg(const QByteArray &bytes)
{
    jpeg_decompress_struct info {};
    JpegErrorManager errors {};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jpegErrorExit;
    errors.base.emit_message = jpegQuiet;
    jpeg_create_decompress(&info);

    JpegWork work;
    const bool ok = readJpeg(info, errors, bytes, work);
    jpeg_destroy_decompress(&info);
    if (!ok)
        return failure(QStringLiteral("damaged JPEG (%1)").arg(QString::fromLatin1(errors.message)));
    return {work.picture, {}};
}

// ---- Bitmap --------------------------------------------------------------

DecodeResult decodeBitmap(const QByteArray &bytes)
{
    BitmapFile file = BitmapFile::read(bytes, MaxPictureSide);
    if (file.image.isNull())
        return failure(QStringLiteral("damaged bitmap (%1)").arg(file.error));
    Picture picture;
    picture.format = Picture::Format::Bitmap;
    picture.image = std::move(file.image);
    return {picture, {}};
}

DecodeResult decodePicture(const QByteArray &bytes)
{
    if (bytes.startsWith("GIF8"))
        return decodeGif(bytes);
    if (bytes.startsWith("\xFF\xD8"))
        return decodeJpeg(bytes);
    if (bytes.startsWith("BM"))
        return decodeBitmap(bytes);
    return failure(QStringLiteral("unknown picture format"));
}
