// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// SIGTERM, SIGINT and SIGHUP close the window the ordinary way, so the display
// mode is put back even when the program is stopped from outside. The signal
// handler only writes a byte into a pipe; the event loop does the closing.

// Catches the signals from now on; call it before the display mode is
// switched. A signal that comes before there is a window waits in the pipe.
void catchTerminationSignals();

// Closes the window on a signal caught since catchTerminationSignals().
void closeOnTerminationSignals(QWidget *window);
