// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

// A small second process that holds the display layout found at start and
// puts it back should the program end without doing so itself: a crash, an
// abort, SIGKILL. It learns of the end when its link to the program closes,
// which happens however the program ends.
//
// It also keeps a second copy from starting: it owns the one-copy token (an X
// selection, a named mutex on Windows) for as long as the first copy's
// display is in its care, and a second copy raises the first one's window
// instead of touching the display. Nothing is written to disk.
//
// On Unix the guardian is a forked child that opens its own X connection; on
// Windows it is the program itself started again as a guardian.
class DisplayGuardian
{
public:
    enum class Watch {
        Guarding, // the layout is held; this is the only copy
        OtherCopyRaised, // another copy runs: its window was raised
        Unavailable, // nothing to guard (no X display, no guardian process)
    };

    // Unix: forks the guardian. Call it while the program has a single
    // thread, that is before the application object exists.
    DisplayGuardian();
    ~DisplayGuardian();
    DisplayGuardian(const DisplayGuardian &) = delete;
    DisplayGuardian &operator=(const DisplayGuardian &) = delete;

    // Claims the one-copy token and has the guardian read the display as it
    // is now. Unix: the X display in DISPLAY (call it only when Qt runs on
    // X11). Windows: the desktop's display settings.
    Watch watch();

    // The program's window, for a second copy to raise.
    void publishWindow(std::uint64_t windowId);

    // The program has put the display back itself; the guardian ends without
    // touching it.
    void displayRestored();

private:
    bool send(const void *bytes, std::size_t count);
    void end();

#if defined(_WIN32)
    void *m_mutex = nullptr; // HANDLEs
    void *m_link = nullptr;
    void *m_process = nullptr;
    void *m_windowMapping = nullptr;
#else
    int m_link = -1;
    int m_pid = -1;
#endif
};

// Windows: the program started again as its own guardian runs the guardian
// and gives its exit status; empty for an ordinary start.
std::optional<int> runAsDisplayGuardian(int argc, char **argv);
