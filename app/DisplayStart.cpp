// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayStart.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/mman.h>
#include <unistd.h>
#endif

// Prepares the process for the display before Qt opens it. Two functions set environment variables
// that Qt reads as the application object starts, so they must run before that object exists. The
// guard's constructor installs a message handler and, on Linux, moves fd 2 into memory and starts
// an alarm; its destructor reverses this and prints what was held back. In between, a fatal Qt
// message or the alarm ends the process with status 1. Descriptors, held messages and the display
// name are file-wide, because the plain callback functions receive no object.
void useDevicePixels()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

void useFreeTypeText()
{
#ifdef Q_OS_WIN
    // This replaces a platform already chosen in the environment.
    qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}

namespace {

QList<std::pair<QtMsgType, QString>> heldBack;
QByteArray displayName; // as given by -display, else empty

constexpr unsigned AnswerSeconds = 5;

#ifdef Q_OS_LINUX
// The program's own standard error, while fd 2 is kept in memory: what the
// X library writes there directly, such as the server's reason for refusing.
int realStderr = -1;
int keptStderr = -1;
// The constructor formats this line ahead of time, because a signal handler may call only
// async-signal-safe functions such as write and _exit, not snprintf.
char noAnswerLine[512];

extern "C" void onNoAnswer(int)
{
    [[maybe_unused]] const ssize_t written = ::write(realStderr, noAnswerLine, std::strlen(noAnswerLine));
    _exit(1);
}

// The memory file shares its offset with fd 2, so it is rewound before reading; reading to the end
// puts the offset back where later writes append.
QByteArray keptText()
{
    QByteArray text;
    char chunk[4096];
    ::lseek(keptStderr, 0, SEEK_SET);
    for (ssize_t got; (got = ::read(keptStderr, chunk, sizeof chunk)) > 0;)
        text.append(chunk, got);
    return text;
}
#endif

QString displayIn(const QByteArray &x11)
{
    return QString::fromLocal8Bit(displayName.isEmpty() ? x11 : displayName);
}

QString whatIsWrong()
{
    const QByteArray x11 = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "xcb" && platform != "wayland")
        return QStringLiteral("cannot open the display of platform %1").arg(QString::fromLocal8Bit(platform));
    if (x11.isEmpty() && wayland.isEmpty() && displayName.isEmpty())
        return QStringLiteral("no display to show the window on: DISPLAY is not set");
    if (!x11.isEmpty() || !displayName.isEmpty()) {
#ifdef Q_OS_LINUX
        // The X server answered, with a reason for not letting the program in.
        const QString reason = QString::fromLocal8Bit(keptText()).simplified();
        // simplified() has folded line breaks into spaces, so the report stays on one line. With
        // nothing kept, the server gave no reason and the message below applies.
        if (!reason.isEmpty())
            return QStringLiteral(
                "the X server of the display %1 refuses the connection (\"%2\"): was the program started as another "
                "user than the one whose desktop it is, with sudo for example?")
                .arg(displayIn(x11), reason);
#endif
        return QStringLiteral("cannot connect to the display %1: no X server answers there").arg(displayIn(x11));
    }
    return QStringLiteral("cannot connect to the Wayland display %1").arg(QString::fromLocal8Bit(wayland));
}

void holdBackOrEnd(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        heldBack.append({type, message});
        return;
    }
    const QByteArray line = "lab11: " + whatIsWrong().toLocal8Bit() + '\n';
#ifdef Q_OS_LINUX
    [[maybe_unused]] const ssize_t written = ::write(realStderr, line.constData(), size_t(line.size()));
#else
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
#endif
    // If this handler returned, Qt would abort the process. _Exit gives status 1 and runs no
    // destructors, so the messages held back are not printed.
    std::_Exit(1);
}

} // namespace

NoDisplayIsOneLine::NoDisplayIsOneLine(int argc, char **argv)
    : m_previous(qInstallMessageHandler(holdBackOrEnd))
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-display") == 0)
            displayName = argv[i + 1];
#ifdef Q_OS_LINUX
    std::fflush(stderr);
    realStderr = ::dup(2);
    keptStderr = ::memfd_create("lab11-stderr", MFD_CLOEXEC);
    // On failure fd 2 stays as it was and no alarm is set; the destructor repeats this test before
    // restoring.
    if (realStderr < 0 || keptStderr < 0)
        return;
    ::dup2(keptStderr, 2);
    const QByteArray name = displayIn(qgetenv("DISPLAY")).toLocal8Bit();
    // With DISPLAY=:0 and no -display this reads "lab11: the display :0 does not answer within 5
    // s".
    std::snprintf(noAnswerLine, sizeof noAnswerLine, "lab11: the display %s does not answer within %u s\n",
        name.isEmpty() ? qgetenv("WAYLAND_DISPLAY").constData() : name.constData(), AnswerSeconds);
    struct sigaction action = {};
    action.sa_handler = onNoAnswer;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, nullptr);
    ::alarm(AnswerSeconds);
#endif
}

NoDisplayIsOneLine::~NoDisplayIsOneLine()
{
#ifdef Q_OS_LINUX
    ::alarm(0);
    // The alarm is cancelled first, since the default action of SIGALRM ends the process.
    std::signal(SIGALRM, SIG_DFL);
    if (realStderr >= 0 && keptStderr >= 0) {
        std::fflush(stderr);
        ::dup2(realStderr, 2);
        const QByteArray kept = keptText();
        [[maybe_unused]] const ssize_t written = ::write(2, kept.constData(), size_t(kept.size()));
    }
    for (int fd : {realStderr, keptStderr})
        if (fd >= 0)
            ::close(fd);
    realStderr = keptStderr = -1;
#endif
    // The previous handler must be back before the replay, or a replayed message could be appended
    // to the very list being walked.
    qInstallMessageHandler(m_previous);
    const QMessageLogContext noContext;
    for (const auto &[type, message] : std::as_const(heldBack)) {
        if (m_previous)
            m_previous(type, noContext, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    heldBack.clear();
}
