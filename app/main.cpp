// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayStart.h"
#include "app/Unit1.h"
#include "app/WindowPlacement.h"
#include "toolkit/DecodePool.h"
#include "toolkit/Fonts.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include "app/UnixSignals.h"
#endif
#ifdef LAB11_DISPLAY_GUARDIAN
#include "app/display/DisplayGuardian.h"
#endif

int main(int argc, char *argv[])
{
#ifdef LAB11_DISPLAY_GUARDIAN
    // This may be the program started again as its own guardian.
    if (const auto status = runAsDisplayGuardian(argc, argv))
        return *status;
#endif
    // The pictures are decoded while the application connects to the display.
    DecodePool pictures;
    Fonts::useEmbeddedOnly();
    useDevicePixels();
    useFreeTypeText();
    std::optional<NoDisplayIsOneLine> noDisplay(std::in_place, argc, argv);
    QApplication application(argc, argv);
    noDisplay.reset();

#ifdef LAB11_DISPLAY_GUARDIAN
    // A second copy raises the first one's window and leaves the display alone.
#ifdef Q_OS_WIN
    const bool guarded = true;
#else
    const bool guarded = QGuiApplication::platformName() == QLatin1String("xcb");
#endif
    DisplayGuardian guardian;
    switch (guarded ? guardian.watch() : DisplayGuardian::Watch::Unavailable) {
    case DisplayGuardian::Watch::OtherCopyRaised:
        return 0;
    case DisplayGuardian::Watch::OtherCopySilent:
        std::fprintf(stderr, "lab11: another copy of the program holds this display but does not answer\n");
        return 1;
    case DisplayGuardian::Watch::OtherCopyWithoutWindow:
        std::fprintf(
            stderr, "lab11: another copy of the program runs on this display, but its window cannot be found\n");
        return 1;
    case DisplayGuardian::Watch::Guarding:
    case DisplayGuardian::Watch::Unavailable:
        break;
    }
#endif
#ifdef Q_OS_UNIX
    catchTerminationSignals();
#endif
    try {
        int status = 0;
        {
            // The first frame shows the title page; the other pages follow it.
            TmainForm mainForm(createPlatformDisplayMode(), TmainForm::Start::TitleFirst);
#ifdef Q_OS_UNIX
            // Without the question before closing: the entries stay kept.
            closeOnTerminationSignals(&mainForm, [&mainForm] { mainForm.closeKeepingEntries(); });
#endif
            // A screen too small for the window, even after the mode request,
            // shows it whole, scaled down; so does one that becomes too small.
            WindowPlacement placement(&mainForm);
#ifdef LAB11_DISPLAY_GUARDIAN
            placement.onShownChanged([&guardian](QWidget *shown) { guardian.publishWindow(shown->winId()); });
#endif
            placement.show();
#ifdef LAB11_DISPLAY_GUARDIAN
            guardian.publishWindow(std::uint64_t(placement.shown()->winId()));
#endif
            status = application.exec();
        }
#ifdef LAB11_DISPLAY_GUARDIAN
        guardian.displayRestored();
#endif
        // Qt's Wayland client (6.4) can wait for ever as it closes: the end of
        // its connection joins its event thread, which may be left waiting in
        // wl_display_read_events. Everything of the program's own is done by
        // now, and a compositor lets go of a client that ends.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            std::fflush(nullptr);
            std::_Exit(status);
        }
        return status;
    } catch (const PictureLoadError &error) {
        std::fprintf(stderr, "lab11: %s\n", error.what());
        return 1;
    }
}
