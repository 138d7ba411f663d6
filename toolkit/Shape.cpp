// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Shape.h"

#include <QPainter>

Shape::Shape(QWidget *page, QColor pen, bool filled, QColor brush)
    : QWidget(page)
    , m_pen(pen)
    , m_brush(brush)
    , m_filled(filled)
{
    setFocusPolicy(Qt::NoFocus);
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_filled)
        painter.fillRect(rect(), m_brush);
    painter.setPen(QPen(m_pen, 0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
