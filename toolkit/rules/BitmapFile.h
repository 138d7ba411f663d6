// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// A Windows bitmap file read straight into an RGB32 image: uncompressed 24-
// or 32-bit pixels, bottom-up or top-down rows, as the artwork script writes
// them. Qt's image reader would do as much, but looks up its image plugins
// first (ten libraries opened at start-up).
struct BitmapFile
{
    QImage image; // null when the file cannot be read
    QString error; // why, when it cannot

    static BitmapFile read(const QByteArray &bytes, int largestSide);
};
