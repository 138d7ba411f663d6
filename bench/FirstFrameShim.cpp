// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a Qt Widgets program (LD_PRELOAD), it stands in for
// QBackingStore::flush, hands every call on to Qt and, after the first one,
// writes "frame <CLOCK_MONOTONIC ns>" to the descriptor named by
// LAB11_BENCH_FD: the moment the first painted frame left the backing store.
// With LAB11_BENCH_TOUR=1 it then clicks every push button of the shown
// window but the closing one and the report's two, which open dialogs,
// repainting after each, so every page has been shown once, and writes
// "toured". From the first frame on, SIGUSR1 makes it
// write "cpu <ns>": the CPU time the process has used, to the nanosecond.
// With LAB11_BENCH_QUIT=1 the program ends right after its first frame, for a
// profiler's count of the start (valgrind --tool=callgrind).
// A program that handles SIGTERM, SIGINT or SIGHUP itself ends with status 0
// on them, which looks like an ordinary end: the shim stands in for sigaction
// too, and before the program's own handler runs it writes "signal <number>
// from <sender's pid>", so that the launcher can name the cause.
// The program itself is not changed.
#include <QApplication>
#include <QBackingStore>
#include <QPushButton>
#include <QWidget>

#include <dlfcn.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using FlushFunction = void (*)(QBackingStore *, const QRegion &, QWindow *, const QPoint &);

FlushFunction qtFlush()
{
    static const auto function
        = reinterpret_cast<FlushFunction>(dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    return function;
}

void report(const char *line)
{
    const char *fd = std::getenv("LAB11_BENCH_FD");
    if (!fd)
        return;
    const ssize_t written = ::write(std::atoi(fd), line, std::strlen(line));
    (void)written;
}

int reportDescriptor = -1;

// Only async-signal-safe calls: clock_gettime, write.
void reportCpu(int)
{
    timespec used {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    unsigned long long ns = static_cast<unsigned long long>(used.tv_sec) * 1000000000ULL + used.tv_nsec;
    char digits[32];
    int at = sizeof digits;
    digits[--at] = '\n';
    do {
        digits[--at] = static_cast<char>('0' + ns % 10);
        ns /= 10;
    } while (ns);
    const char prefix[] = "cpu ";
    for (int i = sizeof prefix - 2; i >= 0; --i)
        digits[--at] = prefix[i];
    if (reportDescriptor >= 0) {
        const ssize_t written = ::write(reportDescriptor, digits + at, sizeof digits - at);
        (void)written;
    }
}

void tourPages()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            const QString name = button->objectName();
            if (name == QLatin1String("Btn_close") || name == QLatin1String("Btn_pdf")
                || name == QLatin1String("Btn_pech"))
                continue;
            button->click();
            window->repaint();
        }
    }
    report("toured\n");
}

bool firstFrameSeen = false;

// Only async-signal-safe calls: write.
void writeNumber(char *&at, unsigned long value)
{
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value);
    while (count)
        *at++ = digits[--count];
}

using SignalAction = int (*)(int, const struct sigaction *, struct sigaction *);

SignalAction libcSigaction()
{
    static const auto function = reinterpret_cast<SignalAction>(dlsym(RTLD_NEXT, "sigaction"));
    return function;
}

// A handler of the program's own, not a default or ignoring.
bool handlesItself(const struct sigaction &action)
{
    return (action.sa_flags & SA_SIGINFO) || (action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN);
}

struct sigaction programActions[NSIG];
int noteDescriptor = -1;

void noteTermination(int number, siginfo_t *info, void *context)
{
    if (noteDescriptor >= 0) {
        char line[64];
        char *at = line;
        for (const char c : {'s', 'i', 'g', 'n', 'a', 'l', ' '})
            *at++ = c;
        writeNumber(at, static_cast<unsigned long>(number));
        for (const char c : {' ', 'f', 'r', 'o', 'm', ' '})
            *at++ = c;
        writeNumber(at, static_cast<unsigned long>(info ? info->si_pid : 0));
        *at++ = '\n';
        const ssize_t written = ::write(noteDescriptor, line, static_cast<size_t>(at - line));
        (void)written;
    }
    const struct sigaction &program = programActions[number];
    if (program.sa_flags & SA_SIGINFO)
        program.sa_sigaction(number, info, context);
    else
        program.sa_handler(number);
}

bool isNoting(const struct sigaction &action)
{
    return (action.sa_flags & SA_SIGINFO) && action.sa_sigaction == noteTermination;
}

} // namespace

// The program's own handlers of the termination signals run behind the note;
// the program is told of its own handler as the one in place.
extern "C" int sigaction(int number, const struct sigaction *action, struct sigaction *previous)
{
    if (number != SIGTERM && number != SIGINT && number != SIGHUP)
        return libcSigaction()(number, action, previous);
    const struct sigaction before = programActions[number];
    const bool note = action && handlesItself(*action) && !isNoting(*action);
    struct sigaction noting = {};
    if (note) {
        if (const char *fd = std::getenv("LAB11_BENCH_FD"))
            noteDescriptor = std::atoi(fd);
        // In place before the note can run.
        programActions[number] = *action;
        noting = *action;
        noting.sa_flags |= SA_SIGINFO;
        noting.sa_sigaction = noteTermination;
    }
    const int result = libcSigaction()(number, note ? &noting : action, previous);
    if (result != 0) {
        programActions[number] = before;
        return result;
    }
    if (previous && isNoting(*previous))
        *previous = before;
    return result;
}

void QBackingStore::flush(const QRegion &region, QWindow *window, const QPoint &offset)
{
    qtFlush()(this, region, window, offset);
    if (firstFrameSeen)
        return;
    firstFrameSeen = true;
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The handler is in place before the frame is reported: the launcher may
    // ask for the CPU time as soon as it reads the line.
    if (const char *fd = std::getenv("LAB11_BENCH_FD")) {
        reportDescriptor = std::atoi(fd);
        struct sigaction onUser1 = {};
        onUser1.sa_handler = reportCpu;
        onUser1.sa_flags = SA_RESTART;
        sigemptyset(&onUser1.sa_mask);
        sigaction(SIGUSR1, &onUser1, nullptr);
    }
    char line[64];
    std::snprintf(line, sizeof line, "frame %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    report(line);
    if (const char *quit = std::getenv("LAB11_BENCH_QUIT"); quit && std::strcmp(quit, "1") == 0)
        std::_Exit(0);
    const char *tour = std::getenv("LAB11_BENCH_TOUR");
    if (tour && std::strcmp(tour, "1") == 0)
        QMetaObject::invokeMethod(qApp, &tourPages, Qt::QueuedConnection);
}
