// SPDX-License-Identifier: GPL-3.0-or-later
// Input to screen on an X server: starts a program, makes real pointer
// motions with XTest and times each until the program's window is drawn on,
// as a second client sees it through XDamage. The laboratory is driven into
// a drag of the rheostat slider with the circuit closed, so that every motion
// moves the slider, the magnet, the pointer, the spring and the needle; on a
// screen too small for the window, in the window shown scaled down, where
// the pointer goes to the same places scaled. The bare window (started with LAB11_BENCH_REPAINT=WxH) repaints a
// rectangle of that size under the pointer on every motion. Prints as JSON the times in milliseconds. usage:
// bench_input_latency [--runs N] PROGRAM BARE    (DISPLAY must be set)
#include "bench/JsonList.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

pid_t running = -1;

// A window that is already gone takes its damage object with it; errors
// about that are not a failure of the measurement.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "bench_input_latency: %s\n", why.c_str());
    if (running > 0) {
        kill(running, SIGKILL);
        waitpid(running, nullptr, 0);
    }
    std::exit(1);
}

double nowMs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void sleepMs(int ms)
{
    timespec pause {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&pause, nullptr);
}

pid_t start(const std::string &program, const char *repaint)
{
    const pid_t pid = fork();
    if (pid < 0)
        fail("no fork");
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        if (repaint)
            setenv("LAB11_BENCH_REPAINT", repaint, 1);
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    running = pid;
    return pid;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 500 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
        sleepMs(10);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    running = -1;
}

std::string titleOf(Display *display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data)
            == Success
        && data) {
        title.assign(reinterpret_cast<char *>(data), count);
        XFree(data);
    }
    return title;
}

// The viewable top-level window with this title (any depth below the root).
Window findWindow(Display *display, Window under, const std::string &title)
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, under, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes {};
        if (titleOf(display, children[i]) == title && XGetWindowAttributes(display, children[i], &attributes)
            && attributes.map_state == IsViewable)
            found = children[i];
        else
            found = findWindow(display, children[i], title);
    }
    if (children)
        XFree(children);
    return found;
}

Window waitForWindow(Display *display, const std::string &title)
{
    const double deadline = nowMs() + 30000;
    while (nowMs() < deadline) {
        if (Window window = findWindow(display, DefaultRootWindow(display), title))
            return window;
        sleepMs(20);
    }
    fail("no window titled \"" + title + "\" within 30 s");
}

// Points are the window's own, which it shows at scale.
struct Pointer
{
    Display *display;
    int originX;
    int originY;
    double scale;

    void moveTo(int x, int y) const
    {
        XTestFakeMotionEvent(
            display, -1, originX + int(std::lround(x * scale)), originY + int(std::lround(y * scale)), CurrentTime);
        XFlush(display);
    }
    void button(bool down) const
    {
        XTestFakeButtonEvent(display, 1, down, CurrentTime);
        XFlush(display);
    }
    void click(int x, int y) const
    {
        moveTo(x, y);
        sleepMs(50);
        button(true);
        button(false);
        sleepMs(300);
    }
};

// Empties the event queue, waiting a moment for stragglers.
void drain(Display *display)
{
    XSync(display, False);
    sleepMs(15);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

// Time from the motion to the first drawing on the window it causes.
double timeMotion(Display *display, const Pointer &pointer, int damageEvent, int x, int y)
{
    drain(display);
    const double started = nowMs();
    pointer.moveTo(x, y);
    const int connection = ConnectionNumber(display);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify)
                return nowMs() - started;
        }
        pollfd waiting {connection, POLLIN, 0};
        if (poll(&waiting, 1, 2000) <= 0)
            fail("a motion was never drawn");
    }
}

std::vector<double> measure(
    Display *display, int damageEvent, const std::string &program, const std::string &title, bool isLab, int runs)
{
    const pid_t pid = start(program, isLab ? nullptr : "250x200");
    const Window window = waitForWindow(display, title);
    sleepMs(500);
    int originX = 0, originY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &originX, &originY, &child);
    XWindowAttributes attributes {};
    XGetWindowAttributes(display, window, &attributes);
    // The laboratory's window is 1600 px wide as it is.
    const double scale = isLab ? std::min(1.0, attributes.width / 1600.0) : 1.0;
    const Pointer pointer {display, originX, originY, scale};

    // The slider lies on the page at 510..710, 328; the page at 0, 8.
    int x = 530, y = 376, low = 530, high = 730, step = 5;
    if (isLab) {
        pointer.click(1484, 528); // "задание 1"
        pointer.click(515, 652); // the switch
        pointer.moveTo(x, y);
        sleepMs(50);
        pointer.button(true);
        sleepMs(100);
    } else {
        x = 300;
        y = 300;
        low = 300;
        high = 1000;
        pointer.moveTo(x, y);
        sleepMs(100);
    }
    const Damage damage = XDamageCreate(display, window, XDamageReportRawRectangles);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (x + step > high || x + step < low)
            step = -step;
        x += step;
        times.push_back(timeMotion(display, pointer, damageEvent, x, y));
    }
    XDamageDestroy(display, damage);
    if (isLab)
        pointer.button(false);
    stop(pid);
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 60;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            programs.emplace_back(argv[i]);
    }
    if (programs.size() != 2)
        fail("usage: bench_input_latency [--runs N] PROGRAM BARE");
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        fail("cannot open the display");
    XSetErrorHandler(ignoreErrors);
    int damageEvent = 0, damageError = 0, testEvent = 0, testError = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) || !XDamageQueryVersion(display, &major, &minor)
        || !XTestQueryExtension(display, &testEvent, &testError, &major, &minor))
        fail("the server lacks XDamage or XTest");

    const std::vector<double> lab
        = measure(display, damageEvent, programs[0], "Лабораторные работы, 11 класс", true, runs);
    const std::vector<double> bare = measure(display, damageEvent, programs[1], "bare", false, runs);
    std::printf("{\"program\": %s,\n \"bare\": %s}\n", jsonList(lab).c_str(), jsonList(bare).c_str());
    XCloseDisplay(display);
    return 0;
}
