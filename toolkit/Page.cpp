// SPDX-License-Identifier: GPL-3.0-or-later
#include "Page.h"

#include <QPainter>

Page::Page(const QString &caption, QWidget *window)
    : QGroupBox(caption, window)
{
    setFocusPolicy(Qt::NoFocus);
}

void Page::setParentColor(bool on)
{
    m_parentColor = on;
    applyBackground();
}

void Page::setParentBackground(bool on)
{
    m_parentBackground = on;
    applyBackground();
}

void Page::applyBackground()
{
    setAutoFillBackground(!m_parentColor || !m_parentBackground);
}

void Page::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QFontMetrics metrics(font());
    const int frameTop = metrics.height() / 2;
    painter.setPen(QColor(190, 190, 190));
    painter.drawRect(QRect(0, frameTop, width() - 1, height() - frameTop - 1));
    const QString caption = title();
    if (caption.isEmpty())
        return;
    const QRect text(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    painter.fillRect(text, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignCenter, caption);
}
