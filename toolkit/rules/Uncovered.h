// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>

// Cuts cover out of each rectangle in parts: what is left of a rectangle is
// at most four, the bands above and below the cover and the pieces to its
// left and right. The parts stay apart from each other.
void cutAway(QList<QRect> &parts, const QRect &cover);
