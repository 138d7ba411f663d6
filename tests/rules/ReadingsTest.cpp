// SPDX-License-Identifier: GPL-3.0-or-later
// The readings as a screen reader speaks them: Russian decimals, units in
// the form their number asks for, the side of a centre-zero meter, and the
// places of the slider and the magnet in words rather than pixels.
#include "experiment1/rules/Readings.h"
#include "experiment2/rules/Readings.h"
#include "toolkit/rules/Spoken.h"

#include <gtest/gtest.h>

namespace {

// What a reading says and what it should say. The actual text is worked out while the table is
// built, before any test body runs, so a crash in one of these functions would not show under the
// name of its case.
struct Said
{
    const char *name;
    QString actual;
    const char *expected;
};

void PrintTo(const Said &row, std::ostream *out)
{
    *out << row.name;
}

class Readings : public testing::TestWithParam<Said>
{
};

TEST_P(Readings, areSpokenAsAPupilReadsThem)
{
    // The expected text is held as UTF-8 bytes and has to be decoded as such, or no Cyrillic word
    // would match.
    EXPECT_EQ(GetParam().actual, QString::fromUtf8(GetParam().expected));
}

// The expected values follow straight scales. Ammeter: (60 - angle) / 60, so 59 gives 0.0167,
// spoken as 0,02. Dynamometer: (position - 113) / 80, so 229 gives 1,45. Rheostat: (710 -
// position) / 200, so 520 gives 95 percent. Magnet: (350 - position) / 120, so 340 gives 8. The
// milliammeter takes 5/3 for each degree and a negative angle is to the right, while for the ring
// a negative offset is to the left. Of the whole numbers, 21 and 22 take the forms of 1 and 2, but
// 11 and 12 do not.
INSTANTIATE_TEST_SUITE_P(Spoken, Readings,
    testing::Values(Said {"oneAmpere", Exp1Readings::ammeter(0), "1 ампер"},
        Said {"zeroIsNotNegative", Exp1Readings::ammeter(60), "0 ампер"},
        Said {"decimalsTakeTheGenitive", Exp1Readings::ammeter(-30), "1,5 ампера"},
        Said {"atMostTwoDecimals", Exp1Readings::ammeter(59), "0,02 ампера"},
        Said {"twoAmperes", Exp1Readings::ammeter(-60), "2 ампера"},
        Said {"dynamometerAtRest", Exp1Readings::dynamometer(193), "1 ньютон"},
        Said {"dynamometerHundredths", Exp1Readings::dynamometer(229), "1,45 ньютона"},
        Said {"dynamometerTopOfScale", Exp1Readings::dynamometer(113), "0 ньютонов"},
        Said {"dynamometerBottomOfScale", Exp1Readings::dynamometer(273), "2 ньютона"},
        Said {"fiveNewtons", Spoken::quantity(5, Spoken::Newtons), "5 ньютонов"},
        Said {"elevenIsNotOne", Spoken::quantity(11, Spoken::Newtons), "11 ньютонов"},
        Said {"twentyOneIsOne", Spoken::quantity(21, Spoken::Newtons), "21 ньютон"},
        Said {"twelveIsNotTwo", Spoken::quantity(12, Spoken::Pixels), "12 пикселей"},
        Said {"twentyTwoIsTwo", Spoken::quantity(22, Spoken::Pixels), "22 пикселя"},
        Said {"rheostatAtTheLeftEnd", Exp1Readings::rheostat(510), "сопротивление наибольшее"},
        Said {"rheostatOneStepIn", Exp1Readings::rheostat(520), "сопротивление 95 процентов от наибольшего"},
        Said {"rheostatNearTheRightEnd", Exp1Readings::rheostat(708), "сопротивление 1 процент от наибольшего"},
        Said {"rheostatAtTheRightEnd", Exp1Readings::rheostat(710), "сопротивление наименьшее"},
        Said {"milliammeterAtZero", Exp2Readings::milliammeter(0), "0 миллиампер"},
        Said {"milliammeterRight", Exp2Readings::milliammeter(-30), "50 миллиампер, стрелка вправо"},
        Said {"milliammeterLeft", Exp2Readings::milliammeter(30), "50 миллиампер, стрелка влево"},
        Said {"milliammeterDecimals", Exp2Readings::milliammeter(-1), "1,67 миллиампера, стрелка вправо"},
        Said {"ringStraight", Exp2Readings::ring(0), "висит прямо"},
        Said {"onePixel", Exp2Readings::ring(1), "отклонился вправо на 1 пиксель"},
        Said {"twoPixels", Exp2Readings::ring(-2), "отклонился влево на 2 пикселя"},
        Said {"thirtyPixels", Exp2Readings::ring(-30), "отклонился влево на 30 пикселей"},
        Said {"magnetAtRest", Exp2Readings::magnet(350), "у мотка, не вдвинут"},
        Said {"magnetHalfWay", Exp2Readings::magnet(290), "вдвинут в моток на 50 процентов"},
        Said {"magnetOneStepIn", Exp2Readings::magnet(340), "вдвинут в моток на 8 процентов"},
        Said {"magnetAllTheWayIn", Exp2Readings::magnet(230), "вдвинут в моток до конца"}),
    [](const testing::TestParamInfo<Said> &info) { return std::string(info.param.name); });

} // namespace
