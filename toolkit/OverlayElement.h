// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/PictureElement.h"
#include "toolkit/rules/Canvas.h"

#include <QRegion>
#include <QRgb>

// A picture element that owns a bitmap drawn on at run time, in the manner of
// Qt's scribble example: the element draws into its own bitmap and repaints
// itself, so no caller can leave stale pixels on the screen. The pen and brush
// it is prepared with come from its row, as does its transparency, which
// leaves the brush colour of the bitmap out.
class OverlayElement : public PictureElement
{
    Q_OBJECT

public:
    OverlayElement(QWidget *page, QRgb pen, QRgb brush);

    // Takes the row's pen and brush and fills the whole bitmap with the brush.
    void prepare();

    // Draws on the bitmap with draw(Canvas &), a drawing that leaves all of
    // it but inked in the brush colour, and shows the result: only where its
    // ink was before or is now is painted anew.
    template<typename Draw> void redraw(Draw &&draw, const QRegion &inked)
    {
        draw(bitmap());
        showBitmap(inked);
    }

    const Canvas &canvas() const { return m_canvas; }

private:
    Canvas &bitmap();
    Picture bitmapPicture() const;
    void showBitmap();
    void showBitmap(const QRegion &inked);

    QRgb m_pen;
    QRgb m_brush;
    Canvas m_canvas;
    QRegion m_inked; // where the bitmap may be other than the brush colour
};
