// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/Entries.h"

#include "notebook/Notebook.h"
#include "toolkit/Fonts.h"

#include <QTextBlockFormat>
#include <QTextCursor>

LineEntry::LineEntry(Notebook &notebook, Notes::Field field, QWidget *page)
    : QLineEdit(page)
{
    setFont(Fonts::font("MS Sans Serif", 16));
    setMaxLength(Notes::maximumLength(field));
    setText(notebook.record().text(field));
    connect(this, &QLineEdit::textEdited, &notebook,
        [&notebook, field](const QString &text) { notebook.setText(field, text); });
    connect(&notebook, &Notebook::changed, this, [this, &notebook, field] {
        if (text() != notebook.record().text(field))
            setText(notebook.record().text(field));
    });
}

TextEntry::TextEntry(Notebook &notebook, Notes::Field field, QWidget *page)
    : QTextEdit(page)
    , m_maximum(Notes::maximumLength(field))
{
    setFont(Fonts::font("MS Sans Serif", 16));
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setLines(notebook.record().text(field));
    connect(this, &QTextEdit::textChanged, &notebook, [this, &notebook, field] {
        keepWithinLength();
        notebook.setText(field, toPlainText());
    });
    connect(&notebook, &Notebook::changed, this, [this, &notebook, field] {
        if (toPlainText() != notebook.record().text(field))
            setLines(notebook.record().text(field));
    });
}

// The text with its line height; new lines typed or pasted take it from the
// line they start in.
void TextEntry::setLines(const QString &text)
{
    setPlainText(text);
    QTextBlockFormat lines;
    lines.setLineHeight(Fonts::lineHeight(16), QTextBlockFormat::FixedHeight);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(lines);
}

// What goes beyond the field's length, typed or pasted, is cut where it came
// in: before the cursor.
void TextEntry::keepWithinLength()
{
    const int beyond = int(toPlainText().size()) - m_maximum;
    if (beyond <= 0)
        return;
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, beyond);
    cursor.removeSelectedText();
}
