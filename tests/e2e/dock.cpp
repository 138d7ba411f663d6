// SPDX-License-Identifier: GPL-3.0-or-later
// Usage: lab11_dock HEIGHT
// A desktop panel along the bottom of the screen, HEIGHT pixels high: a dock
// window that reserves its strip (_NET_WM_STRUT_PARTIAL), so that the window
// manager takes it off the desktop's work area. Prints "docked" once it is
// mapped, and stays until it is killed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s HEIGHT\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 2;
    }
    const int height = std::atoi(argv[1]);
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    const Window dock = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, screenHeight - height,
        unsigned(screenWidth), unsigned(height), 0, 0, 0x808080);
    const Atom dockType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display, dock, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
        reinterpret_cast<const unsigned char *>(&dockType), 1);
    const long everyDesktop = 0xFFFFFFFF;
    XChangeProperty(display, dock, XInternAtom(display, "_NET_WM_DESKTOP", False), XA_CARDINAL, 32, PropModeReplace,
        reinterpret_cast<const unsigned char *>(&everyDesktop), 1);
    // left, right, top, bottom, then the start and end of each strip.
    const long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, screenWidth - 1};
    XChangeProperty(display, dock, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
        PropModeReplace, reinterpret_cast<const unsigned char *>(strut), 12);
    XChangeProperty(display, dock, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
        reinterpret_cast<const unsigned char *>(strut), 4);
    XMapWindow(display, dock);
    XSync(display, False);
    std::printf("docked\n");
    std::fflush(stdout);
    for (;;)
        pause();
}
