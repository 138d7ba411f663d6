// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/display/DisplayMode.h"

#include <memory>

// The backends behind createPlatformDisplayMode(); each lives in a file of
// its own and only the ones for the platform at hand are compiled.

// Changes nothing; reports the sizes that Qt knows.
std::unique_ptr<DisplayMode> createNullDisplayMode();

#if defined(Q_OS_WIN)
// ChangeDisplaySettingsA with the 156-byte DEVMODEA of DevModeRecord.h.
std::unique_ptr<DisplayMode> createWindowsDisplayMode();
#endif

#if defined(LAB11_DISPLAY_X11)
// XRandR on the primary output of the X display that Qt's xcb platform
// shows the windows on, through Qt's connection; nullptr without one.
std::unique_ptr<DisplayMode> createX11DisplayMode();
#endif
