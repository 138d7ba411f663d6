// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/rules/Uncovered.h"

#include <gtest/gtest.h>

#include <QRegion>

#include <ostream>

namespace {

// Checks cutAway against QRegion: each CutCase gives a list of rectangles and a cover, and the one
// parameterized test compares what cutAway leaves in the list with the same subtraction done by
// QRegion. The name of a case becomes part of the test's name, so it must be unique and made of
// letters and digits. The count in left is checked apart, since the same area can be split in
// several ways.
struct CutCase
{
    const char *name;
    QList<QRect> parts;
    QRect cover;
    int left; // how many rectangles are left
};

void PrintTo(const CutCase &c, std::ostream *out)
{
    *out << c.name;
}

class CutAway : public testing::TestWithParam<CutCase>
{
};

// What is left is exactly the parts less the cover, in rectangles that do
// not overlap, so that filling them fills each pixel once.
TEST_P(CutAway, leavesThePartsLessTheCoverInRectanglesApart)
{
    const CutCase c = GetParam();
    QList<QRect> parts = c.parts;
    cutAway(parts, c.cover);
    EXPECT_EQ(parts.size(), c.left);
    QRegion expected;
    for (const QRect &part : c.parts)
        expected += part;
    expected -= c.cover;
    QRegion left;
    qint64 area = 0;
    for (const QRect &part : parts) {
        EXPECT_FALSE(part.isEmpty());
        left += part;
        area += qint64(part.width()) * part.height();
    }
    EXPECT_EQ(left, expected);
    // The rectangles of a QRegion never overlap, so their sum is the true area; an equal union
    // with a larger sum means pixels covered twice. In "liesInsideThePart" both sums are 900 - 25
    // = 875.
    qint64 expectedArea = 0;
    for (const QRect &rect : expected)
        expectedArea += qint64(rect.width()) * rect.height();
    EXPECT_EQ(area, expectedArea) << "rectangles overlap";
}

INSTANTIATE_TEST_SUITE_P(Covers, CutAway,
    testing::Values(CutCase {"missesThePart", {{0, 0, 10, 10}}, {20, 0, 5, 5}, 1},
        CutCase {"hidesThePartWhole", {{5, 5, 10, 10}}, {0, 0, 30, 30}, 0},
        CutCase {"liesInsideThePart", {{0, 0, 30, 30}}, {10, 10, 5, 5}, 4},
        CutCase {"coversTheTopHalf", {{0, 0, 30, 30}}, {-5, -5, 40, 20}, 1},
        CutCase {"coversTheLeftEdge", {{0, 0, 30, 30}}, {-5, 10, 10, 5}, 3},
        CutCase {"crossesTwoParts", {{0, 0, 30, 10}, {0, 20, 30, 10}}, {10, 5, 5, 20}, 6},
        CutCase {"noParts", {}, {0, 0, 5, 5}, 0}),
    [](const testing::TestParamInfo<CutCase> &info) { return std::string(info.param.name); });

} // namespace
