// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notebook/rules/Record.h"

#include <QString>

#include <optional>

// What a cell of the results table holds: a reading of the ammeter (0 to
// 2 А) or of the dynamometer (0 to 3 Н), typed with a comma or a point.
// A cell that holds something else keeps it, and its hint says what is wrong.
namespace Notes {

enum class Problem {
    None, // empty, or a reading on the meter's scale
    NotANumber, // a letter, a unit, two commas...
    BeyondScale, // a number the meter cannot show
};

struct CellValue
{
    std::optional<double> value; // a readable number on the meter's scale
    Problem problem = Problem::None;
};

CellValue valueOf(const QString &text, Quantity quantity);

// The top of the meter's scale: 2 А, 3 Н.
double scaleMaximum(Quantity quantity);

// "А" or "Н"; and the row's heading as the table prints it: "I, А", "F, Н".
QString unitOf(Quantity quantity);
QString headingOf(Quantity quantity);

// The short hint beside a cell that holds a problem; empty for none.
QString hintFor(Problem problem, Quantity quantity);

} // namespace Notes
