// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment1/rules/Rules.h"
#include "experiment2/rules/Rules.h"
#include "toolkit/rules/Rounding.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(Rounding, halvesGoToTheEvenNeighbour)
{
    EXPECT_EQ(Round(0.5), 0);
    EXPECT_EQ(Round(1.5), 2);
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(-0.5), 0);
    EXPECT_EQ(Round(-1.5), -2);
    EXPECT_EQ(Round(29.75), 30);
    EXPECT_EQ(Round(39.4999), 39);
    EXPECT_EQ(Round(-39.5001), -40);
}

struct SliderCase
{
    int left;
    int shift;
    int deflection;
    Exp1::Positions down;
    Exp1::Positions up;
};

void PrintTo(const SliderCase &c, std::ostream *out)
{
    *out << "slider at " << c.left;
}

class SliderPosition : public testing::TestWithParam<SliderCase>
{
};

// Truncating instead of rounding gives deflection 0 at 511.
TEST_P(SliderPosition, givesTheWorkedShiftsAndDeflections)
{
    const SliderCase c = GetParam();
    EXPECT_EQ(Exp1::magnetShift(c.left), c.shift);
    EXPECT_EQ(Exp1::meterDeflection(c.left), c.deflection);
    const Exp1::Positions down = Exp1::closedCircuit(1, c.shift);
    const Exp1::Positions up = Exp1::closedCircuit(2, c.shift);
    EXPECT_EQ(down.magnetTop, c.down.magnetTop);
    EXPECT_EQ(down.pointerTop, c.down.pointerTop);
    EXPECT_EQ(down.springHeight, c.down.springHeight);
    EXPECT_EQ(up.magnetTop, c.up.magnetTop);
    EXPECT_EQ(up.pointerTop, c.up.pointerTop);
    EXPECT_EQ(up.springHeight, c.up.springHeight);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, SliderPosition,
    testing::Values(SliderCase {510, 0, 0, {274, 193, 170}, {274, 193, 170}},
        SliderCase {511, 0, 1, {274, 193, 170}, {274, 193, 170}},
        SliderCase {512, 1, 1, {275, 194, 171}, {273, 192, 169}},
        SliderCase {600, 36, 54, {310, 229, 206}, {238, 157, 134}},
        SliderCase {710, 80, 120, {354, 273, 250}, {194, 113, 90}}),
    [](const testing::TestParamInfo<SliderCase> &info) { return "slider" + std::to_string(info.param.left); });

TEST(SliderClamp, keepsTheSliderOnTheRheostat)
{
    EXPECT_EQ(Exp1::clampSlider(-5000), 510);
    EXPECT_EQ(Exp1::clampSlider(509), 510);
    EXPECT_EQ(Exp1::clampSlider(600), 600);
    EXPECT_EQ(Exp1::clampSlider(711), 710);
}

struct SwingCase
{
    int left;
    int swing;
};

void PrintTo(const SwingCase &c, std::ostream *out)
{
    *out << "magnet at " << c.left;
}

class MagnetPosition : public testing::TestWithParam<SwingCase>
{
};

TEST_P(MagnetPosition, swingsTheRingByTheWorkedAmount)
{
    EXPECT_EQ(Exp2::coilSwing(GetParam().left), GetParam().swing);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, MagnetPosition,
    testing::Values(SwingCase {350, 0}, SwingCase {348, 0}, SwingCase {346, 1}, SwingCase {344, 2}, SwingCase {342, 2},
        SwingCase {340, 2}, SwingCase {290, 15}, SwingCase {231, 30}, SwingCase {230, 30}),
    [](const testing::TestParamInfo<SwingCase> &info) { return "magnet" + std::to_string(info.param.left); });

TEST(RingSwing, signTableAndNeedleAngles)
{
    EXPECT_EQ(Exp2::coilOffset(1, 1, 7), 7);
    EXPECT_EQ(Exp2::coilOffset(1, 2, 7), -7);
    EXPECT_EQ(Exp2::coilOffset(2, 1, 7), -7);
    EXPECT_EQ(Exp2::coilOffset(2, 2, 7), 7);
    EXPECT_EQ(Exp2::needleAngle(0, 1), 0);
    EXPECT_EQ(Exp2::needleAngle(0, 2), 0);
    EXPECT_EQ(Exp2::needleAngle(1, 1), -30);
    EXPECT_EQ(Exp2::needleAngle(1, 2), 30);
    EXPECT_EQ(Exp2::clampMagnet(100), 230);
    EXPECT_EQ(Exp2::clampMagnet(400), 350);
}

} // namespace
