// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/rules/Recovery.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Notes::Recovery {
namespace {

// read compares this prefix byte for byte, so changing it makes files already written unreadable.
const QByteArray Magic = QByteArrayLiteral("lab11 entries 1 sha256:");

// The JSON names of the text fields.
const char *keyOf(Field field)
{
    // Both write and read use these names. Renaming one makes read refuse earlier files, since
    // their keys no longer match expectedKeys.
    switch (field) {
    case Field::Pupil:
        return "pupil";
    case Field::SchoolClass:
        return "class";
    case Field::Conclusion:
        return "conclusion";
    case Field::Observations:
        return "observations";
    case Field::Answer1:
        return "answer1";
    case Field::Answer2:
        return "answer2";
    case Field::Answer3:
        return "answer3";
    }
    return "";
}

QStringList expectedKeys()
{
    QStringList keys {QStringLiteral("kept"), QStringLiteral("date"), QStringLiteral("series")};
    for (Field field : AllFields)
        keys << QString::fromLatin1(keyOf(field));
    // read sorts its keys as well, so the comparison does not depend on their order.
    keys.sort();
    return keys;
}

// A refusal carries no record and a null time, only the reason in words.
Kept refused(const char *why)
{
    return {std::nullopt, {}, QString::fromUtf8(why)};
}

// Always 64 lowercase hex digits, the length read counts on when it looks for the end of the first
// line.
QByteArray checksum(const QByteArray &body)
{
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
}

// A string of at most `length` characters, or nothing.
std::optional<QString> textOf(const QJsonValue &value, int length)
{
    // Too long a text is refused, not cut, so a reading or an answer is never silently changed.
    if (!value.isString() || value.toString().size() > length)
        return std::nullopt;
    return value.toString();
}

// Requires exactly two series of five pairs, current before force. The record is filled along the
// way and may be left half written on false, so the caller must then drop it, as read does.
bool readSeries(const QJsonValue &value, Record &record)
{
    const QJsonArray series = value.toArray();
    if (!value.isArray() || series.size() != SeriesCount)
        return false;
    for (int s = 0; s < SeriesCount; ++s) {
        const QJsonArray measurements = series[s].toArray();
        if (!series[s].isArray() || measurements.size() != MeasurementCount)
            return false;
        for (int m = 0; m < MeasurementCount; ++m) {
            const QJsonArray pair = measurements[m].toArray();
            if (!measurements[m].isArray() || pair.size() != 2)
                return false;
            const std::optional<QString> current = textOf(pair[0], CellLength);
            const std::optional<QString> force = textOf(pair[1], CellLength);
            if (!current || !force)
                return false;
            record.series[s][m] = {*current, *force};
        }
    }
    return true;
}

} // namespace

QByteArray write(const Record &record, const QDateTime &kept)
{
    QJsonObject entries;
    // Stored in UTC, so the moment does not depend on the time zone in which the file is read.
    // Qt::ISODate leaves out the milliseconds.
    entries.insert(QStringLiteral("kept"), kept.toUTC().toString(Qt::ISODate));
    // A record without a date is stored as an empty string, which read accepts and turns back into
    // a null date.
    entries.insert(QStringLiteral("date"), record.date.isValid() ? record.date.toString(Qt::ISODate) : QString());
    for (Field field : AllFields)
        entries.insert(QString::fromLatin1(keyOf(field)), record.text(field));
    QJsonArray series;
    for (const auto &measurements : record.series) {
        QJsonArray readings;
        for (const Measurement &m : measurements)
            readings.append(QJsonArray {m.current, m.force});
        series.append(readings);
    }
    entries.insert(QStringLiteral("series"), series);
    // The checksum is taken over these exact bytes, so the body must not be altered after this
    // step.
    const QByteArray body = QJsonDocument(entries).toJson(QJsonDocument::Indented);
    return Magic + checksum(body) + '\n' + body;
}

Kept read(const QByteArray &bytes)
{
    // Tested first, so that an oversized file is neither hashed nor parsed.
    if (bytes.size() > MaximumSize)
        return refused("файл слишком велик");
    const qsizetype lineEnd = bytes.indexOf('\n');
    // The first line must be the prefix and 64 digits and nothing more. Without any line break
    // lineEnd is -1 and the file is refused as well.
    if (!bytes.startsWith(Magic) || lineEnd != Magic.size() + 64)
        return refused("это не файл записей программы");
    const QByteArray body = bytes.mid(lineEnd + 1);
    if (bytes.mid(Magic.size(), 64) != checksum(body))
        return refused("файл повреждён");

    // The checksum holds, so this is what the program wrote; the checks below
    // stand guard against a file written by hand with a checksum to match.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return refused("записи в файле не читаются");
    const QJsonObject entries = document.object();
    QStringList keys = entries.keys();
    keys.sort();
    // Comparing the whole lists refuses a missing key and an unknown one alike.
    if (keys != expectedKeys())
        return refused("записи в файле не читаются");

    Kept result;
    Record record;
    for (Field field : AllFields) {
        const std::optional<QString> text
            = textOf(entries.value(QString::fromLatin1(keyOf(field))), maximumLength(field));
        if (!text)
            return refused("записи в файле не читаются");
        record.text(field) = *text;
    }
    if (!readSeries(entries.value(QStringLiteral("series")), record))
        return refused("записи в файле не читаются");
    const QJsonValue date = entries.value(QStringLiteral("date"));
    const QJsonValue kept = entries.value(QStringLiteral("kept"));
    record.date = QDate::fromString(date.toString(), Qt::ISODate);
    result.kept = QDateTime::fromString(kept.toString(), Qt::ISODate);
    // toString gives an empty text for a value that is not a string, so the type of the date is
    // checked separately. An empty date is allowed, but a date that cannot be parsed is not, and
    // the time of keeping must be valid.
    if (!date.isString() || (!date.toString().isEmpty() && !record.date.isValid()) || !result.kept.isValid())
        return refused("записи в файле не читаются");
    // The record is handed over only after every check has passed, so a caller never receives one
    // that is partly read.
    result.record = record;
    return result;
}

} // namespace Notes::Recovery
