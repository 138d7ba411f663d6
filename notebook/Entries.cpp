// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/Entries.h"

#include "notebook/Notebook.h"
#include "toolkit/Fonts.h"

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
    : QPlainTextEdit(page)
    , m_maximum(Notes::maximumLength(field))
{
    setFont(Fonts::font("MS Sans Serif", 16));
    setTabChangesFocus(true);
    setPlainText(notebook.record().text(field));
    connect(this, &QPlainTextEdit::textChanged, &notebook, [this, &notebook, field] {
        keepWithinLength();
        notebook.setText(field, toPlainText());
    });
    connect(&notebook, &Notebook::changed, this, [this, &notebook, field] {
        if (toPlainText() != notebook.record().text(field))
            setPlainText(notebook.record().text(field));
    });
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
