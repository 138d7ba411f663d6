// SPDX-License-Identifier: GPL-3.0-or-later
// The record left on the root window is read back whole, and anything that
// is not a whole record (another program's property, a damaged one) is no
// record at all.
#include <gtest/gtest.h>

// Xlib defines macros such as None: it comes after GoogleTest.
#include "app/display/DisplayRecord.h"

#include <functional>

namespace {

using displayrecord::Record;

Record twoOutputs()
{
    Record record;
    record.owner = 0x0123456789abcdefULL;
    record.found = {3840, 1080, 11, 1,
        {{1, 0, 0, 1920, 1080, 100, RR_Rotate_0, {11}}, {2, 1920, 0, 1920, 1080, 100, RR_Rotate_0, {12, 13}}}};
    record.set = {3520, 1080, 11, 1,
        {{1, 0, 0, 1600, 900, 101, RR_Rotate_0, {11}}, {2, 1600, -20, 1920, 1080, 100, RR_Rotate_90, {12, 13}}}};
    return record;
}

TEST(DisplayRecord, isReadBackAsWritten)
{
    const Record written = twoOutputs();
    const auto read = displayrecord::decode(displayrecord::encode(written));
    ASSERT_TRUE(read);
    EXPECT_EQ(displayrecord::encode(*read), displayrecord::encode(written));
    EXPECT_EQ(read->owner, written.owner);
    EXPECT_EQ(read->set.crtcs[1].y, -20);
    EXPECT_EQ(read->set.crtcs[1].outputs, (std::vector<RROutput> {12, 13}));
}

struct Damage
{
    const char *name;
    std::function<void(std::vector<std::uint32_t> &)> apply;
};

class DamagedRecord : public testing::TestWithParam<Damage>
{
};

TEST_P(DamagedRecord, isNoRecord)
{
    std::vector<std::uint32_t> words = displayrecord::encode(twoOutputs());
    GetParam().apply(words);
    EXPECT_FALSE(displayrecord::decode(words));
}

const Damage Damages[] = {
    {"empty", [](auto &w) { w.clear(); }},
    {"another_programs_words", [](auto &w) { w[0] ^= 1; }},
    {"another_version", [](auto &w) { w[1] += 1; }},
    {"cut_short", [](auto &w) { w.pop_back(); }},
    {"with_words_beyond_it", [](auto &w) { w.push_back(0); }},
    {"more_crtcs_than_words", [](auto &w) { w[8] = 1000000; }},
    {"a_crtc_without_outputs", [](auto &w) { w[16] = 0; }},
    {"a_primary_crtc_it_does_not_hold", [](auto &w) { w[7] = 99; }},
};

INSTANTIATE_TEST_SUITE_P(Words, DamagedRecord, testing::ValuesIn(Damages),
    [](const testing::TestParamInfo<Damage> &info) { return std::string(info.param.name); });

} // namespace
