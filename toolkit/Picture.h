// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>

// A picture as the window description holds it: a GIF keeps its palette
// indices and its transparent colour index; a JPEG or a bitmap keeps its pixels.
struct Picture
{
    enum class Format { None, Gif, Jpeg, Bitmap };

    Format format = Format::None;
    QImage image; // Indexed8 for a GIF, RGB32 otherwise
    int transparentIndex = -1; // GIF only; -1 when the GIF defines none

    bool isNull() const { return format == Format::None || image.isNull(); }
    QSize size() const { return image.size(); }

    // The pixels as an element shows them. On a transparent element a GIF
    // leaves out its transparent colour and a bitmap the colour of its
    // bottom-left pixel; a JPEG is always drawn whole.
    QImage shown(bool transparent) const;
    // Brings a form that shown() made of this picture's earlier pixels up
    // to date where they changed, in place: a bitmap on a transparent
    // element whose key pixel stayed. False where it cannot (make it anew).
    bool reshow(QImage &shown, bool transparent, const QRegion &changed) const;
};
