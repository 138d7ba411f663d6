// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>

// The named colours of the window description. The system colours take
// their values from the standard Windows scheme.
namespace Colours {
constexpr QRgb clBlack = qRgb(0, 0, 0);
constexpr QRgb clWhite = qRgb(255, 255, 255);
constexpr QRgb clBlue = qRgb(0, 0, 255);
constexpr QRgb clGray = qRgb(128, 128, 128);
constexpr QRgb clMaroon = qRgb(128, 0, 0);
constexpr QRgb clWindowText = qRgb(0, 0, 0);
constexpr QRgb clWindowFrame = qRgb(0, 0, 0);
constexpr QRgb clMenuText = qRgb(0, 0, 0);
} // namespace Colours
