// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/rules/Canvas.h"

#include <QPoint>
#include <QRegion>
#include <QRgb>

// The meter needle: a one-pixel line from a pivot just below the overlay's
// bottom row to a tip on a circle of radius NeedleLength around it.
namespace Needle {

constexpr int OverlayWidth = 143;
constexpr int OverlayHeight = 79;
constexpr QPoint Pivot {72, 79};
constexpr int Length = 79;
constexpr QRgb Background = qRgb(0, 0, 255); // the blue that the overlay leaves out
constexpr QRgb Ink = qRgb(0, 0, 0);

// Degrees to radians: the double nearest to pi x degrees / 180, rounded once.
// A double-precision pi, or pi / 180 as one double, lands one unit off at 30
// and 60 degrees and moves the tip by a pixel.
double toRadians(int degrees);

struct Tip
{
    double radians;
    int x;
    int y;
};

// Positive angles lean the needle to the left, 0 is straight up.
Tip tipFor(int degrees, int length = Length);

// Clears the whole bitmap with the brush, then draws the needle with the pen.
void paint(Canvas &canvas, const Tip &tip);

// Where paint() leaves any pixel other than the brush: a strip along the
// needle, in bands of rows up the bitmap.
QRegion inked(const Tip &tip);

} // namespace Needle
