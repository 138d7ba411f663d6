// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's record without a widget: what a cell's text reads as, the line
// fitted through a series, and the file that keeps the entries, read back
// exactly as written and refused whenever it is anything else.
#include "notebook/rules/Graph.h"
#include "notebook/rules/Recovery.h"
#include "notebook/rules/Values.h"
#include "tests/window/KnownReport.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Notes::Problem;
using Notes::Quantity;

// One row of the table of cell texts: what is typed, the quantity whose scale it is judged by, and
// what must come back. The value and the problem are stated apart because a missing value is not
// always a fault: an empty cell gives neither.
struct ValueCase
{
    const char *name;
    const char *text;
    Quantity quantity;
    double value; // NAN: no reading
    Problem problem;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// ValueCase; without it a failing row would be shown as raw bytes.
void PrintTo(const ValueCase &row, std::ostream *out)
{
    *out << row.name;
}

class CellValues : public testing::TestWithParam<ValueCase>
{
};

TEST_P(CellValues, readAsAPupilWritesThem)
{
    const ValueCase &row = GetParam();
    const Notes::CellValue read = Notes::valueOf(QString::fromUtf8(row.text), row.quantity);
    EXPECT_EQ(read.problem, row.problem);
    // NAN equals nothing, not even itself, so rows without a reading are told by isnan and not by
    // comparison. No row expects the -1 given for a missing value, so a reading that gets lost
    // fails here.
    if (std::isnan(row.value))
        EXPECT_FALSE(read.value);
    else
        EXPECT_DOUBLE_EQ(read.value.value_or(-1), row.value);
}

constexpr double None = NAN;

// The scales are closed at both ends: 2 is still a current and 2,01 is not, 3,0 is still a force,
// and a negative number is beyond the scale rather than no number. Only ASCII digits count: the
// Arabic-Indic one and the Cyrillic letter that looks like a zero are both refused.
INSTANTIATE_TEST_SUITE_P(Texts, CellValues,
    testing::Values(ValueCase {"empty", "", Quantity::Current, None, Problem::None},
        ValueCase {"spacesOnly", "  ", Quantity::Force, None, Problem::None},
        ValueCase {"spacesAround", " 1,5 ", Quantity::Force, 1.5, Problem::None},
        ValueCase {"decimalsStillToCome", "1,", Quantity::Current, 1.0, Problem::None},
        ValueCase {"noLeadingZero", ",5", Quantity::Current, 0.5, Problem::None},
        ValueCase {"point", "0.25", Quantity::Current, 0.25, Problem::None},
        ValueCase {"topOfTheAmmeter", "2", Quantity::Current, 2.0, Problem::None},
        ValueCase {"justBeyondTheAmmeter", "2,01", Quantity::Current, None, Problem::BeyondScale},
        ValueCase {"topOfTheDynamometer", "3,0", Quantity::Force, 3.0, Problem::None},
        ValueCase {"plusSign", "+1", Quantity::Force, 1.0, Problem::None},
        ValueCase {"negativeZero", "-0", Quantity::Force, 0.0, Problem::None},
        ValueCase {"negative", "-1", Quantity::Force, None, Problem::BeyondScale},
        ValueCase {"exponent", "1e0", Quantity::Current, None, Problem::NotANumber},
        ValueCase {"comma alone", ",", Quantity::Current, None, Problem::NotANumber},
        ValueCase {"spaceInside", "1 5", Quantity::Current, None, Problem::NotANumber},
        ValueCase {"arabicIndicDigit", "\u0661", Quantity::Current, None, Problem::NotANumber},
        ValueCase {"cyrillicLetterO", "О,5", Quantity::Current, None, Problem::NotANumber}),
    [](const testing::TestParamInfo<ValueCase> &info) {
        // Test names may hold only letters, digits and underscores, so "comma alone" becomes
        // "comma_alone".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// A series and the line expected through it, given by its two ends; nullopt where the points
// determine no line.
struct LineCase
{
    const char *name;
    QList<Notes::Graph::Point> points;
    std::optional<Notes::Graph::Line> line;
};

void PrintTo(const LineCase &row, std::ostream *out)
{
    *out << row.name;
}

class FittedLine : public testing::TestWithParam<LineCase>
{
};

TEST_P(FittedLine, isTheLeastSquaresLineAcrossTheCurrentsMeasured)
{
    const LineCase &row = GetParam();
    const std::optional<Notes::Graph::Line> line = Notes::Graph::fittedLine(row.points);
    // This has to be an ASSERT: past it both optionals are full or both are empty, so the early
    // return below covers the two of them before they are dereferenced.
    ASSERT_EQ(line.has_value(), row.line.has_value());
    if (!line)
        return;
    // The ends lie at the smallest and largest current measured, so those must match almost to the
    // last bit. The forces there come out of the fit's sums and are given room for rounding.
    EXPECT_DOUBLE_EQ(line->from.current, row.line->from.current);
    EXPECT_NEAR(line->from.force, row.line->from.force, 1e-12);
    EXPECT_DOUBLE_EQ(line->to.current, row.line->to.current);
    EXPECT_NEAR(line->to.force, row.line->to.force, 1e-12);
}

using Notes::Graph::Line;
// Two points at one current have no spread to divide by, hence no line. In the last case the mean
// current is 2.5 / 3, the mean force 1.5 and the slope 0.25 / (6.5 / 3) = 0.75 / 6.5, about 0.115.
// The line therefore runs from about 1.404 at 0 to 1.635 at 2, where joining the first point to
// the last would give 1 and 1.5.
INSTANTIATE_TEST_SUITE_P(Series, FittedLine,
    testing::Values(LineCase {"noPoints", {}, std::nullopt}, LineCase {"onePoint", {{1, 1.5}}, std::nullopt},
        LineCase {"oneCurrentTwice", {{1, 1.4}, {1, 1.6}}, std::nullopt},
        LineCase {"twoPointsJoined", {{0.5, 1.2}, {1.5, 1.8}}, Line {{0.5, 1.2}, {1.5, 1.8}}},
        LineCase {"inAnyOrder", {{1.6, 0.2}, {0.4, 0.8}, {1.0, 0.5}}, Line {{0.4, 0.8}, {1.6, 0.2}}},
        LineCase {"bestFitNotFirstToLast", {{0, 1}, {0.5, 2}, {2, 1.5}},
            Line {{0, 1.5 - 0.75 / 6.5 * 2.5 / 3}, {2, 1.5 + 0.75 / 6.5 * 3.5 / 3}}}),
    [](const testing::TestParamInfo<LineCase> &info) { return std::string(info.param.name); });

// ---- the file that keeps the entries ------------------------------------------------

const QDateTime Kept = QDateTime::fromString(QStringLiteral("2027-03-15T10:40:05Z"), Qt::ISODate);

TEST(KeptEntries, readBackExactlyAsWritten)
{
    Notes::Record record = knownReport();
    // A line break, quotes, a backslash and a tab all need escaping in JSON; the cell below ends
    // in a letter, so it must be kept as the text typed and not as a number.
    record.conclusion += QStringLiteral("\n\"в кавычках\", \\ и табуляция\t.");
    record.series[1][4].force = QStringLiteral("0,0Н");
    const Notes::Recovery::Kept read = Notes::Recovery::read(Notes::Recovery::write(record, Kept));
    ASSERT_TRUE(read.record) << read.refusal.toStdString();
    EXPECT_EQ(*read.record, record);
    EXPECT_EQ(read.kept, Kept);
    EXPECT_TRUE(read.refusal.isEmpty());
}

// The file as the program writes it, with `edit` done to its JSON and the
// checksum made to match: what a file written by hand would look like.
QByteArray rewritten(const std::function<void(QByteArray &)> &edit)
{
    // The first line break ends the header line; everything after it is the body that the checksum
    // covers.
    const QByteArray written = Notes::Recovery::write(knownReport(), Kept);
    QByteArray body = written.mid(written.indexOf('\n') + 1);
    edit(body);
    // The header must match the one the program writes, letter for letter, or the edited files
    // would be refused as foreign before their JSON is looked at.
    return "lab11 entries 1 sha256:" + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + '\n' + body;
}

// A damaged file and the exact words it must be refused with. The bytes are made by a function,
// called only when the test runs.
struct DamageCase
{
    const char *name;
    std::function<QByteArray()> bytes;
    const char *refusal;
};

void PrintTo(const DamageCase &row, std::ostream *out)
{
    *out << row.name;
}

class DamagedKeptFile : public testing::TestWithParam<DamageCase>
{
};

TEST_P(DamagedKeptFile, isRefusedWithItsReason)
{
    const Notes::Recovery::Kept read = Notes::Recovery::read(GetParam().bytes());
    EXPECT_FALSE(read.record);
    EXPECT_EQ(read.refusal, QString::fromUtf8(GetParam().refusal));
}

QByteArray written()
{
    return Notes::Recovery::write(knownReport(), Kept);
}

// The three refusals tell how far the reading got: the header was not recognised, the checksum did
// not match, or the body matched its checksum but does not hold a proper record.
const char *const NotOurs = "это не файл записей программы";
const char *const Damaged = "файл повреждён";
const char *const Unreadable = "записи в файле не читаются";

// A checksum of 60 digits instead of 64 spoils the header, so that file is foreign, not damaged.
// The spaces added in "tooBig" break the checksum too, so size has to be judged first. The edits
// of the body search for texts of knownReport(): one that finds nothing leaves a readable file,
// and its case fails. The date is sought with its closing quote, so a time stamp, where a T
// follows the day, is left alone.
INSTANTIATE_TEST_SUITE_P(Files, DamagedKeptFile,
    testing::Values(DamageCase {"empty", [] { return QByteArray(); }, NotOurs},
        DamageCase {"someoneElsesText", [] { return QByteArray("hello\n{}"); }, NotOurs},
        DamageCase {"anotherVersion", [] { return written().replace("entries 1", "entries 2"); }, NotOurs},
        DamageCase {"checksumCut", [] { return written().remove(30, 4); }, NotOurs},
        DamageCase {"oneByteChanged",
            [] {
                QByteArray bytes = written();
                // One bit flipped in the body: the length and the header stay as they were, so
                // only the checksum can tell.
                bytes[bytes.size() - 20] = bytes[bytes.size() - 20] ^ 0x01;
                return bytes;
            },
            Damaged},
        DamageCase {"cutShort", [] { return written().chopped(40); }, Damaged},
        DamageCase {
            "tooBig", [] { return written() + QByteArray(Notes::Recovery::MaximumSize, ' '); }, "файл слишком велик"},
        DamageCase {"notJson", [] { return rewritten([](QByteArray &body) { body = "{ pupil"; }); }, Unreadable},
        DamageCase {"aKeyMissing",
            [] { return rewritten([](QByteArray &body) { body.replace("\"answer3\"", "\"answer4\""); }); }, Unreadable},
        DamageCase {"aNumberForAText",
            [] { return rewritten([](QByteArray &body) { body.replace("\"11 Б\"", "11"); }); }, Unreadable},
        DamageCase {"aTextTooLong",
            [] {
                return rewritten([](QByteArray &body) {
                    // One character over the limit, in otherwise valid JSON under a matching
                    // checksum, so the length alone is at fault.
                    body.replace(
                        "\"11 Б\"", "\"" + QByteArray(Notes::maximumLength(Notes::Field::SchoolClass) + 1, 'x') + "\"");
                });
            },
            Unreadable},
        DamageCase {"aCellTooLong",
            [] { return rewritten([](QByteArray &body) { body.replace("\"0,4\"", "\"0,4444444\""); }); }, Unreadable},
        DamageCase {"aMeasurementShort",
            [] { return rewritten([](QByteArray &body) { body.replace("\"0,8\",\n", ""); }); }, Unreadable},
        DamageCase {"noDate",
            [] { return rewritten([](QByteArray &body) { body.replace("2027-03-15\"", "15 марта\""); }); },
            Unreadable}),
    [](const testing::TestParamInfo<DamageCase> &info) { return std::string(info.param.name); });

} // namespace
