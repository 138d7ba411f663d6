// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the instruments of experiment 1 show, read off their pictures the way
// a pupil reads them, and said in words a screen reader reads well
// ("1,5 ампера").
namespace Exp1Readings {

// The ammeter's scale: 0 under a needle leaning 60 degrees left, 1 upright,
// 2 at 60 degrees right.
QString ammeter(int needleDegrees);

// The dynamometer's scale: 0 N on page row 141, 80 rows to the newton
// downwards; the pointer's reading line is row 28 of its picture.
QString dynamometer(int pointerTop);

// Where the slider stands, as the share of the winding it leaves in the
// circuit: all of it at the left end, none at the right.
QString rheostat(int sliderLeft);

} // namespace Exp1Readings
