// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the platform's display-mode backend by hand: prints the primary
// display's size and its work area's, then for each width and height given
// asks for that mode and prints both again, one line each ("1600x900 1600x900").
#include "app/display/DisplayMode.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

void printSizes(const DisplayMode &display)
{
    const QSize primary = display.primarySize();
    const QSize work = display.workArea().size();
    std::printf("%dx%d %dx%d\n", primary.width(), primary.height(), work.width(), work.height());
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const std::unique_ptr<DisplayMode> display = createPlatformDisplayMode();
    printSizes(*display);
    for (int i = 1; i + 1 < argc; i += 2) {
        const unsigned long width = std::strtoul(argv[i], nullptr, 10);
        const unsigned long height = std::strtoul(argv[i + 1], nullptr, 10);
        display->request(quint16(width), quint16(height));
        printSizes(*display);
    }
    return 0;
}
