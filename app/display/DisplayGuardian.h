// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#if !defined(_WIN32)
#include <memory>
#include <string>
class OneCopyX11;
class QSocketNotifier;
#endif

// A small second process that puts the display back should the program end
// without doing so itself: a crash, an abort, SIGKILL. It learns of the end
// when its link to the program closes, which happens however the program
// ends.
//
// It also keeps a second copy from starting: a copy that finds the display
// taken raises the first one's window instead of touching the display.
// Nothing is written to disk.
//
// On Unix the guardian is the program started again as "lab11-guardian", in
// a session and process group of its own, so that what ends the program's
// group leaves it running; the one-copy claim (an X selection) and the record
// of the display found (a property of the root window) are held on Qt's own
// connection, and the program starts a new guardian should its guardian end
// first. On Windows it is the program started again as a guardian, which
// holds the one-copy mutex.
class DisplayGuardian
{
public:
    enum class Watch {
        Guarding, // the display is in its care; this is the only copy
        OtherCopyRaised, // another copy runs: its window was raised
        OtherCopySilent, // another copy holds the display but does not answer
        OtherCopyWithoutWindow, // another copy answers, but has no window to raise
        Unavailable, // nothing to guard (no X display, no guardian process)
    };

    // Call it once the application object exists.
    DisplayGuardian();
    ~DisplayGuardian();
    DisplayGuardian(const DisplayGuardian &) = delete;
    DisplayGuardian &operator=(const DisplayGuardian &) = delete;

    // Claims the one-copy token and starts the guardian. Unix: on the X
    // display Qt runs on (call it only when Qt runs on X11). Windows: the
    // desktop's display settings.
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
    bool startGuardian();
    void guardianEnded();

    std::unique_ptr<OneCopyX11> m_oneCopy;
    std::unique_ptr<QSocketNotifier> m_linkClosed;
    std::string m_displayName;
    int m_link = -1;
    int m_pid = -1;
#endif
};

// The program started again as its own guardian runs the guardian and gives
// its exit status; empty for an ordinary start.
std::optional<int> runAsDisplayGuardian(int argc, char **argv);
