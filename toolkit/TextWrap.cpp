// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/TextWrap.h"

namespace {

// Kerning is off in the program's fonts, so a line's width is the sum of
// the widths of its pieces: each word is measured once, not every prefix.
void wrapParagraph(const QString &paragraph, const QFontMetricsF &metrics, qreal width, QStringList &lines)
{
    int start = 0;
    const int length = paragraph.size();
    while (start < length) {
        int fitEnd = -1; // end of the last word that still fits
        qreal lineWidth = 0;
        int pos = start;
        while (pos < length) {
            int wordEnd = pos;
            while (wordEnd < length && paragraph[wordEnd] == QLatin1Char(' '))
                ++wordEnd;
            while (wordEnd < length && paragraph[wordEnd] != QLatin1Char(' '))
                ++wordEnd;
            const qreal piece = metrics.horizontalAdvance(paragraph.mid(pos, wordEnd - pos));
            if (lineWidth + piece > width && fitEnd >= 0)
                break;
            lineWidth += piece;
            fitEnd = wordEnd;
            pos = wordEnd;
        }
        lines.append(paragraph.mid(start, fitEnd - start));
        start = fitEnd;
        while (start < length && paragraph[start] == QLatin1Char(' '))
            ++start;
    }
}

} // namespace

QStringList wrapText(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    QStringList lines;
    const QStringList paragraphs
        = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        if (paragraph.isEmpty())
            lines.append(QString());
        else
            wrapParagraph(paragraph, metrics, width, lines);
    }
    return lines;
}
