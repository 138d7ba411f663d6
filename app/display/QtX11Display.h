// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

typedef struct _XDisplay Display;

// The Xlib display of Qt's own xcb connection, the one the windows are on;
// nullptr where Qt does not run on X11. The display mode, its record, the
// one-copy claim and the window all go through it.
Display *qtX11Display();
