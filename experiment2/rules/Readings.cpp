// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment2/rules/Readings.h"

#include "experiment1/rules/Readings.h"

#include <cstdlib>

namespace {

constexpr double MilliamperesPerDegree = 100.0 / 60.0;

// 1 пиксель, 2 пикселя, 5 пикселей, 11 пикселей, 21 пиксель.
QString pixels(int count)
{
    const int tens = count % 100;
    const int ones = count % 10;
    const char *word = "пикселей";
    if (ones == 1 && tens != 11)
        word = "пиксель";
    else if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
        word = "пикселя";
    return QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(word);
}

} // namespace

namespace Exp2Readings {

QString milliammeter(int needleDegrees)
{
    const QString reading = spokenQuantity(std::abs(needleDegrees) * MilliamperesPerDegree, QStringLiteral("мА"));
    if (needleDegrees == 0)
        return reading;
    return reading + (needleDegrees < 0 ? QStringLiteral(", стрелка вправо") : QStringLiteral(", стрелка влево"));
}

QString ring(int offset)
{
    if (offset == 0)
        return QStringLiteral("висит прямо");
    return (offset > 0 ? QStringLiteral("отклонился вправо на ") : QStringLiteral("отклонился влево на "))
        + pixels(std::abs(offset));
}

} // namespace Exp2Readings
