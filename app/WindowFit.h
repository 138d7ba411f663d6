// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cmath>

// Where the window goes on the primary display, and at what scale. A window
// that fits is not scaled and stands centred on the display; one that does
// not fit is scaled down uniformly until it fits the display whole. All in
// device pixels.
struct WindowFit
{
    double scale = 1.0;
    QPoint topLeft;
    QSize size;
};

inline WindowFit fitWindow(QRect display, QSize window)
{
    WindowFit fit;
    if (window.width() > display.width() || window.height() > display.height()) {
        fit.scale = std::min(double(display.width()) / window.width(), double(display.height()) / window.height());
    }
    fit.size = QSize(
        int(std::floor(window.width() * fit.scale + 1e-9)), int(std::floor(window.height() * fit.scale + 1e-9)));
    fit.topLeft = display.topLeft()
        + QPoint(std::max(0, (display.width() - fit.size.width()) / 2),
            std::max(0, (display.height() - fit.size.height()) / 2));
    return fit;
}
