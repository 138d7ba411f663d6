// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/DisplayModeBackends.h"

#include <QGuiApplication>

// Windows is settled at compile time; an X11 build still falls back to the null backend without
// xcb or an X display.
std::unique_ptr<DisplayMode> createPlatformDisplayMode()
{
#if defined(Q_OS_WIN)
    return createWindowsDisplayMode();
#else
#if defined(LAB11_DISPLAY_X11)
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto x11 = createX11DisplayMode())
            return x11;
    }
#endif
    return createNullDisplayMode();
#endif
}
