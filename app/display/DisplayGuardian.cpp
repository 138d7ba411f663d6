// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/DisplayGuardian.h"

#include "app/display/OneCopyX11.h"
#include "app/display/QtX11Display.h"

#include <QCoreApplication>
#include <QSocketNotifier>

// Xlib defines macros such as None, Bool and Status: it comes after Qt.
#include "app/display/DisplayRecord.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// The guardian is the program started again as "lab11-guardian" with this
// first argument, the display and the mark of the program's record; its end
// of the link is file descriptor 3.
const char GuardianName[] = "lab11-guardian";
const char GuardianArgument[] = "--display-guardian";
constexpr int GuardianLink = 3;

// The one message, from the program to the guardian.
constexpr char Restored = 'D';

// However the display answers, the guardian does not stay behind.
constexpr unsigned GuardianTimeoutSeconds = 10;

int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

// The server went away: there is no display left to put back.
int endOnXConnectionLoss(Display *)
{
    _exit(0);
}

// The guardian's side of the link: it waits for the program's end, and
// should the program not have put the display back, puts back what the
// program's record on the display says, if it is still the program's.
[[noreturn]] void guard(const char *displayName, std::uint64_t mark)
{
    ::prctl(PR_SET_NAME, GuardianName);
    // Only the link's end stops it: not the signals that a terminal or a
    // session sends to its programs.
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE})
        std::signal(signal, SIG_IGN);
    ::close_range(GuardianLink + 1, ~0U, 0);
    char command = 0;
    ssize_t got = 0;
    while ((got = ::read(GuardianLink, &command, 1)) != 0) {
        if (got == 1 && command == Restored)
            _exit(0);
        if (got < 0 && errno != EINTR)
            break;
    }
    std::signal(SIGALRM, SIG_DFL);
    ::alarm(GuardianTimeoutSeconds);
    Display *display = XOpenDisplay(displayName);
    if (!display)
        _exit(0);
    XSetErrorHandler(ignoreXError);
    XSetIOErrorHandler(endOnXConnectionLoss);
    XGrabServer(display);
    displayrecord::putBackLeft(display, mark);
    XUngrabServer(display);
    XCloseDisplay(display);
    _exit(0);
}

} // namespace

DisplayGuardian::DisplayGuardian() = default;

DisplayGuardian::~DisplayGuardian()
{
    end();
}

DisplayGuardian::Watch DisplayGuardian::watch()
{
    Display *display = qtX11Display();
    if (!display)
        return Watch::Unavailable;
    m_oneCopy = std::make_unique<OneCopyX11>(display);
    switch (m_oneCopy->claim()) {
    case OneCopyX11::Claim::Claimed:
        break;
    case OneCopyX11::Claim::OtherCopyRaised:
        m_oneCopy.reset();
        return Watch::OtherCopyRaised;
    case OneCopyX11::Claim::OtherCopySilent:
        m_oneCopy.reset();
        return Watch::OtherCopySilent;
    case OneCopyX11::Claim::OtherCopyWithoutWindow:
        m_oneCopy.reset();
        return Watch::OtherCopyWithoutWindow;
    }
    m_displayName = DisplayString(display);
    return startGuardian() ? Watch::Guarding : Watch::Unavailable;
}

// In a session of its own, with nothing of the program's open but its end of
// the link.
bool DisplayGuardian::startGuardian()
{
    int link[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, link) != 0)
        return false;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_adddup2(&files, 0, 1);
    posix_spawn_file_actions_adddup2(&files, 0, 2);
    posix_spawn_file_actions_adddup2(&files, link[1], GuardianLink);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
    char mark[24];
    std::snprintf(mark, sizeof mark, "%llx", static_cast<unsigned long long>(displayrecord::ownMark()));
    char *arguments[]
        = {const_cast<char *>(GuardianName), const_cast<char *>(GuardianArgument), m_displayName.data(), mark, nullptr};
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, "/proc/self/exe", &files, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    ::close(link[1]);
    if (failed != 0) {
        ::close(link[0]);
        return false;
    }
    m_pid = int(pid);
    m_link = link[0];
    m_linkClosed = std::make_unique<QSocketNotifier>(m_link, QSocketNotifier::Read);
    QObject::connect(m_linkClosed.get(), &QSocketNotifier::activated, [this] { guardianEnded(); });
    return true;
}

// The guardian sends nothing: the link turns readable only when it ends. The
// program does not go on unguarded: it starts a new one, and where that
// fails, it closes, putting the display back itself.
void DisplayGuardian::guardianEnded()
{
    m_linkClosed.reset();
    ::close(m_link);
    m_link = -1;
    while (::waitpid(pid_t(m_pid), nullptr, 0) < 0 && errno == EINTR) { }
    if (!startGuardian()) {
        std::fprintf(stderr, "lab11: the guardian of the display cannot be started again; the program closes\n");
        QCoreApplication::quit();
    }
}

void DisplayGuardian::publishWindow(std::uint64_t windowId)
{
    if (m_oneCopy)
        m_oneCopy->publish(windowId);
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

// Closing the link ends the guardian; the claim goes after it, with the
// window that holds it.
void DisplayGuardian::end()
{
    m_linkClosed.reset();
    if (m_link >= 0) {
        ::close(m_link);
        m_link = -1;
        while (::waitpid(pid_t(m_pid), nullptr, 0) < 0 && errno == EINTR) { }
    }
    m_oneCopy.reset();
}

std::optional<int> runAsDisplayGuardian(int argc, char **argv)
{
    if (argc != 4 || std::strcmp(argv[1], GuardianArgument) != 0)
        return std::nullopt;
    guard(argv[2], std::strtoull(argv[3], nullptr, 16));
}
