// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QObject;

// SIGTERM, SIGINT and SIGHUP close the window, so the display mode is put
// back even when the program is stopped from outside. The signal handler only
// writes a byte into a pipe; the event loop does the closing.

// Catches the signals from now on; call it before the display mode is
// switched. A signal that comes before there is a window waits in the pipe.
void catchTerminationSignals();

// Runs `close` on a signal caught since catchTerminationSignals(), for as
// long as `window` lives.
void closeOnTerminationSignals(QObject *window, std::function<void()> close);
