// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Picture.h"
#include "toolkit/rules/InkTiles.h"

#include <QImage>
#include <QWidget>

// A windowless picture on a page: shows one picture at its Left and Top.
// With auto size it takes its picture's size; with stretch it scales the
// picture smoothly to its own size; marked transparent it leaves out the
// picture's see-through pixels so the elements beneath show.
//
// Mouse: a left press and release over the element make a click. Press, move
// and release come with X and Y in the element's own pixels. After a left
// press, moves reach the element wherever the pointer goes; after a press of
// another button only while the pointer is over it; moves without a button
// reach it while the pointer is over it. The release of a button pressed on
// the element reaches it wherever the pointer is.
class PictureElement : public QWidget
{
    Q_OBJECT

public:
    explicit PictureElement(QWidget *page);

    void setAutoSize(bool on) { m_autoSize = on; }
    void setStretch(bool on);
    void setTransparent(bool on);
    bool isTransparent() const { return m_transparent; }
    bool autoSize() const { return m_autoSize; }
    bool stretch() const { return m_stretch; }

    void setPicture(const Picture &picture);
    // A picture of the same size that differs from the one before only
    // within changed: only that part is painted anew.
    void setPicture(const Picture &picture, const QRegion &changed);
    const Picture &picture() const { return m_picture; }
    // Where this element paints opaque pixels, in its own coordinates: what
    // lies beneath them need not be painted.
    QList<QRect> opaqueParts();
    // Gives this element its own copy of the other's picture; place, cursor,
    // events and transparency stay as they are.
    void copyPictureFrom(const PictureElement &store) { setPicture(store.picture()); }

    int Left() const { return x(); }
    int Top() const { return y(); }
    void setLeft(int left) { move(left, y()); }
    void setTop(int top) { move(x(), top); }
    void setHeight(int height) { resize(width(), height); }

    // A click as the mouse makes it, for the keys and the screen reader.
    void click() { emit clicked(); }
    // A drag as the mouse makes it, for the keys and the screen reader: a
    // press at the left edge, one move and a release, so that the drag's
    // handlers take the picture's Left to `left` exactly as for a mouse drag.
    void dragTo(int left);

signals:
    void clicked();
    void mousePressed(Qt::MouseButton button, int x, int y);
    void mouseMoved(int x, int y);
    void mouseReleased(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void refreshShown();
    const QImage &shown();
    bool reachesElement(const QPoint &pos) const;
    const QImage &stretched();
    void paintInkedParts(const QRegion &dirty);

    Picture m_picture;
    QImage m_shown; // the picture as painted, see-through pixels left out
    bool m_shownCurrent = false; // m_shown is made from the present picture
    InkTiles m_ink; // where m_shown is not see-through
    QImage m_wide; // m_shown scaled to the element's width, for a stretch
    QImage m_scaled; // m_wide scaled to the element's height, for a stretch
    bool m_autoSize = false;
    bool m_stretch = false;
    bool m_transparent = false;
    bool m_leftHeld = false;
    Qt::MouseButtons m_pressed = Qt::NoButton;
};
