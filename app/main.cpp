// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"
#include "toolkit/DecodePool.h"
#include "toolkit/Fonts.h"

#include <QApplication>

#include <cstdio>

#ifdef Q_OS_UNIX
#include "UnixSignals.h"
#endif

int main(int argc, char *argv[])
{
    // The pictures are decoded while the application connects to the display.
    DecodePool pictures;
    Fonts::useEmbeddedOnly();
    QApplication application(argc, argv);
    try {
        TmainForm mainForm;
#ifdef Q_OS_UNIX
        closeOnTerminationSignals(&mainForm);
#endif
        mainForm.placeOnDesktop();
        mainForm.show();
        return application.exec();
    } catch (const PictureLoadError &error) {
        std::fprintf(stderr, "lab11: %s\n", error.what());
        return 1;
    }
}
