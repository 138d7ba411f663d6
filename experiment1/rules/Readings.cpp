// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment1/rules/Readings.h"

#include "experiment1/rules/Rules.h"
#include "toolkit/rules/Rounding.h"
#include "toolkit/rules/Spoken.h"

namespace {

constexpr int AmmeterZeroDegrees = 60;
constexpr double DegreesPerAmpere = 60.0;
constexpr int ZeroNewtonRow = 141;
constexpr double RowsPerNewton = 80.0;
constexpr int PointerReadingLine = 28;

} // namespace

namespace Exp1Readings {

QString ammeter(int needleDegrees)
{
    // A needle leaning right has a negative angle, so -60 gives 120 / 60.0 = 2 A.
    return Spoken::quantity((AmmeterZeroDegrees - needleDegrees) / DegreesPerAmpere, Spoken::Amperes);
}

QString dynamometer(int pointerTop)
{
    // With the magnet pulled down fully the top is 273 and the reading 2 N; pushed up fully it is
    // 113 and 0 N.
    return Spoken::quantity((pointerTop + PointerReadingLine - ZeroNewtonRow) / RowsPerNewton, Spoken::Newtons);
}

QString rheostat(int sliderLeft)
{
    // Both ends are caught first, so a place beyond the track still gets sensible words.
    if (sliderLeft <= Exp1::SliderMin)
        return QStringLiteral("сопротивление наибольшее");
    if (sliderLeft >= Exp1::SliderMax)
        return QStringLiteral("сопротивление наименьшее");
    // Slider 560 leaves 100.0 * 150 / 200 = 75 percent.
    const int percent = Round(100.0 * (Exp1::SliderMax - sliderLeft) / (Exp1::SliderMax - Exp1::SliderMin));
    return QStringLiteral("сопротивление %1 от наибольшего").arg(Spoken::quantity(percent, Spoken::Percent));
}

} // namespace Exp1Readings
