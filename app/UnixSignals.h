// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// SIGTERM, SIGINT and SIGHUP close the window the ordinary way, so the display
// mode is put back even when the program is stopped from outside. The signal
// handler only writes a byte into a pipe; the event loop does the closing.
void closeOnTerminationSignals(QWidget *window);
