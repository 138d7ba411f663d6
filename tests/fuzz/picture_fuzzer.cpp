// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer's entry: any bytes at all go to the decoder of embedded pictures,
// which must answer with a picture or an error text and nothing in between.
#include "toolkit/PictureDecoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Raw data, not a copy: a read past the end lands outside the fuzzer's
    // own buffer, where AddressSanitizer sees it.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const DecodeResult result = decodePicture(bytes);
    if (result.ok() == result.picture.isNull())
        __builtin_trap();
    if (result.ok()
        && (result.picture.size().width() > MaxPictureSide || result.picture.size().height() > MaxPictureSide))
        __builtin_trap();
    return 0;
}
