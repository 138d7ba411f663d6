// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/OverlayElement.h"

#include <QPoint>

// A meter's needle on its overlay. The overlay draws the needle itself and
// keeps the angle it shows, which is the meter's reading.
class NeedleOverlay : public OverlayElement
{
    Q_OBJECT

public:
    using OverlayElement::OverlayElement;

    // Draws the needle at degrees from upright (positive leans it to the
    // left), of the length given, and shows it.
    void showAngle(int degrees, int length);

    int degrees() const { return m_degrees; }
    // Where the tip was drawn, in the overlay's own pixels.
    QPoint tip() const { return m_tip; }

private:
    int m_degrees = 0;
    QPoint m_tip;
};
