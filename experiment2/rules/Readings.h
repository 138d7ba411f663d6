// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What experiment 2 shows, said as a screen reader speaks it.
namespace Exp2Readings {

// The centre-zero milliammeter: 100 mA at 60 degrees either side of upright,
// and to which side the needle stands ("50 мА, стрелка вправо").
QString milliammeter(int needleDegrees);

// The ring on its leads: hanging straight, or how many pixels to which side.
QString ring(int offset);

} // namespace Exp2Readings
