// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"

#include <cstdlib>

// Paints filled rectangles and lines straight into the rows of an RGB32 image, fills in the brush
// colour and lines in the pen colour. Both cut their output to the image, so coordinates may lie
// outside it. A line starts at the stored position and leaves its end point there, so successive
// calls join into one path.
Canvas::Canvas(int width, int height)
    : m_image(width, height, QImage::Format_RGB32)
{
    m_image.fill(m_brush);
}

void Canvas::fillRect(const QRect &rect)
{
    const QRect clipped = rect.intersected(m_image.rect());
    if (clipped.isEmpty())
        return;
    // Format_RGB32 expects 0xff in the top byte, so it is set whatever the brush holds.
    const QRgb color = m_brush | 0xff000000u;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(m_image.scanLine(y));
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            row[x] = color;
    }
}

// Bresenham's line, stepping along the longer axis so that a steep line sets
// exactly one pixel in each row; the loop stops one step before the end point.
void Canvas::lineTo(int x1, int y1)
{
    int x = m_position.x();
    int y = m_position.y();
    const int dx = std::abs(x1 - x);
    const int dy = std::abs(y1 - y);
    const int sx = x < x1 ? 1 : -1;
    const int sy = y < y1 ? 1 : -1;
    const QRgb color = m_pen | 0xff000000u;
    const int w = m_image.width();
    const int h = m_image.height();

    auto plot = [&](int px, int py) {
        if (px >= 0 && py >= 0 && px < w && py < h)
            reinterpret_cast<QRgb *>(m_image.scanLine(py))[px] = color;
    };

    if (dy >= dx) {
        // From (0,0) to (2,4) the error starts at 2 and the pixels set are (0,0), (0,1), (1,2) and
        // (1,3). A line of no length sets none.
        int error = dy / 2;
        for (int step = 0; step < dy; ++step) {
            plot(x, y);
            y += sy;
            error -= dx;
            if (error < 0) {
                x += sx;
                error += dy;
            }
        }
    } else {
        int error = dx / 2;
        for (int step = 0; step < dx; ++step) {
            plot(x, y);
            x += sx;
            error -= dy;
            if (error < 0) {
                y += sy;
                error += dx;
            }
        }
    }
    m_position = QPoint(x1, y1);
}
