// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Picture.h"

#include <QByteArray>
#include <QString>

// Turns the embedded bytes of a picture into a Picture: GIF through giflib's
// records with the pixels through GifLzw, JPEG through libjpeg, bitmaps
// through BitmapFile. Damaged or hostile bytes give an error text, never a
// crash or an exit.
struct DecodeResult
{
    Picture picture;
    QString error; // empty on success

    bool ok() const { return error.isEmpty(); }
};

// Pictures larger than this on either side are refused, so a corrupt header
// cannot ask for gigabytes.
constexpr int MaxPictureSide = 8192;

DecodeResult decodePicture(const QByteArray &bytes);
DecodeResult decodeGif(const QByteArray &bytes);
DecodeResult decodeJpeg(const QByteArray &bytes);
DecodeResult decodeBitmap(const QByteArray &bytes);
