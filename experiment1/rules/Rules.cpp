// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment1/rules/Rules.h"

#include "toolkit/rules/Clamp.h"
#include "toolkit/rules/Rounding.h"

namespace Exp1 {

int clampSlider(int left)
{
    return clampToTrack(left, SliderMin, SliderMax);
}

int magnetShift(int sliderLeft)
{
    // Slider 610 gives 200.0 / 5.0 = 40.
    return Round(2.0 * (sliderLeft - SliderMin) / 5.0);
}

int meterDeflection(int sliderLeft)
{
    return Round(3.0 * (sliderLeft - SliderMin) / 5.0);
}

Positions closedCircuit(int direction, int shift)
{
    // One signed shift keeps the three parts together: 80 gives 354, 273 and 250 in direction 1,
    // and 194, 113 and 90 otherwise.
    const int signedShift = direction == 1 ? shift : -shift;
    return {MagnetRestTop + signedShift, PointerRestTop + signedShift, SpringRestHeight + signedShift};
}

} // namespace Exp1
