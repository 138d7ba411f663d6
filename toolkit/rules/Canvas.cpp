// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/rules/Canvas.h"

#include <cstdlib>
#include <cstring>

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
    const QRgb color = m_brush | 0xff000000u;
    // A whole fill of a bitmap that is shared (the element shows the last
    // drawing) needs none of the old pixels: a fresh bitmap saves the copy.
    if (clipped == m_image.rect() && !m_image.isDetached())
        m_image = QImage(m_image.size(), m_image.format());
    // One row pixel by pixel, the others copied from it: the overlays are
    // filled whole on every mouse move.
    uchar *bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    const int left = clipped.left();
    const int width = clipped.width();
    auto *first = reinterpret_cast<QRgb *>(bits + clipped.top() * stride) + left;
    for (int x = 0; x < width; ++x)
        first[x] = color;
    for (int y = clipped.top() + 1; y <= clipped.bottom(); ++y)
        std::memcpy(reinterpret_cast<QRgb *>(bits + y * stride) + left, first, width * sizeof(QRgb));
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
    uchar *bits = w > 0 && h > 0 ? m_image.bits() : nullptr;
    const qsizetype stride = m_image.bytesPerLine();

    auto plot = [&](int px, int py) {
        if (px >= 0 && py >= 0 && px < w && py < h)
            reinterpret_cast<QRgb *>(bits + py * stride)[px] = color;
    };

    if (dy >= dx) {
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
