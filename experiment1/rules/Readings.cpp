// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment1/rules/Readings.h"

#include <cmath>

namespace {

constexpr int AmmeterZeroDegrees = 60;
constexpr double DegreesPerAmpere = 60.0;
constexpr int ZeroNewtonRow = 141;
constexpr double RowsPerNewton = 80.0;
constexpr int PointerReadingLine = 28;

} // namespace

QString spokenQuantity(double value, const QString &unit)
{
    const double hundredths = std::round(value * 100.0);
    QString number = QString::number(hundredths / 100.0 + 0.0, 'f', 2);
    while (number.endsWith(QLatin1Char('0')))
        number.chop(1);
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    if (number == QLatin1String("-0"))
        number = QStringLiteral("0");
    number.replace(QLatin1Char('.'), QLatin1Char(','));
    return number + QLatin1Char(' ') + unit;
}

namespace Exp1Readings {

QString ammeter(int needleDegrees)
{
    return spokenQuantity((AmmeterZeroDegrees - needleDegrees) / DegreesPerAmpere, QStringLiteral("А"));
}

QString dynamometer(int pointerTop)
{
    return spokenQuantity((pointerTop + PointerReadingLine - ZeroNewtonRow) / RowsPerNewton, QStringLiteral("Н"));
}

} // namespace Exp1Readings
