// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notebook/rules/Record.h"

#include <QDateTime>
#include <QObject>

#include <optional>

// The pupil's entries for the whole run, whichever page shows them. Every
// change is kept at once in a small file of the user's state folder, written
// whole or not at all, so that after a crash or a kill the next start can
// offer the entries back; the file goes once a report with them is saved or
// the pupil gives them up.
class Notebook : public QObject
{
    Q_OBJECT

public:
    explicit Notebook(QObject *parent = nullptr);

    const Notes::Record &record() const { return m_record; }
    void setText(Notes::Field field, const QString &text);
    void setText(const Notes::Cell &cell, const QString &text);

    // Entries that no saved report holds yet.
    bool hasUnsavedEntries() const { return m_unsaved; }
    // A report with every entry has been saved.
    void markSaved();
    // The pupil gives the unsaved entries up: they are no longer kept.
    void discard();

    // What a run before this one left behind, read once at start: its
    // entries, or why the file was refused and where it was set aside.
    struct LeftOver
    {
        std::optional<Notes::Record> record;
        QDateTime kept;
        QString refusal; // empty: nothing refused
        QString setAside; // the refused file's new name
    };
    LeftOver takeLeftOver();
    // Takes entries left behind back; they are unsaved, and kept again.
    void restore(const Notes::Record &record);

    // The folder and the file the entries are kept in.
    static QString keptFolder();
    static QString keptFile();

signals:
    void changed();

private:
    void entryChanged();
    void keep();
    void forget();

    Notes::Record m_record;
    bool m_unsaved = false;
    bool m_warned = false;
};
