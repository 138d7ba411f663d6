// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/rules/Record.h"

#include <algorithm>

namespace Notes {

// Recovery::read refuses longer texts, so lowering a limit makes it reject files that were valid
// before. A value outside the enum gets 0.
int maximumLength(Field field)
{
    switch (field) {
    case Field::Pupil:
        return 80;
    case Field::SchoolClass:
        return 10;
    case Field::Conclusion:
    case Field::Observations:
        return 1500;
    case Field::Answer1:
    case Field::Answer2:
    case Field::Answer3:
        return 800;
    }
    return 0;
}

// Reuses the lookup of the const overload. Casting const away is allowed because this object is
// itself not const.
QString &Record::text(Field field)
{
    return const_cast<QString &>(std::as_const(*this).text(field));
}

const QString &Record::text(Field field) const
{
    switch (field) {
    case Field::Pupil:
        return pupil;
    case Field::SchoolClass:
        return schoolClass;
    case Field::Conclusion:
        return conclusion;
    case Field::Observations:
        return observations;
    case Field::Answer1:
        return answers[0];
    case Field::Answer2:
        return answers[1];
    case Field::Answer3:
        return answers[2];
    }
    // Reached only by a value outside the enum; a reference has to refer to something.
    return pupil;
}

QString &Record::text(const Cell &cell)
{
    return const_cast<QString &>(std::as_const(*this).text(cell));
}

const QString &Record::text(const Cell &cell) const
{
    // at() checks both indices and throws std::out_of_range for a bad cell.
    const Measurement &m = series.at(cell.series).at(cell.measurement);
    return cell.quantity == Quantity::Current ? m.current : m.force;
}

// Spaces alone do not count as an entry, and the date is not looked at.
bool Record::hasEntries() const
{
    const auto written = [](const QString &text) { return !text.trimmed().isEmpty(); };
    if (std::any_of(std::begin(AllFields), std::end(AllFields), [&](Field f) { return written(text(f)); }))
        return true;
    for (const auto &measurements : series)
        for (const Measurement &m : measurements)
            if (written(m.current) || written(m.force))
                return true;
    return false;
}

} // namespace Notes
