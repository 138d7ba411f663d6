// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment2/rules/Readings.h"

#include "experiment2/rules/Rules.h"
#include "toolkit/rules/Rounding.h"
#include "toolkit/rules/Spoken.h"

#include <cstdlib>

namespace {

// Both operands are doubles; 30 degrees come to 50 mA.
constexpr double MilliamperesPerDegree = 100.0 / 60.0;

} // namespace

namespace Exp2Readings {

QString milliammeter(int needleDegrees)
{
    // The sign is dropped here because the side is told in words below.
    const QString reading = Spoken::quantity(std::abs(needleDegrees) * MilliamperesPerDegree, Spoken::Milliamperes);
    // An upright needle stands to neither side, so nothing is added.
    if (needleDegrees == 0)
        return reading;
    // A negative angle leans right, as on the ammeter of experiment 1.
    return reading + (needleDegrees < 0 ? QStringLiteral(", стрелка вправо") : QStringLiteral(", стрелка влево"));
}

QString ring(int offset)
{
    if (offset == 0)
        return QStringLiteral("висит прямо");
    return (offset > 0 ? QStringLiteral("отклонился вправо на ") : QStringLiteral("отклонился влево на "))
        + Spoken::quantity(std::abs(offset), Spoken::Pixels);
}

QString magnet(int magnetLeft)
{
    // The ends come first, so a percentage is worked out just for places between them.
    if (magnetLeft >= Exp2::MagnetMax)
        return QStringLiteral("у мотка, не вдвинут");
    if (magnetLeft <= Exp2::MagnetMin)
        return QStringLiteral("вдвинут в моток до конца");
    // Magnet at 320: 100.0 * 30 / 120 = 25 percent.
    const int percent = Round(100.0 * (Exp2::MagnetMax - magnetLeft) / (Exp2::MagnetMax - Exp2::MagnetMin));
    return QStringLiteral("вдвинут в моток на ") + Spoken::quantity(percent, Spoken::Percent);
}

} // namespace Exp2Readings
