// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/rules/Canvas.h"

#include <QRegion>
#include <QRgb>

#include <array>

// The two flexible leads of the hanging ring: ten one-pixel lines whose top
// ends stay at the clamp and whose lower ends follow the ring sideways.
namespace Leads {

constexpr int OverlayWidth = 80;
constexpr int OverlayHeight = 400;
constexpr int MaxOffset = 30;
constexpr QRgb Background = qRgb(0, 0, 255);

struct Line
{
    int topX;
    QRgb color;
};

// Lines 1-5: the red lead with a pale and a dark edge; 6-10: the grey one
// shading to black. Drawn in this order.
constexpr std::array<Line, 10> Lines {{
    {35, qRgb(237, 28, 33)},
    {36, qRgb(255, 200, 200)},
    {37, qRgb(244, 21, 128)},
    {38, qRgb(237, 28, 33)},
    {39, qRgb(120, 10, 9)},
    {40, qRgb(225, 225, 225)},
    {41, qRgb(172, 172, 172)},
    {42, qRgb(127, 127, 127)},
    {43, qRgb(98, 98, 98)},
    {44, qRgb(0, 0, 0)},
}};

// Clears the bitmap with blue and draws the ten lines from (topX, 0) to
// (topX + offset, 400); the end row lies just below the bitmap.
void paint(Canvas &canvas, int offset);

// Where paint() leaves any pixel other than blue: a narrow strip along the
// lines, band by band down the bitmap.
QRegion inked(int offset);

} // namespace Leads
