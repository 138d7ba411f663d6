// SPDX-License-Identifier: GPL-3.0-or-later
#include "Needle.h"

#include "toolkit/Rounding.h"

#include <cmath>

namespace Needle {

// Finds the needle's tip from its angle and draws a line to it from the pivot. Offsets are
// subtracted because y grows downwards: at 0 degrees the tip lies straight above the pivot, length
// pixels up.
double toRadians(int degrees)
{
    constexpr long double pi = 3.14159265358979323846264338327950288L;
    return static_cast<double>(pi * static_cast<long double>(degrees) / 180.0L);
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

} // namespace Needle
