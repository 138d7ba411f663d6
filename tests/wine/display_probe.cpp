// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows display-mode backend and the display guardian driven by hand,
// for a run under Wine.
//   probe W H [W H ...]   prints the primary and the desktop size, then for
//                         each size asks for it, prints both sizes again and
//                         waits 1.5 s so that the display can be looked at;
//   probe crash           as the program starts: the guardian, then 1600 x 900;
//                         then dies without putting the display back;
//   probe hold            the same, but after 4 s puts the display back and
//                         ends the ordinary way; a second copy prints
//                         "other copy" and ends at once.
#include "app/display/DisplayGuardian.h"
#include "app/display/DisplayMode.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void printSizes(const DisplayMode &display)
{
    const QSize primary = display.primarySize();
    const QSize desktop = display.desktopSize();
    std::printf("%dx%d %dx%d\n", primary.width(), primary.height(), desktop.width(), desktop.height());
    std::fflush(stdout);
}

int runLikeTheProgram(bool crash)
{
    DisplayGuardian guardian;
    switch (guardian.watch()) {
    case DisplayGuardian::Watch::OtherCopyRaised:
        std::printf("other copy\n");
        return 0;
    case DisplayGuardian::Watch::OtherCopySilent:
    case DisplayGuardian::Watch::OtherCopyWithoutWindow:
    case DisplayGuardian::Watch::Unavailable:
        std::printf("no guardian\n");
        return 1;
    case DisplayGuardian::Watch::Guarding:
        break;
    }
    const auto display = createPlatformDisplayMode();
    const QSize found = display->primarySize();
    display->request(1600, 900);
    printSizes(*display);
    if (crash)
        TerminateProcess(GetCurrentProcess(), 3);
    Sleep(4000);
    display->request(quint16(found.width()), quint16(found.height()));
    guardian.displayRestored();
    printSizes(*display);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (const auto status = runAsDisplayGuardian(argc, argv))
        return *status;
    if (argc == 2 && (std::strcmp(argv[1], "crash") == 0 || std::strcmp(argv[1], "hold") == 0))
        return runLikeTheProgram(std::strcmp(argv[1], "crash") == 0);

    const auto display = createPlatformDisplayMode();
    printSizes(*display);
    for (int i = 1; i + 1 < argc; i += 2) {
        display->request(quint16(std::strtoul(argv[i], nullptr, 10)), quint16(std::strtoul(argv[i + 1], nullptr, 10)));
        printSizes(*display);
        Sleep(1500);
    }
    return 0;
}
