// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The numbers of experiment 2: the magnet slides between 230 and 350; the
// closer it comes into the ring, the further the ring swings (up to 30 px),
// to the side that the current's direction and the magnet's poles decide.
namespace Exp2 {

constexpr int MagnetMin = 230;
constexpr int MagnetMax = 350;
constexpr int FrontHalfRestLeft = 246;
constexpr int BackHalfRestLeft = 305;

int clampMagnet(int left);

// Round((350 - Left) / 4), halves to even: 0 at 350, 30 at 230.
int coilSwing(int magnetLeft);

// The sign table: + for (1, 1) and (2, 2), - for (1, 2) and (2, 1).
int coilOffset(int direction, int poles, int swing);

// 0 with the switch open; -30 for direction 1 and +30 for direction 2 when closed.
int needleAngle(int exp2Switch, int direction);

} // namespace Exp2
