// SPDX-License-Identifier: GPL-3.0-or-later
// Usage: lab11_key_at_map KEYSYM PROGRAM [ARGUMENT...]
// Starts PROGRAM and presses KEYSYM (through XTEST) the moment the server
// maps its first window with a title, with the focus on that window: a key
// that meets the program in its very first frames. Half a second later the program must still run; it is
// then asked to close with SIGTERM. Ends with the program's exit status, or
// 1 (saying why) when no window maps within 30 s or the program has died.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

// WM_NAME of any encoding: the program's title is UTF-8.
bool hasTitle(Display *display, Window window)
{
    XTextProperty name = {};
    const bool titled = XGetWMName(display, window, &name) && name.nitems > 0;
    if (name.value)
        XFree(name.value);
    return titled;
}

// The titled window that a map of a child of the root shows, or 0. Without a
// window manager the program's window is a child of the root; with one, the
// frame is, and the program's window lies inside it.
Window titledWindow(Display *display, Window mapped)
{
    if (hasTitle(display, mapped))
        return mapped;
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned count = 0;
    Window titled = 0;
    if (XQueryTree(display, mapped, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !titled; ++i)
            if (hasTitle(display, children[i]))
                titled = children[i];
        if (children)
            XFree(children);
    }
    return titled;
}

int endProgram(pid_t program, const char *self)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    int status = 0;
    if (waitpid(program, &status, WNOHANG) == program) {
        if (WIFSIGNALED(status))
            std::fprintf(stderr, "%s: the program died of %s after the key\n", self, strsignal(WTERMSIG(status)));
        else
            std::fprintf(stderr, "%s: the program ended by itself with %d\n", self, WEXITSTATUS(status));
        return 1;
    }
    kill(program, SIGTERM);
    waitpid(program, &status, 0);
    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "%s: the program died of %s on SIGTERM\n", self, strsignal(WTERMSIG(status)));
        return 1;
    }
    return WEXITSTATUS(status);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s KEYSYM PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 2;
    }
    const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(argv[1]));
    if (key == 0) {
        std::fprintf(stderr, "%s: no key for %s\n", argv[0], argv[1]);
        return 2;
    }
    // Watching before the program starts, so that no map is missed.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const pid_t program = fork();
    if (program == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (!XPending(display)) {
            pollfd ready = {ConnectionNumber(display), POLLIN, 0};
            poll(&ready, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify || event.xmap.override_redirect)
            continue;
        const Window window = titledWindow(display, event.xmap.window);
        if (!window)
            continue;
        // The key goes to the program's window, as the pupil's would, even
        // before a window manager has given it the focus.
        XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        XSync(display, False);
        XCloseDisplay(display);
        return endProgram(program, argv[0]);
    }
    std::fprintf(stderr, "%s: no window mapped within 30 s\n", argv[0]);
    XCloseDisplay(display);
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
    return 1;
}
