// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notebook/rules/Record.h"

#include <QLineEdit>
#include <QTextEdit>

class Notebook;

// The report's text fields, each bound to one field of the pupil's record:
// what is typed goes into the record at once, and entries taken back at start
// show up in their fields.

// One line: the pupil's name, the class.
class LineEntry : public QLineEdit
{
    Q_OBJECT

public:
    LineEntry(Notebook &notebook, Notes::Field field, QWidget *page);
};

// Several lines: the conclusion, the observations, an answer. Tab leaves it
// as it leaves any field; Enter starts a new line. Plain text only, its lines
// as far apart as the page's own texts of that size, whatever the Qt version's
// natural line height, and its letters at the same height in their lines.
class TextEntry : public QTextEdit
{
    Q_OBJECT

public:
    TextEntry(Notebook &notebook, Notes::Field field, QWidget *page);

private:
    void keepWithinLength();
    void setLines(const QString &text);
    void standLettersInTheirLines();

    int m_maximum;
};
