// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Shape.h"

#include <QPainter>

// Paints the fill first and the outline over it.
Shape::Shape(QWidget *page, QColor pen, Fill fill, QColor brush)
    : QWidget(page)
    , m_pen(pen)
    , m_brush(brush)
    , m_fill(fill)
{
    setFocusPolicy(Qt::NoFocus);
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (isFilled())
        painter.fillRect(rect(), m_brush);
    painter.setPen(QPen(m_pen, 0));
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, hence the shrink.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
