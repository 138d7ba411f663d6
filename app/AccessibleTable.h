// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Accessible.h"

#include <QString>

#include <span>

class TmainForm;

// What a screen reader says about one element of a page. Each page's row
// holds a table of these beside its element table, in reading order; every picture,
// text and button of the page has a row, a decorative one too, and a row
// that names no element of its page stops the start.
struct AccessibleRow
{
    const char *element;
    Accessible::Role role;
    const char *name = nullptr; // nullptr: the element's own text or caption
    const char *hint = nullptr; // what it does, and the keys that work it
    QString (*state)(const TmainForm &) = nullptr; // a reading, a direction, the circuit: said after the name
    QString (*place)(const TmainForm &) = nullptr; // a draggable picture: where it stands, in words
    bool (*checked)(const TmainForm &) = nullptr; // a switch: the circuit is closed
};

// The words both experiments speak for their switch and their current.
inline QString circuitWords(bool closed)
{
    return closed ? QStringLiteral("цепь замкнута") : QStringLiteral("цепь разомкнута");
}

inline QString currentWords(bool clockwise)
{
    return clockwise ? QStringLiteral("по часовой стрелке") : QStringLiteral("против часовой стрелки");
}
