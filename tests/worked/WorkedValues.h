// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "experiment1/rules/Rules.h"

#include <QPoint>

#include <ostream>

// The worked values of both experiments, written down once: the rules tests
// check the numbers against them, the window tests what a drag then shows.
namespace Worked {

// The slider at a Left: the magnet's shift, the ammeter's deflection and
// needle tip, and where the magnet, the pointer and the spring's end stand
// for direction 1 (pulled down) and direction 2 (pushed up). Truncating
// instead of rounding gives deflection 0 at 511.
struct Slider
{
    int left;
    int shift;
    int deflection;
    QPoint tip;
    Exp1::Positions down;
    Exp1::Positions up;
};

inline constexpr Slider SliderRows[] = {
    {510, 0, 0, {4, 40}, {274, 193, 170}, {274, 193, 170}},
    {511, 0, 1, {4, 38}, {274, 193, 170}, {274, 193, 170}},
    {512, 1, 1, {4, 38}, {275, 194, 171}, {273, 192, 169}},
    {600, 36, 54, {64, 0}, {310, 229, 206}, {238, 157, 134}},
    {710, 80, 120, {140, 40}, {354, 273, 250}, {194, 113, 90}},
};

inline void PrintTo(const Slider &row, std::ostream *out)
{
    *out << "slider at " << row.left;
}

// The magnet at a Left: how far the ring swings.
struct Swing
{
    int left;
    int swing;
};

inline constexpr Swing SwingRows[]
    = {{350, 0}, {348, 0}, {346, 1}, {344, 2}, {342, 2}, {340, 2}, {290, 15}, {231, 30}, {230, 30}};

inline void PrintTo(const Swing &row, std::ostream *out)
{
    *out << "magnet at " << row.left;
}

// Which way the ring swings for a current direction and a magnet's poles.
struct Sign
{
    int direction;
    int poles;
    int sign;
};

inline constexpr Sign SignRows[] = {{1, 1, +1}, {1, 2, -1}, {2, 1, -1}, {2, 2, +1}};

inline void PrintTo(const Sign &row, std::ostream *out)
{
    *out << "direction " << row.direction << ", poles " << row.poles;
}

} // namespace Worked
