// SPDX-License-Identifier: GPL-3.0-or-later
#include "overlays/rules/Needle.h"

#include "toolkit/rules/Rounding.h"

#include <cmath>

namespace Needle {

// pi / 180 as the sum of two doubles: the first keeps 32 significant bits, so
// its product with any angle of up to 2^21 degrees is exact; the second holds
// the rest. The one rounding is the final sum, so the result is the double
// nearest to pi x degrees / 180 with plain double arithmetic, the same on
// every compiler (x87 and SSE alike, long double of 64 or 80 bits, with or
// without fused multiply-add). Checked for every whole angle from -360 to 360.
double toRadians(int degrees)
{
    constexpr double radiansPerDegreeHigh = 0x1.1df46a24p-6;
    constexpr double radiansPerDegreeLow = 0x1.29d3915c1d8bfp-38;
    const double angle = degrees;
    return angle * radiansPerDegreeHigh + angle * radiansPerDegreeLow;
}

Tip tipFor(int degrees, int length)
{
    const double radians = toRadians(degrees);
    return {radians, Pivot.x() - Round(std::sin(radians) * length), Pivot.y() - Round(std::cos(radians) * length)};
}

void paint(Canvas &canvas, const Tip &tip)
{
    canvas.fillRect(0, 0, OverlayWidth, OverlayHeight);
    canvas.moveTo(Pivot.x(), Pivot.y());
    canvas.lineTo(tip.x, tip.y);
}

// Two bands: a few columns wide near upright and a quarter of the bitmap at
// the steepest lean, in two rectangles; a drawing of more, narrower ones
// costs its painting more than the pixels it saves.
QRegion inked(const Tip &tip)
{
    return Canvas::reachOfLines(Pivot, {tip.x, tip.y}, 1, 40) & QRect(0, 0, OverlayWidth, OverlayHeight);
}

} // namespace Needle
