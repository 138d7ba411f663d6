// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <memory>

// The one thing outside the window that the program changes: the display mode.
// A request carries a width and a height only; its outcome is never examined.
class DisplayMode
{
public:
    virtual ~DisplayMode() = default;

    // The primary display's size in pixels, as it is now.
    virtual QSize primarySize() const = 0;

    // Where the primary display lies on the desktop, as it is now. Windows
    // keeps the primary display's top-left corner at the desktop's origin.
    virtual QRect primaryArea() const { return QRect(QPoint(0, 0), primarySize()); }

    // The part of the primary display that windows may take: without the
    // desktop's panels and docks.
    virtual QRect workArea() const { return primaryArea(); }

    virtual void request(quint16 width, quint16 height) = 0;
};

// The backend for the platform the program runs on: Windows display
// settings, XRandR under X11, and a backend that changes nothing elsewhere.
std::unique_ptr<DisplayMode> createPlatformDisplayMode();
