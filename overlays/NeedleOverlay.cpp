// SPDX-License-Identifier: GPL-3.0-or-later
#include "overlays/NeedleOverlay.h"

#include "overlays/rules/Needle.h"

// Computes the tip once, so that the stored position, the drawn line and the region given to
// redraw agree.
void NeedleOverlay::showAngle(int degrees, int length)
{
    const Needle::Tip tip = Needle::tipFor(degrees, length);
    m_degrees = degrees;
    m_tip = QPoint(tip.x, tip.y);
    redraw([&tip](Canvas &canvas) { Needle::paint(canvas, tip); }, Needle::inked(tip));
}
