// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/Notebook.h"

#include "notebook/rules/Recovery.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstdio>

// Holds the one record the pupil's entries go into and mirrors it to a file on disk. A setter cuts
// the text to its limit and hands a real change to entryChanged, which dates the record, rewrites
// or removes the file and then emits changed. takeLeftOver reads that same file, so it has to run
// before the first entry, which would overwrite or remove it; restore or discard then settles what
// was found.
Notebook::Notebook(QObject *parent)
    : QObject(parent)
{ }

void Notebook::setText(Notes::Field field, const QString &text)
{
    const QString kept = text.left(Notes::maximumLength(field));
    // A field refilled after changed sends its text back here; equal text stops the round without
    // a second write or signal.
    if (m_record.text(field) == kept)
        return;
    m_record.text(field) = kept;
    entryChanged();
}

void Notebook::setText(const Notes::Cell &cell, const QString &text)
{
    const QString kept = text.left(Notes::CellLength);
    if (m_record.text(cell) == kept)
        return;
    m_record.text(cell) = kept;
    entryChanged();
}

void Notebook::entryChanged()
{
    // Set by the first change only: later entries, and wiping everything out, leave the date as it
    // is.
    if (!m_record.date.isValid())
        m_record.date = QDate::currentDate();
    m_unsaved = m_record.hasEntries();
    if (m_unsaved)
        keep();
    else
        forget(); // everything written was wiped out again
    emit changed();
}

void Notebook::markSaved()
{
    m_unsaved = false;
    forget();
}

void Notebook::discard()
{
    // The record keeps its texts; the next change marks them unsaved and writes the file again.
    m_unsaved = false;
    forget();
}

void Notebook::restore(const Notes::Record &record)
{
    m_record = record;
    m_unsaved = m_record.hasEntries();
    if (m_unsaved)
        keep();
    emit changed();
}

// The state folder where Qt knows one (6.7 on), the application data folder
// before it; named after the program, whatever the executable is called.
QString Notebook::keptFolder()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    const auto location = QStandardPaths::GenericStateLocation;
#else
    const auto location = QStandardPaths::GenericDataLocation;
#endif
    return QStandardPaths::writableLocation(location) + QStringLiteral("/lab11");
}

QString Notebook::keptFile()
{
    return keptFolder() + QStringLiteral("/unsaved-entries");
}

void Notebook::keep()
{
    // QSaveFile makes no folders, and until commit succeeds the earlier file stays in place.
    QDir().mkpath(keptFolder());
    QSaveFile file(keptFile());
    const bool written = file.open(QIODevice::WriteOnly)
        && file.write(Notes::Recovery::write(m_record, QDateTime::currentDateTime())) >= 0 && file.commit();
    // Nothing the pupil can do about it at the bench: said once, for whoever
    // looks after the computer.
    if (!written && !m_warned) {
        std::fprintf(stderr, "lab11: cannot keep the entries in %s: %s\n", qPrintable(keptFile()),
            qPrintable(file.errorString()));
        m_warned = true;
    }
}

void Notebook::forget()
{
    QFile::remove(keptFile());
}

Notebook::LeftOver Notebook::takeLeftOver()
{
    LeftOver left;
    QFile file(keptFile());
    if (!file.exists())
        return left;
    QByteArray bytes;
    // One byte over the limit is enough to show that a file is too large, without loading all of
    // it.
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(Notes::Recovery::MaximumSize + 1);
    file.close();
    const Notes::Recovery::Kept kept = Notes::Recovery::read(bytes);
    if (!kept.record) {
        // Set aside, never read again, never deleted: someone may want to look.
        left.refusal = kept.refusal;
        left.setAside = keptFile() + QStringLiteral(".refused-")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        if (!QFile::rename(keptFile(), left.setAside)) {
            QFile::remove(keptFile());
            left.setAside.clear();
        }
        return left;
    }
    if (!kept.record->hasEntries()) {
        forget();
        return left;
    }
    left.record = kept.record;
    left.kept = kept.kept.toLocalTime();
    return left;
}
