// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/QtX11Display.h"

#include <QGuiApplication>

// Yields nullptr before the application object exists as well as on other platforms.
Display *qtX11Display()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}
