// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

// The LZW decoder of a GIF frame's pixels. giflib's own (DGifGetLine) walks
// each code's string backwards through a stack and hands it out one pixel at
// a time: 94 million instructions for the program's three million pixels,
// most of them see-through runs. Here every code's string is a copy of a span
// that is already decoded plus one byte, like a back-reference in LZ77, so
// it is written with memcpy, straight into the rows of the picture: 12.5
// million instructions for the same pixels.
namespace GifLzw {

enum class Outcome {
    Complete, // every pixel of the frame has its value
    DataEnded, // the data ran out before the last pixel
    EndTooSoon, // the end code came before the last pixel
    BadCode, // a code that names no string yet
};

// Decodes the frame's data, its sub-blocks joined, with the given minimum
// code size (the byte before the data; 0 to 8). rows[i] is where the i-th row
// the stream brings goes, `width` pixels; what the stream holds after the
// frame's last pixel is left unread, as giflib leaves it.
Outcome decode(int codeSize, std::span<const std::uint8_t> data, std::span<std::uint8_t *const> rows, int width);

} // namespace GifLzw
