// SPDX-License-Identifier: GPL-3.0-or-later
#include "overlays/rules/Needle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace {

// "plus60", "minus30", "upright": the angle a case was made for, in a test's name.
std::string angleName(int degrees)
{
    if (degrees == 0)
        return "upright";
    return (degrees < 0 ? "minus" : "plus") + std::to_string(std::abs(degrees));
}

struct RadianCase
{
    int degrees;
    double radians; // the double nearest to pi x degrees / 180
};

void PrintTo(const RadianCase &c, std::ostream *out)
{
    *out << c.degrees << " degrees";
}

class NeedleAngle : public testing::TestWithParam<RadianCase>
{
};

// The angle is the nearest double, not one unit off: pi / 180 held as a
// single double misses at 15, 30, 39, 53 and 60 degrees, a double pi at 30
// and 60, and an 80-bit long double pi is not there on every compiler.
TEST_P(NeedleAngle, isTheDoubleNearestToTheExactRadians)
{
    const RadianCase c = GetParam();
    EXPECT_EQ(Needle::toRadians(c.degrees), c.radians);
    EXPECT_EQ(Needle::tipFor(c.degrees).radians, c.radians);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, NeedleAngle,
    testing::Values(RadianCase {0, 0.0}, RadianCase {1, 0x1.1df46a2529d39p-6}, RadianCase {6, 0x1.acee9f37bebd6p-4},
        RadianCase {15, 0x1.0c152382d7366p-2}, RadianCase {30, 0x1.0c152382d7366p-1},
        RadianCase {39, 0x1.5c81e15d4af9ep-1}, RadianCase {45, 0x1.921fb54442d18p-1},
        RadianCase {53, 0x1.d99ccfcd8d467p-1}, RadianCase {59, 0x1.079d51da428f1p+0},
        RadianCase {60, 0x1.0c152382d7366p+0}, RadianCase {-30, -0x1.0c152382d7366p-1},
        RadianCase {-53, -0x1.d99ccfcd8d467p-1}, RadianCase {-60, -0x1.0c152382d7366p+0}),
    [](const testing::TestParamInfo<RadianCase> &info) { return angleName(info.param.degrees); });

struct TipCase
{
    int degrees;
    int x;
    int y;
};

void PrintTo(const TipCase &c, std::ostream *out)
{
    *out << c.degrees << " degrees";
}

class NeedleTip : public testing::TestWithParam<TipCase>
{
};

// The meters' scales are drawn for exactly these tips; a double-precision pi
// or a truncating round moves 60, 30, -30 and -60 degrees by a pixel.
TEST_P(NeedleTip, landsOnTheWorkedPixel)
{
    const TipCase c = GetParam();
    const Needle::Tip tip = Needle::tipFor(c.degrees);
    EXPECT_EQ(tip.x, c.x);
    EXPECT_EQ(tip.y, c.y);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, NeedleTip,
    testing::Values(TipCase {60, 4, 40}, TipCase {59, 4, 38}, TipCase {45, 16, 23}, TipCase {30, 32, 11},
        TipCase {15, 52, 3}, TipCase {6, 64, 0}, TipCase {0, 72, 0}, TipCase {-15, 92, 3}, TipCase {-30, 112, 11},
        TipCase {-45, 128, 23}, TipCase {-60, 140, 40}),
    [](const testing::TestParamInfo<TipCase> &info) { return angleName(info.param.degrees); });

Canvas drawn(int degrees)
{
    Canvas canvas(Needle::OverlayWidth, Needle::OverlayHeight);
    canvas.setPenColor(Needle::Ink);
    canvas.setBrushColor(Needle::Background);
    Needle::paint(canvas, Needle::tipFor(degrees));
    return canvas;
}

TEST(NeedleDrawing, uprightNeedleStopsOneRowShortOfItsTip)
{
    const Canvas canvas = drawn(0);
    for (int y = 1; y <= 78; ++y)
        EXPECT_EQ(canvas.pixel(72, y), Needle::Ink) << "row " << y;
    EXPECT_EQ(canvas.pixel(72, 0), Needle::Background);
    int inked = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            inked += canvas.pixel(x, y) == Needle::Ink;
    EXPECT_EQ(inked, 78);
}

TEST(NeedleDrawing, bottomLeftPixelStaysBlueAtEveryAngle)
{
    for (int degrees = -60; degrees <= 60; ++degrees) {
        const Canvas canvas = drawn(degrees);
        EXPECT_EQ(canvas.pixel(0, Needle::OverlayHeight - 1), Needle::Background) << degrees;
    }
}

TEST(NeedleDrawing, lineReachesTheNeighbourOfItsTipAndNoFurther)
{
    for (int degrees : {60, 45, 30, -30, -45, -60}) {
        const Canvas canvas = drawn(degrees);
        const Needle::Tip tip = Needle::tipFor(degrees);
        EXPECT_EQ(canvas.pixel(tip.x, tip.y), Needle::Background) << degrees;
        bool neighbourInked = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = tip.x + dx, y = tip.y + dy;
                if (x >= 0 && y >= 0 && x < canvas.width() && y < canvas.height())
                    neighbourInked |= canvas.pixel(x, y) == Needle::Ink;
            }
        EXPECT_TRUE(neighbourInked) << degrees;
    }
}

// Every pixel the needle inks, at every angle the meters show and beyond,
// lies where it is said to: a strip along it, a third of the bitmap at most
// and a few columns upright. Painted anew there alone, it is shown whole.
TEST(NeedleDrawing, inksOnlyWhereItIsSaidTo)
{
    for (int degrees = -70; degrees <= 70; degrees += 5) {
        const Canvas canvas = drawn(degrees);
        const QRegion inked = Needle::inked(Needle::tipFor(degrees));
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (canvas.pixel(x, y) != Needle::Background) {
                    ASSERT_TRUE(inked.contains(QPoint(x, y))) << degrees << " degrees at " << x << "," << y;
                }
        int area = 0;
        for (const QRect &part : inked)
            area += part.width() * part.height();
        EXPECT_LE(area, Needle::OverlayWidth * Needle::OverlayHeight / 3) << degrees << " degrees";
        if (degrees == 0) {
            EXPECT_LE(inked.boundingRect().width(), 5);
        }
    }
}

TEST(NeedleDrawing, redrawLeavesNoTraceOfTheEarlierNeedle)
{
    Canvas canvas(Needle::OverlayWidth, Needle::OverlayHeight);
    canvas.setPenColor(Needle::Ink);
    canvas.setBrushColor(Needle::Background);
    Needle::paint(canvas, Needle::tipFor(60));
    Needle::paint(canvas, Needle::tipFor(-60));
    const Canvas fresh = drawn(-60);
    EXPECT_EQ(canvas.image(), fresh.image());
}

} // namespace
