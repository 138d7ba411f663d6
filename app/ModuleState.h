// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Every state value of the program. They live for the whole run and start at
// zero; FormCreate and the handlers give them their working values. Switches
// are 0 open or 1 closed; directions and magnet orientations are 1 or 2.
struct ModuleState
{
    quint16 SavedScreenWidth = 0;
    quint16 SavedScreenHeight = 0;

    // experiment 1
    qint32 Exp1Switch = 0;
    qint32 Exp1Direction = 0;
    qint32 MagnetShift = 0;
    qint32 MeterDeflection = 0;

    // one drag flag for both draggable pictures
    bool Dragging = false;
    qint32 SliderGrabX = 0;
    qint32 MagnetGrabX = 0;

    // experiment 2
    qint32 Exp2Switch = 0;
    qint32 Exp2Direction = 0;
    qint32 MagnetPoles = 0;
    qint32 CoilSwing = 0;

    // the needle drawing; each needle's overlay keeps the angle it shows
    qint32 NeedleLength = 79;
};
