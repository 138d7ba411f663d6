// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// What the program settles before the application object meets the display.

// The window's pixels are the screen's pixels, whatever scale the desktop
// asks of Qt (Xft.dpi, QT_SCALE_FACTOR, Windows' display scaling): every
// size and place in the program is a device pixel at 96 per inch.
void useDevicePixels();

// Windows: texts are drawn by FreeType, as on Linux, rather than by GDI,
// whose wider advances would wrap them into other lines. Nothing elsewhere.
void useFreeTypeText();

// While it lives, a display that cannot be used is one line that says what
// is wrong, and exit status 1: no display at all, a server that is gone, a
// server that refuses the connection (its reason, which the X library would
// print on a line of its own, goes into that line), and a display that does
// not answer within 5 s. Qt's other messages of that moment are held back and
// printed when it ends. argv may name the display with -display.
class NoDisplayIsOneLine
{
public:
    NoDisplayIsOneLine(int argc, char **argv);
    ~NoDisplayIsOneLine();
    NoDisplayIsOneLine(const NoDisplayIsOneLine &) = delete;
    NoDisplayIsOneLine &operator=(const NoDisplayIsOneLine &) = delete;

private:
    QtMessageHandler m_previous = nullptr;
};
