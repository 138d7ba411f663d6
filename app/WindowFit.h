// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cmath>

// Where the window goes on the desktop's work area, and at what scale. A
// window that fits is not scaled and stands centred; one that does not fit
// is scaled down uniformly until it fits whole, its frame included. All in
// device pixels.
struct WindowFit
{
    double scale = 1.0;
    QPoint topLeft; // where the frame that the window manager reports begins
    QSize size; // the client area shown
    QRect area; // the work area fitted to
};

// The part of the frame reported by the window manager that the window's
// outer size counts. A frame no thicker than the dialog frame of the window
// as designed (16 pixels across, 38 down: the client area stored is 1584 x
// 762 of 1600 x 800) counts whole; a thicker one holds a shadow as well, of a
// size the window manager does not tell (weston reports 38, 38, 59, 38), and
// counts as none in that direction, so the client area keeps its full size.
inline QMargins countedFrame(QMargins reported)
{
    constexpr int DialogFrameAcross = 16;
    constexpr int DialogFrameDown = 38;
    QMargins counted = reported;
    if (reported.left() + reported.right() > DialogFrameAcross) {
        counted.setLeft(0);
        counted.setRight(0);
    }
    if (reported.top() + reported.bottom() > DialogFrameDown) {
        counted.setTop(0);
        counted.setBottom(0);
    }
    return counted;
}

// Whether a client area on the screen lies whole on the area, with its frame
// as far as it counts.
inline bool standsWholeOn(QRect area, QRect client, QMargins frame)
{
    return area.contains(client.marginsAdded(countedFrame(frame)));
}

// outer: the window's outer size as designed; frame: the frame that the
// window manager reports around it (none before the window is first shown).
inline WindowFit fitWindow(QRect area, QSize outer, QMargins frame = {})
{
    const QMargins counted = countedFrame(frame);
    const QSize around(counted.left() + counted.right(), counted.top() + counted.bottom());
    WindowFit fit;
    fit.area = area;
    QSize box = outer;
    if (outer.width() > area.width() || outer.height() > area.height()) {
        fit.scale = std::min(double(area.width() - around.width()) / outer.width(),
            double(area.height() - around.height()) / outer.height());
        fit.size = QSize(
            int(std::floor(outer.width() * fit.scale + 1e-9)), int(std::floor(outer.height() * fit.scale + 1e-9)));
        box = fit.size + around;
    } else {
        fit.size = outer - around;
    }
    const QPoint boxTopLeft = area.topLeft()
        + QPoint(std::max(0, (area.width() - box.width()) / 2), std::max(0, (area.height() - box.height()) / 2));
    fit.topLeft = boxTopLeft + QPoint(counted.left() - frame.left(), counted.top() - frame.top());
    return fit;
}
