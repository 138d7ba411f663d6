// SPDX-License-Identifier: GPL-3.0-or-later
// The readings as a screen reader speaks them: Russian decimals and units,
// the side of a centre-zero meter, and the plural of a count of pixels.
#include "experiment1/rules/Readings.h"
#include "experiment2/rules/Readings.h"

#include <gtest/gtest.h>

namespace {

struct Spoken
{
    const char *name;
    QString actual;
    const char *expected;
};

void PrintTo(const Spoken &row, std::ostream *out)
{
    *out << row.name;
}

class Readings : public testing::TestWithParam<Spoken>
{
};

TEST_P(Readings, areSpokenAsAPupilReadsThem)
{
    EXPECT_EQ(GetParam().actual, QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Spoken, Readings,
    testing::Values(Spoken {"wholeAmperes", Exp1Readings::ammeter(0), "1 А"},
        Spoken {"zeroIsNotNegative", Exp1Readings::ammeter(60), "0 А"},
        Spoken {"halfWithAComma", Exp1Readings::ammeter(-30), "1,5 А"},
        Spoken {"atMostTwoDecimals", Exp1Readings::ammeter(59), "0,02 А"},
        Spoken {"fullScale", Exp1Readings::ammeter(-60), "2 А"},
        Spoken {"dynamometerAtRest", Exp1Readings::dynamometer(193), "1 Н"},
        Spoken {"dynamometerHundredths", Exp1Readings::dynamometer(194), "1,01 Н"},
        Spoken {"dynamometerTopOfScale", Exp1Readings::dynamometer(113), "0 Н"},
        Spoken {"milliammeterAtZero", Exp2Readings::milliammeter(0), "0 мА"},
        Spoken {"milliammeterRight", Exp2Readings::milliammeter(-30), "50 мА, стрелка вправо"},
        Spoken {"milliammeterLeft", Exp2Readings::milliammeter(30), "50 мА, стрелка влево"},
        Spoken {"ringStraight", Exp2Readings::ring(0), "висит прямо"},
        Spoken {"onePixel", Exp2Readings::ring(1), "отклонился вправо на 1 пиксель"},
        Spoken {"twoPixels", Exp2Readings::ring(-2), "отклонился влево на 2 пикселя"},
        Spoken {"fivePixels", Exp2Readings::ring(5), "отклонился вправо на 5 пикселей"},
        Spoken {"elevenPixels", Exp2Readings::ring(11), "отклонился вправо на 11 пикселей"},
        Spoken {"twelvePixels", Exp2Readings::ring(-12), "отклонился влево на 12 пикселей"},
        Spoken {"twentyOnePixels", Exp2Readings::ring(21), "отклонился вправо на 21 пиксель"},
        Spoken {"twentyTwoPixels", Exp2Readings::ring(22), "отклонился вправо на 22 пикселя"},
        Spoken {"thirtyPixels", Exp2Readings::ring(-30), "отклонился влево на 30 пикселей"}),
    [](const testing::TestParamInfo<Spoken> &info) { return std::string(info.param.name); });

} // namespace
