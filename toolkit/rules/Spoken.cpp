// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/rules/Spoken.h"

#include <cmath>
#include <cstdlib>

namespace Spoken {
namespace {

// Turns a number into Russian text with its unit by rounding to whole hundredths first, so that
// digits, sign and word form all follow from the same integers.
const char *formAfter(long long whole, const Unit &unit)
{
    const long long tens = std::llabs(whole) % 100;
    const long long ones = tens % 10;
    if (ones == 1 && tens != 11)
        return unit.one;
    if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
        return unit.few;
    return unit.many;
}

} // namespace

QString quantity(double value, const Unit &unit)
{
    const long long hundredths = std::llround(value * 100.0);
    const long long whole = hundredths / 100;
    const long long fraction = std::llabs(hundredths % 100);
    QString number = QString::number(whole);
    // Integer division loses the sign when the whole part is zero: -0.5 gives -50 hundredths and
    // whole 0.
    if (hundredths < 0 && whole == 0)
        number.prepend(QLatin1Char('-'));
    if (fraction != 0) {
        // Padded to two digits, 1.05 gives "05" and not "5"; 1.5 gives "50", cut to "5".
        QString decimals = QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
        if (decimals.endsWith(QLatin1Char('0')))
            decimals.chop(1);
        number += QLatin1Char(',') + decimals;
    }
    const char *form = fraction != 0 ? unit.few : formAfter(whole, unit);
    return number + QLatin1Char(' ') + QString::fromUtf8(form);
}

} // namespace Spoken
