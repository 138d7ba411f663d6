// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/TextLabel.h"

#include "toolkit/Fonts.h"
#include "toolkit/TextWrap.h"

#include <QPainter>

#include <cmath>

// Lays text out in setup() and paints the stored lines in paintEvent(). Lines, line height and
// size are fixed together there, so wrapped text needs its width set before setup(), and a later
// resize does not wrap it anew.
TextLabel::TextLabel(QWidget *page)
    : QWidget(page)
{
    setFocusPolicy(Qt::NoFocus);
}

void TextLabel::setup(const QString &text, const QFont &font, QColor color, Wrap wrap, Background background)
{
    m_text = text;
    m_color = color;
    m_background = background;
    setFont(font);
    m_lineHeight = Fonts::lineHeight(font.pixelSize());
    const QFontMetricsF metrics(font);
    if (wrap == Wrap::AtSpaces) {
        m_lines = wrapText(text, metrics, width());
        resize(width(), m_lineHeight * static_cast<int>(m_lines.size()));
    } else {
        m_lines = QStringList {text};
        // Rounded up, so a fractional advance does not cut the last letter.
        resize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text))), m_lineHeight);
    }
    update();
}

void TextLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_background == Background::Opaque)
        painter.fillRect(rect(), palette().window());
    painter.setPen(m_color);
    painter.setFont(font());
    const QFontMetricsF metrics(font());
    // The original faces carried their leading above the letters.
    const qreal leading = m_lineHeight - metrics.height();
    // With a line height of 20, a font height of 16 and an ascent of 12, baselines fall at 16, 36
    // and so on.
    qreal baseline = leading + metrics.ascent();
    for (const QString &line : m_lines) {
        painter.drawText(QPointF(0, std::round(baseline)), line);
        baseline += m_lineHeight;
    }
}
