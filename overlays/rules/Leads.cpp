// SPDX-License-Identifier: GPL-3.0-or-later
#include "overlays/rules/Leads.h"

namespace Leads {

// Draws the leads as parallel slanted lines on a cleared bitmap and reports the region they touch.
void paint(Canvas &canvas, int offset)
{
    canvas.setBrushColor(Background);
    canvas.fillRect(0, 0, OverlayWidth, OverlayHeight);
    for (const Line &line : Lines) {
        canvas.setPenColor(line.color);
        canvas.moveTo(line.topX, 0);
        canvas.lineTo(line.topX + offset, OverlayHeight);
    }
}

QRegion inked(int offset)
{
    // Relies on Lines being sorted by topX: the strip is then 44 + 1 - 35 = 10 pixels wide.
    const int first = Lines.front().topX;
    return Canvas::reachOfLines({first, 0}, {first + offset, OverlayHeight}, Lines.back().topX + 1 - first, 100)
        & QRect(0, 0, OverlayWidth, OverlayHeight);
}

} // namespace Leads
