// SPDX-License-Identifier: GPL-3.0-or-later
// Usage: lab11_hold_selection NAME
// Owns the X selection NAME and never answers a request for it, as another
// program that happens to use the name, or a copy that hangs, would. Prints
// "held" once it owns it, and holds it until it is killed.
#include <X11/Xlib.h>

#include <unistd.h>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s NAME\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 2;
    }
    const Window owner = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom selection = XInternAtom(display, argv[1], False);
    XSetSelectionOwner(display, selection, owner, CurrentTime);
    XSync(display, False);
    if (XGetSelectionOwner(display, selection) != owner) {
        std::fprintf(stderr, "%s: %s is held by another client\n", argv[0], argv[1]);
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    for (;;)
        pause();
}
