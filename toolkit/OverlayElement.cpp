// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/OverlayElement.h"

OverlayElement::OverlayElement(QWidget *page, QRgb pen, QRgb brush)
    : PictureElement(page)
    , m_pen(pen)
    , m_brush(brush)
{ }

void OverlayElement::prepare()
{
    Canvas &canvas = bitmap();
    canvas.setPenColor(m_pen);
    canvas.setBrushColor(m_brush);
    canvas.fillRect(0, 0, width(), height());
    showBitmap();
    m_inked = {};
}

// Made in the element's size on first use.
Canvas &OverlayElement::bitmap()
{
    if (m_canvas.image().isNull())
        m_canvas = Canvas(width(), height());
    return m_canvas;
}

Picture OverlayElement::bitmapPicture() const
{
    Picture shown;
    shown.format = Picture::Format::Bitmap;
    shown.image = m_canvas.image();
    return shown;
}

// A drawing that says nothing of where it inks may have changed any pixel.
void OverlayElement::showBitmap()
{
    setPicture(bitmapPicture());
    m_inked = rect();
}

void OverlayElement::showBitmap(const QRegion &inked)
{
    setPicture(bitmapPicture(), m_inked + inked);
    m_inked = inked;
}
