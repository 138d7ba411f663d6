// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

#include <array>

// The pupil's own record of the work: who and when, the readings of
// experiment 1 in two series (the current one way, then reversed), and what
// the pupil wrote: the conclusion, the observations of experiment 2 and the
// answers to the three control questions. Every entry is kept as typed.
namespace Notes {

constexpr int SeriesCount = 2;
constexpr int MeasurementCount = 5;

enum class Quantity { Current, Force };

// The series of a current direction of experiment 1: direction 1 (the
// clockwise arrow) is series 0, direction 2 series 1.
constexpr int seriesOf(int direction)
{
    return direction == 2 ? 1 : 0;
}

// One cell of the results table.
struct Cell
{
    int series = 0;
    int measurement = 0; // 0..4, shown as 1..5
    Quantity quantity = Quantity::Current;

    friend bool operator==(const Cell &, const Cell &) = default;
};

// The text fields of the report.
enum class Field { Pupil, SchoolClass, Conclusion, Observations, Answer1, Answer2, Answer3 };
constexpr Field AllFields[] = {Field::Pupil, Field::SchoolClass, Field::Conclusion, Field::Observations, Field::Answer1,
    Field::Answer2, Field::Answer3};

// How many characters each entry takes: enough for what a pupil writes, and
// with all of them full the report still fits on two A4 pages.
constexpr int CellLength = 8;
int maximumLength(Field field);

struct Measurement
{
    QString current;
    QString force;

    friend bool operator==(const Measurement &, const Measurement &) = default;
};

struct Record
{
    QString pupil;
    QString schoolClass;
    QDate date; // the day the first entry was made; null until then
    std::array<std::array<Measurement, MeasurementCount>, SeriesCount> series;
    QString conclusion;
    QString observations;
    std::array<QString, 3> answers;

    QString &text(Field field);
    const QString &text(Field field) const;
    QString &text(const Cell &cell);
    const QString &text(const Cell &cell) const;

    // Whether the pupil has written anything at all.
    bool hasEntries() const;

    friend bool operator==(const Record &, const Record &) = default;
};

} // namespace Notes
