// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

// A small second process that holds the display layout found at start and
// puts it back should the program end without doing so itself: a crash, an
// abort, SIGKILL. It learns of the end when its link to the program closes,
// which happens however the program ends.
//
// It also keeps a second copy from starting: on an X display it owns a
// selection for as long as the first copy's display is in its care, and a
// second copy raises the first one's window instead of touching the display.
class DisplayGuardian
{
public:
    enum class Watch {
        Guarding, // the layout is held; this is the only copy
        OtherCopyRaised, // another copy runs: its window was raised
        Unavailable, // nothing to guard (no X display, no guardian process)
    };

    // Forks the guardian. Call it while the program has a single thread, that
    // is before the application object exists.
    DisplayGuardian();
    ~DisplayGuardian();
    DisplayGuardian(const DisplayGuardian &) = delete;
    DisplayGuardian &operator=(const DisplayGuardian &) = delete;

    // The guardian opens the X display in DISPLAY, claims the one-copy
    // selection and reads the layout of the outputs.
    Watch watchX11();

    // The program's window, for a second copy to raise.
    void publishWindow(unsigned long windowId);

    // The program has put the display back itself; the guardian ends without
    // touching it.
    void displayRestored();

private:
    bool send(const void *bytes, size_t count);
    void end();

    int m_link = -1;
    pid_t m_pid = -1;
};
