// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/rules/Canvas.h"

#include <algorithm>
#include <cmath>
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

QRegion Canvas::reachOfLines(QPoint from, QPoint to, int lines, int bandRows)
{
    const int top = std::min(from.y(), to.y());
    const int bottom = std::max(from.y(), to.y());
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    // A shallow line steps sideways by up to this many columns in a row.
    const int spare = dy == 0 ? 0 : (std::abs(dx) + std::abs(dy) - 1) / std::abs(dy) + 1;
    const auto columnAt = [&](int y) { return dy == 0 ? from.x() : from.x() + double(dx) * (y - from.y()) / dy; };
    QRegion region;
    for (int first = top; first <= bottom; first += bandRows) {
        const int last = std::min(first + bandRows - 1, bottom);
        const double one = columnAt(first);
        const double other = dy == 0 ? to.x() : columnAt(last);
        const int left = int(std::floor(std::min(one, other))) - spare;
        const int right = int(std::ceil(std::max(one, other))) + lines - 1 + spare;
        region += QRect(QPoint(left, first), QPoint(right, last));
    }
    return region;
}
