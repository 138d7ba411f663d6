// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QRgb>

// A drawable bitmap with a pen and a brush, as the overlays need it:
// rectangle fill, move-to, and a line-to that leaves out its end point.
// Pure pixels, no widget: tests and benchmarks draw on it directly.
class Canvas
{
public:
    Canvas() = default;
    Canvas(int width, int height);

    const QImage &image() const { return m_image; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    void setPenColor(QRgb color) { m_pen = color; }
    void setBrushColor(QRgb color) { m_brush = color; }
    QRgb penColor() const { return m_pen; }
    QRgb brushColor() const { return m_brush; }

    // Fills left..right-1, top..bottom-1 with the brush, clipped to the bitmap.
    void fillRect(const QRect &rect);
    void fillRect(int left, int top, int right, int bottom)
    {
        fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    }

    void moveTo(int x, int y) { m_position = QPoint(x, y); }
    // Draws from the current position to (x, y) with the pen: the start point is
    // set, the end point is not, and the end point becomes the current position.
    // Pixels outside the bitmap are skipped.
    void lineTo(int x, int y);
    QPoint position() const { return m_position; }
    // Where lineTo() from `from` to `to` may set pixels, and with lines beside
    // it, each a column further right, where all `lines` of them may: band
    // by band of rows, the columns the lines cross there with what the line
    // drawing's rounding adds. A drawing told of it repaints only that.
    static QRegion reachOfLines(QPoint from, QPoint to, int lines, int bandRows);

    QRgb pixel(int x, int y) const { return m_image.pixel(x, y) | 0xff000000u; }

private:
    QImage m_image;
    QRgb m_pen = qRgb(0, 0, 0);
    QRgb m_brush = qRgb(255, 255, 255);
    QPoint m_position;
};
