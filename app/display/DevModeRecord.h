// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The display-mode request as Windows takes it: an ANSI DEVMODEA of 156
// bytes, all zero except its size, the fields mask and the pixel width and
// height. Built here as plain bytes (little-endian, the layout of DEVMODEA)
// so that it can be checked on any platform; the Windows backend copies it
// into a DEVMODEA and checks the offsets against <windows.h> at compile time.
namespace devmode {

inline constexpr std::size_t kRecordSize = 156;
inline constexpr std::size_t kSizeOffset = 36; // dmSize, 16 bits
inline constexpr std::size_t kFieldsOffset = 40; // dmFields, 32 bits
inline constexpr std::size_t kPelsWidthOffset = 108; // dmPelsWidth, 32 bits
inline constexpr std::size_t kPelsHeightOffset = 112; // dmPelsHeight, 32 bits

inline constexpr std::uint32_t kPelsWidthBit = 0x00080000; // DM_PELSWIDTH
inline constexpr std::uint32_t kPelsHeightBit = 0x00100000; // DM_PELSHEIGHT

using Record = std::array<unsigned char, kRecordSize>;

namespace detail {
constexpr void put(Record &record, std::size_t offset, std::uint32_t value, std::size_t bytes)
{
    for (std::size_t i = 0; i < bytes; ++i)
        record[offset + i] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
}
} // namespace detail

// Width and height are widened from 16 bits without sign.
constexpr Record displayModeRecord(std::uint16_t width, std::uint16_t height)
{
    Record record {};
    detail::put(record, kSizeOffset, kRecordSize, 2);
    detail::put(record, kFieldsOffset, kPelsWidthBit | kPelsHeightBit, 4);
    detail::put(record, kPelsWidthOffset, width, 4);
    detail::put(record, kPelsHeightOffset, height, 4);
    return record;
}

} // namespace devmode
