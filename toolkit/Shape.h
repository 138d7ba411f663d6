// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// A rectangle shape: a one-pixel outline along the element's outer edge,
// either with no fill (a frame, the page shows through) or filled (a box).
class Shape : public QWidget
{
    Q_OBJECT

public:
    enum class Fill { None, Brush };

    Shape(QWidget *page, QColor pen, Fill fill, QColor brush = Qt::white);

    QColor penColor() const { return m_pen; }
    bool isFilled() const { return m_fill == Fill::Brush; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_pen;
    QColor m_brush;
    Fill m_fill;
};
