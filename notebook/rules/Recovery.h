// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notebook/rules/Record.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// The file that keeps the pupil's entries while they are typed, so that a
// crash or a kill loses none of them. It holds one line that names the
// format and carries a checksum of the rest, then the entries as JSON. A file
// is read only when every part of it is as written here: anything else, a
// damaged file or one of another program, is refused with its reason.
namespace Notes::Recovery {

// No file of ours is anywhere near this long.
constexpr qint64 MaximumSize = 256 * 1024;

QByteArray write(const Record &record, const QDateTime &kept);

struct Kept
{
    std::optional<Record> record; // none: refused
    QDateTime kept; // when it was written
    QString refusal; // why it was refused, for the pupil's one-line message
};

Kept read(const QByteArray &bytes);

} // namespace Notes::Recovery
