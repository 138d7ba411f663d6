// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows display-mode backend driven by hand, for a run under Wine:
// prints the primary and the desktop size, then for each width and height
// given asks for that mode, prints both sizes again and waits a moment so
// that the display can be looked at from outside.
#include "DisplayMode.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

void printSizes(const DisplayMode &display)
{
    const QSize primary = display.primarySize();
    const QSize desktop = display.desktopSize();
    std::printf("%dx%d %dx%d\n", primary.width(), primary.height(), desktop.width(), desktop.height());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    const auto display = createPlatformDisplayMode();
    printSizes(*display);
    for (int i = 1; i + 1 < argc; i += 2) {
        display->request(quint16(std::strtoul(argv[i], nullptr, 10)), quint16(std::strtoul(argv[i + 1], nullptr, 10)));
        printSizes(*display);
        Sleep(1500);
    }
    return 0;
}
