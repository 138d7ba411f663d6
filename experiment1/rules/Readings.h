// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the instruments of experiment 1 show, read off their pictures the way
// a pupil reads them, and said as a screen reader speaks it ("1,5 А").
namespace Exp1Readings {

// The ammeter's scale: 0 under a needle leaning 60 degrees left, 1 upright,
// 2 at 60 degrees right.
QString ammeter(int needleDegrees);

// The dynamometer's scale: 0 N on page row 141, 80 rows to the newton
// downwards; the pointer's reading line is row 28 of its picture.
QString dynamometer(int pointerTop);

} // namespace Exp1Readings

// A number as it is read aloud in Russian: a comma before the decimals, at
// most two of them, none when it is whole; then the unit.
QString spokenQuantity(double value, const QString &unit);
