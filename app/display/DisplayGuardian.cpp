// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/DisplayGuardian.h"

#include "app/display/X11Layout.h"

#include <X11/Xatom.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One byte each, from the program to the guardian...
constexpr char WatchX11 = 'X';
constexpr char WindowId = 'W'; // followed by the window id, 8 bytes
constexpr char Restored = 'D';
// ...and the guardian's answers to WatchX11.
constexpr char Guarding = 'G';
constexpr char OtherCopy = 'R';
constexpr char NoDisplay = 'U';

constexpr int AnswerTimeoutMs = 10000;

const char RunningSelection[] = "_LAB11_RUNNING";
const char WindowProperty[] = "_LAB11_WINDOW";

int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

// The server went away: there is no display left to put back.
int endOnXConnectionLoss(Display *)
{
    _exit(0);
}

bool readFully(int fd, void *bytes, size_t count)
{
    auto *at = static_cast<char *>(bytes);
    while (count > 0) {
        const ssize_t got = ::recv(fd, at, count, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        at += got;
        count -= size_t(got);
    }
    return true;
}

void answer(int link, char byte)
{
    [[maybe_unused]] const ssize_t sent = ::send(link, &byte, 1, MSG_NOSIGNAL);
}

// Raises the running copy's window and gives it the focus, the way a pager
// asks the window manager to, and directly for a desktop without one.
void raiseWindow(Display *display, ::Window window)
{
    XRaiseWindow(display, window);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // from a pager
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display, False);
}

::Window publishedWindow(Display *display, ::Window owner)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    ::Window window = 0;
    if (XGetWindowProperty(display, owner, XInternAtom(display, WindowProperty, False), 0, 1, False, XA_WINDOW, &type,
            &format, &count, &remaining, &data)
            == Success
        && data && type == XA_WINDOW && format == 32 && count == 1)
        window = ::Window(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return window;
}

// The guardian's side of the link, in the forked process.
class Guardian
{
public:
    explicit Guardian(int link)
        : m_link(link)
    { }

    [[noreturn]] void run()
    {
        char command = 0;
        while (readFully(m_link, &command, 1)) {
            switch (command) {
            case WatchX11:
                answer(m_link, watchX11());
                break;
            case WindowId: {
                std::uint64_t id = 0;
                if (!readFully(m_link, &id, sizeof id))
                    putBack();
                publish(::Window(id));
                break;
            }
            case Restored:
                leave();
            default:
                break;
            }
        }
        putBack();
    }

private:
    char watchX11()
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            return NoDisplay;
        XSetErrorHandler(ignoreXError);
        XSetIOErrorHandler(endOnXConnectionLoss);
        const Atom selection = XInternAtom(m_display, RunningSelection, False);
        // Claimed under a server grab, so that of two copies started at the
        // same moment exactly one finds the selection free.
        XGrabServer(m_display);
        const ::Window owner = XGetSelectionOwner(m_display, selection);
        if (owner == 0) {
            m_owner = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), -1, -1, 1, 1, 0, 0, 0);
            XSetSelectionOwner(m_display, selection, m_owner, CurrentTime);
        }
        XUngrabServer(m_display);
        XSync(m_display, False);
        if (owner != 0) {
            if (const ::Window running = publishedWindow(m_display, owner))
                raiseWindow(m_display, running);
            return OtherCopy;
        }
        m_found = x11layout::read(m_display);
        return Guarding;
    }

    void publish(::Window window)
    {
        if (!m_display || !m_owner)
            return;
        const unsigned long id = window;
        XChangeProperty(m_display, m_owner, XInternAtom(m_display, WindowProperty, False), XA_WINDOW, 32,
            PropModeReplace, reinterpret_cast<const unsigned char *>(&id), 1);
        XSync(m_display, False);
    }

    [[noreturn]] void putBack()
    {
        if (m_display && m_found)
            x11layout::apply(m_display, *m_found);
        leave();
    }

    // The selection goes with the connection.
    [[noreturn]] void leave()
    {
        if (m_display)
            XCloseDisplay(m_display);
        _exit(0);
    }

    int m_link;
    Display *m_display = nullptr;
    ::Window m_owner = 0;
    std::optional<x11layout::Layout> m_found;
};

// The guardian outlives the program by a moment: it must not end with it on
// the signals that a terminal or a session sends to the whole group, and it
// keeps none of the program's files open.
void becomeGuardian(int link)
{
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE})
        std::signal(signal, SIG_IGN);
    const int null = ::open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; ++fd)
        ::dup2(null, fd);
    ::dup2(link, 3);
    ::close_range(4, ~0U, 0);
    Guardian(3).run();
}

} // namespace

DisplayGuardian::DisplayGuardian()
{
    int link[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, link) != 0)
        return;
    const pid_t pid = ::fork();
    m_pid = int(pid);
    if (m_pid == 0) {
        ::close(link[0]);
        becomeGuardian(link[1]);
    }
    ::close(link[1]);
    if (m_pid < 0)
        ::close(link[0]);
    else
        m_link = link[0];
}

DisplayGuardian::~DisplayGuardian()
{
    end();
}

DisplayGuardian::Watch DisplayGuardian::watch()
{
    if (!send(&WatchX11, 1))
        return Watch::Unavailable;
    pollfd ready = {m_link, POLLIN, 0};
    char reply = 0;
    if (::poll(&ready, 1, AnswerTimeoutMs) != 1 || !readFully(m_link, &reply, 1))
        return Watch::Unavailable;
    switch (reply) {
    case Guarding:
        return Watch::Guarding;
    case OtherCopy:
        return Watch::OtherCopyRaised;
    default:
        return Watch::Unavailable;
    }
}

void DisplayGuardian::publishWindow(std::uint64_t windowId)
{
    char message[1 + sizeof windowId];
    message[0] = WindowId;
    std::memcpy(message + 1, &windowId, sizeof windowId);
    send(message, sizeof message);
}

void DisplayGuardian::displayRestored()
{
    send(&Restored, 1);
    end();
}

bool DisplayGuardian::send(const void *bytes, std::size_t count)
{
    return m_link >= 0 && ::send(m_link, bytes, count, MSG_NOSIGNAL) == ssize_t(count);
}

// Closing the link ends the guardian; waiting for it frees the one-copy
// selection before the program is gone, so that a copy started next finds it
// free.
void DisplayGuardian::end()
{
    if (m_link < 0)
        return;
    ::close(m_link);
    m_link = -1;
    int status = 0;
    while (::waitpid(pid_t(m_pid), &status, 0) < 0 && errno == EINTR) { }
}

std::optional<int> runAsDisplayGuardian(int, char **)
{
    return std::nullopt;
}
