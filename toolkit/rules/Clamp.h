// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps a dragged picture's position within its track: first raised to the
// low end, then lowered to the high end, as the original handlers did.
constexpr int clampToTrack(int value, int low, int high)
{
    if (value < low)
        value = low;
    if (value > high)
        value = high;
    return value;
}
