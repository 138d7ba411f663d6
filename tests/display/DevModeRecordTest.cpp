// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/DevModeRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace {

// Checks the display mode record byte by byte for several sizes: each field is read back from its
// fixed offset, and every byte outside the fields must be zero.
struct Size
{
    std::uint16_t width;
    std::uint16_t height;
};

class DevModeRecord : public testing::TestWithParam<Size>
{
};

std::uint32_t readLittleEndian(const devmode::Record &record, std::size_t offset, std::size_t bytes)
{
    std::uint32_t value = 0;
    // The lowest byte comes first: bytes 00 00 18 00 give 0x18 shifted by 16, which is 0x00180000.
    for (std::size_t i = 0; i < bytes; ++i)
        value |= std::uint32_t(record[offset + i]) << (8 * i);
    return value;
}

TEST_P(DevModeRecord, carriesSizeMaskAndPixelsAndNothingElse)
{
    const Size size = GetParam();
    const devmode::Record record = devmode::displayModeRecord(size.width, size.height);

    EXPECT_EQ(readLittleEndian(record, 36, 2), 156u) << "record size field";
    EXPECT_EQ(readLittleEndian(record, 40, 4), 0x00180000u) << "fields mask";
    EXPECT_EQ(readLittleEndian(record, 108, 4), size.width) << "pixel width, widened without sign";
    EXPECT_EQ(readLittleEndian(record, 112, 4), size.height) << "pixel height, widened without sign";

    // Offsets the four fields cover, 2 + 3 x 4 = 14 bytes; the other 142 of the 156 must stay
    // zero.
    std::set<std::size_t> written;
    for (std::size_t i = 0; i < 2; ++i)
        written.insert(36 + i);
    for (std::size_t i = 0; i < 4; ++i) {
        written.insert(40 + i);
        written.insert(108 + i);
        written.insert(112 + i);
    }
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (!written.count(i)) {
            EXPECT_EQ(record[i], 0) << "stray byte at offset " << i;
        }
    }
}

// 32768 and 65535 have the top bit of 16 set, so widening with a sign would show in the upper
// bytes; 255 and 256 would show swapped bytes.
INSTANTIATE_TEST_SUITE_P(Sizes, DevModeRecord,
    testing::Values(
        Size {1600, 900}, Size {1920, 1080}, Size {0, 0}, Size {65535, 65535}, Size {32768, 255}, Size {1, 256}),
    [](const testing::TestParamInfo<Size> &info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

static_assert(sizeof(devmode::Record) == 156);

} // namespace
