// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

// The nearest whole number; an exact half goes to the even neighbour
// (0.5 -> 0, 1.5 -> 2, 2.5 -> 2), as the original program's Round did.
inline int Round(double value)
{
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction > 0.5)
        return static_cast<int>(down) + 1;
    if (fraction < 0.5)
        return static_cast<int>(down);
    const int even = static_cast<int>(down);
    return (even % 2 == 0) ? even : even + 1;
}
