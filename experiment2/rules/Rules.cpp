// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment2/rules/Rules.h"

#include "toolkit/rules/Clamp.h"
#include "toolkit/rules/Rounding.h"

namespace Exp2 {

int clampMagnet(int left)
{
    return clampToTrack(left, MagnetMin, MagnetMax);
}

int coilSwing(int magnetLeft)
{
    // Dividing by 4.0 keeps the fraction for Round: 340 gives 2.5, then 2.
    return Round((MagnetMax - magnetLeft) / 4.0);
}

int coilOffset(int direction, int poles, int swing)
{
    // Reversing the current or the poles changes the side; reversing both restores it.
    return direction == poles ? swing : -swing;
}

int needleAngle(int exp2Switch, int direction)
{
    if (exp2Switch != 1)
        return 0;
    return direction == 1 ? -30 : 30;
}

} // namespace Exp2
