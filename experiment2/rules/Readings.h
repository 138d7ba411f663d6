// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What experiment 2 shows, said in words a screen reader reads well.
namespace Exp2Readings {

// The centre-zero milliammeter: 100 mA at 60 degrees either side of upright,
// and to which side the needle stands ("50 миллиампер, стрелка вправо").
QString milliammeter(int needleDegrees);

// The ring on its leads: hanging straight, or how many pixels to which side.
QString ring(int offset);

// How far the magnet is pushed into the ring, from beside it at its rest
// place to all the way in.
QString magnet(int magnetLeft);

} // namespace Exp2Readings
