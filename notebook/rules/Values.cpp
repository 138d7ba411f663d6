// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/rules/Values.h"

#include <QRegularExpression>

namespace Notes {

// Turns the text of a table cell into a reading or a problem, and supplies the scale, unit,
// heading and hint for each quantity. valueOf checks the form first and the range second, against
// the same scaleMaximum for which hintFor words its message.
double scaleMaximum(Quantity quantity)
{
    return quantity == Quantity::Current ? 2.0 : 3.0;
}

QString unitOf(Quantity quantity)
{
    return quantity == Quantity::Current ? QStringLiteral("А") : QStringLiteral("Н");
}

QString headingOf(Quantity quantity)
{
    return (quantity == Quantity::Current ? QStringLiteral("I, ") : QStringLiteral("F, ")) + unitOf(quantity);
}

CellValue valueOf(const QString &text, Quantity quantity)
{
    // Digits with at most one comma or point; "1," while the decimals are
    // still to come and ",5" for 0,5 count as numbers too.
    static const QRegularExpression number(QStringLiteral("^([-+]?)([0-9]+[.,]?[0-9]*|[.,][0-9]+)$"));
    const QString trimmed = text.trimmed();
    // An empty cell has no value but is no problem either.
    if (trimmed.isEmpty())
        return {};
    const QRegularExpressionMatch match = number.match(trimmed);
    if (!match.hasMatch())
        return {std::nullopt, Problem::NotANumber};
    QString digits = match.captured(2);
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    if (digits.endsWith(QLatin1Char('.')))
        digits.chop(1);
    double value = digits.toDouble();
    if (match.captured(1) == QLatin1String("-"))
        value = -value;
    // Both ends of the scale are valid readings. "2,5" is beyond the scale as a current but fine
    // as a force, and "-0" passes because -0.0 is not below 0.0.
    if (value < 0.0 || value > scaleMaximum(quantity))
        return {std::nullopt, Problem::BeyondScale};
    return {value, Problem::None};
}

QString hintFor(Problem problem, Quantity quantity)
{
    switch (problem) {
    case Problem::None:
        return {};
    case Problem::NotANumber:
        return QStringLiteral("только цифры и запятая");
    case Problem::BeyondScale:
        return quantity == Quantity::Current ? QStringLiteral("амперметр показывает от 0 до 2 А")
                                             : QStringLiteral("динамометр показывает от 0 до 3 Н");
    }
    return {};
}

} // namespace Notes
