// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The numbers of experiment 1: the rheostat slider rides between 510 and 710;
// its distance from the left end sets how far the magnet, the dynamometer
// pointer and the spring's end move and how far the ammeter needle turns.
namespace Exp1 {

constexpr int SliderMin = 510;
constexpr int SliderMax = 710;
constexpr int MagnetRestTop = 274;
constexpr int PointerRestTop = 193;
constexpr int SpringRestHeight = 170;
constexpr int NeedleRestAngle = 60;

int clampSlider(int left);

// 2/5 of a pixel per pixel of slider travel, rounded to nearest (0..80).
int magnetShift(int sliderLeft);

// 3/5 of a degree per pixel of slider travel, rounded to nearest (0..120).
int meterDeflection(int sliderLeft);

struct Positions
{
    int magnetTop;
    int pointerTop;
    int springHeight;
};

// Direction 1 pulls the magnet down towards the coil, 2 pushes it up.
Positions closedCircuit(int direction, int shift);
constexpr Positions AtRest {MagnetRestTop, PointerRestTop, SpringRestHeight};

} // namespace Exp1
