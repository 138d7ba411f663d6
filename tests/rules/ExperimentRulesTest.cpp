// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment1/rules/Rules.h"
#include "experiment2/rules/Rules.h"
#include "overlays/rules/Needle.h"
#include "tests/worked/WorkedValues.h"
#include "toolkit/rules/Rounding.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Checks the arithmetic behind the two experiments: rounding, the limits of the slider and the
// magnet, and the shifts, swings and needle angles that follow from their positions. Expected
// positions come from the tables in Worked, one test case per row, so a failure names the row by
// its left position. The functions are called directly, without a window.
TEST(Rounding, halvesGoToTheEvenNeighbour)
{
    // Ordinary rounding would give 1 for 0.5 and 3 for 2.5; here both go to the even neighbour, as
    // do the negative halves. Values that are not exact halves go to the nearest whole number.
    EXPECT_EQ(Round(0.5), 0);
    EXPECT_EQ(Round(1.5), 2);
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(-0.5), 0);
    EXPECT_EQ(Round(-1.5), -2);
    EXPECT_EQ(Round(29.75), 30);
    EXPECT_EQ(Round(39.4999), 39);
    EXPECT_EQ(Round(-39.5001), -40);
}

class SliderPosition : public testing::TestWithParam<Worked::Slider>
{
};

TEST_P(SliderPosition, givesTheWorkedShiftsAndDeflections)
{
    const Worked::Slider c = GetParam();
    EXPECT_EQ(Exp1::magnetShift(c.left), c.shift);
    EXPECT_EQ(Exp1::meterDeflection(c.left), c.deflection);
    // The deflection is subtracted from the rest angle, so a larger one lowers the angle handed to
    // tipFor.
    const Needle::Tip tip = Needle::tipFor(Exp1::NeedleRestAngle - c.deflection);
    EXPECT_EQ(QPoint(tip.x, tip.y), c.tip);
    // Direction 1 is held against the row's down positions and direction 2 against its up
    // positions, both with the same shift.
    const Exp1::Positions down = Exp1::closedCircuit(1, c.shift);
    const Exp1::Positions up = Exp1::closedCircuit(2, c.shift);
    EXPECT_EQ(down.magnetTop, c.down.magnetTop);
    EXPECT_EQ(down.pointerTop, c.down.pointerTop);
    EXPECT_EQ(down.springHeight, c.down.springHeight);
    EXPECT_EQ(up.magnetTop, c.up.magnetTop);
    EXPECT_EQ(up.pointerTop, c.up.pointerTop);
    EXPECT_EQ(up.springHeight, c.up.springHeight);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, SliderPosition, testing::ValuesIn(Worked::SliderRows),
    [](const testing::TestParamInfo<Worked::Slider> &info) { return "slider" + std::to_string(info.param.left); });

TEST(SliderClamp, keepsTheSliderOnTheRheostat)
{
    // The limits 510 and 710 are themselves allowed; one pixel past either is pulled back.
    EXPECT_EQ(Exp1::clampSlider(-5000), 510);
    EXPECT_EQ(Exp1::clampSlider(509), 510);
    EXPECT_EQ(Exp1::clampSlider(600), 600);
    EXPECT_EQ(Exp1::clampSlider(711), 710);
}

class MagnetPosition : public testing::TestWithParam<Worked::Swing>
{
};

TEST_P(MagnetPosition, swingsTheRingByTheWorkedAmount)
{
    EXPECT_EQ(Exp2::coilSwing(GetParam().left), GetParam().swing);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, MagnetPosition, testing::ValuesIn(Worked::SwingRows),
    [](const testing::TestParamInfo<Worked::Swing> &info) { return "magnet" + std::to_string(info.param.left); });

TEST(RingSwing, signTableAndNeedleAngles)
{
    for (const Worked::Sign &row : Worked::SignRows)
        EXPECT_EQ(Exp2::coilOffset(row.direction, row.poles, 7), row.sign * 7) << testing::PrintToString(row);
    EXPECT_EQ(Exp2::needleAngle(0, 1), 0);
    EXPECT_EQ(Exp2::needleAngle(0, 2), 0);
    EXPECT_EQ(Exp2::needleAngle(1, 1), -30);
    EXPECT_EQ(Exp2::needleAngle(1, 2), 30);
    // One value below and one above the range, which give its two limits, 230 and 350.
    EXPECT_EQ(Exp2::clampMagnet(100), 230);
    EXPECT_EQ(Exp2::clampMagnet(400), 350);
}

} // namespace
