// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/Entries.h"

#include "notebook/Notebook.h"
#include "toolkit/Fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <cmath>

namespace {

QTextBlockFormat pageLines()
{
    QTextBlockFormat lines;
    lines.setLineHeight(Fonts::lineHeight(16), QTextBlockFormat::FixedHeight);
    return lines;
}

} // namespace

LineEntry::LineEntry(Notebook &notebook, Notes::Field field, QWidget *page)
    : QLineEdit(page)
{
    setFont(Fonts::font(16));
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
    setFont(Fonts::font(16));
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
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(pageLines());
    standLettersInTheirLines();
}

// The letters stand in the middle of their line, their baseline on a whole
// pixel. Qt places them inside a line of fixed height by a rule of its own
// version (Qt 6.4 half a pixel, Qt 6.8 a whole pixel below that), so the
// document's top margin takes up what a one-line probe shows of it.
void TextEntry::standLettersInTheirLines()
{
    QTextDocument probe;
    probe.setDefaultFont(font());
    probe.setDocumentMargin(0);
    probe.setPlainText(QStringLiteral("Ж"));
    QTextCursor(&probe).mergeBlockFormat(pageLines());
    probe.size(); // lays the probe out
    const QTextLayout *layout = probe.firstBlock().layout();
    const QTextLine line = layout->lineAt(0);
    const qreal placed = layout->position().y() + line.y() + line.ascent();

    const QFontMetricsF metrics(font());
    const qreal wanted = std::floor((Fonts::lineHeight(16) - metrics.height()) / 2 + metrics.ascent());
    QTextFrameFormat frame = document()->rootFrame()->frameFormat();
    frame.setTopMargin(document()->documentMargin() + wanted - placed);
    document()->rootFrame()->setFrameFormat(frame);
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
