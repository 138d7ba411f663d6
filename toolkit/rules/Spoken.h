// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Numbers with their units in words, as a Russian screen reader reads them
// well: "1 ампер", "2 ампера", "5 ампер", "1,45 ньютона".
namespace Spoken {

// A unit's three forms: after 1 (21, 31...), after 2 to 4 (22 to 24...) and
// after the others (5 to 20, 25...). A number with decimals takes the second
// form, as in "0,5 ампера".
struct Unit
{
    const char *one;
    const char *few;
    const char *many;
};

inline constexpr Unit Amperes {"ампер", "ампера", "ампер"};
inline constexpr Unit Milliamperes {"миллиампер", "миллиампера", "миллиампер"};
inline constexpr Unit Newtons {"ньютон", "ньютона", "ньютонов"};
inline constexpr Unit Pixels {"пиксель", "пикселя", "пикселей"};
inline constexpr Unit Percent {"процент", "процента", "процентов"};

// The value rounded to hundredths, written with a decimal comma and without
// trailing zeros, then the unit in the form that follows it.
QString quantity(double value, const Unit &unit);

} // namespace Spoken
