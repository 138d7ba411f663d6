// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PictureElement.h"

#include <QMouseEvent>
#include <QPainter>

PictureElement::PictureElement(QWidget *page)
    : QWidget(page)
{
    setFocusPolicy(Qt::NoFocus);
}

void PictureElement::setStretch(bool on)
{
    m_stretch = on;
    m_wide = {};
    m_scaled = {};
    update();
}

void PictureElement::setTransparent(bool on)
{
    if (m_transparent == on)
        return;
    m_transparent = on;
    refreshShown();
}

void PictureElement::setPicture(const Picture &picture)
{
    m_picture = picture;
    if (m_autoSize && !picture.isNull())
        resize(picture.size());
    refreshShown();
}

void PictureElement::setPicture(const Picture &picture, const QRegion &changed)
{
    const bool sameSize = picture.format == m_picture.format && picture.size() == m_picture.size()
        && (!m_autoSize || picture.size() == size());
    if (!sameSize || m_stretch)
        return setPicture(picture);
    m_picture = picture;
    if (m_shownCurrent && !m_picture.reshow(m_shown, m_transparent, changed))
        return refreshShown();
    update(changed);
}

void PictureElement::dragTo(int left)
{
    const int y = height() / 2;
    const int by = left - Left();
    emit mousePressed(Qt::LeftButton, 0, y);
    emit mouseMoved(by, y);
    emit mouseReleased(Qt::LeftButton, by, y);
}

// The painted form is made when it is first painted: picture stores and the
// pages not shown at start cost nothing until then.
void PictureElement::refreshShown()
{
    m_shown = {};
    m_shownCurrent = false;
    m_wide = {};
    m_scaled = {};
    update();
}

const QImage &PictureElement::shown()
{
    if (!m_shownCurrent) {
        m_shown = m_picture.shown(m_transparent);
        // Bitmaps are the overlays, drawn anew on every mouse move.
        m_ink = m_picture.format == Picture::Format::Bitmap ? InkTiles::unscanned(m_shown) : InkTiles(m_shown);
        m_shownCurrent = true;
    }
    return m_shown;
}

QList<QRect> PictureElement::opaqueParts()
{
    if (m_stretch || shown().isNull())
        return {};
    QList<QRect> parts = m_ink.opaqueParts();
    if (!rect().contains(m_shown.rect())) {
        for (QRect &part : parts)
            part &= rect();
    }
    return parts;
}

void PictureElement::resizeEvent(QResizeEvent *)
{
    m_scaled = {};
}

void PictureElement::paintEvent(QPaintEvent *event)
{
    if (shown().isNull())
        return;
    if (!m_stretch)
        return paintInkedParts(event->region());
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.drawImage(dirty, stretched(), dirty);
}

// A stretched picture is scaled smoothly, so that stretching repeats no row
// and squeezing drops none. The spring changes only its height on every step
// of a drag, so its width is scaled once and only the height then.
const QImage &PictureElement::stretched()
{
    if (m_wide.width() != width())
        m_wide = m_shown.scaled(width(), m_shown.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (m_scaled.size() != size())
        m_scaled = m_wide.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return m_scaled;
}

// Only the tiles with ink are drawn: the see-through rest would leave the
// pixels beneath as they are. A drag leaves several separate dirty
// rectangles; each part is then clipped on its own, which keeps the painter
// on its plain rectangle blit.
void PictureElement::paintInkedParts(const QRegion &dirty)
{
    QList<QRect> parts;
    for (const QRect &area : dirty)
        parts += m_ink.inkedParts(area);
    if (parts.isEmpty())
        return;
    QPainter painter(this);
    const bool clipEach = dirty.rectCount() > 1;
    for (const QRect &part : std::as_const(parts)) {
        if (clipEach)
            painter.setClipRect(part);
        painter.drawImage(part, m_shown, part);
    }
}

bool PictureElement::reachesElement(const QPoint &pos) const
{
    return m_leftHeld || rect().contains(pos);
}

void PictureElement::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_pressed == Qt::NoButton)
        m_leftHeld = event->button() == Qt::LeftButton;
    m_pressed |= event->button();
    emit mousePressed(event->button(), pos.x(), pos.y());
}

void PictureElement::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (reachesElement(pos))
        emit mouseMoved(pos.x(), pos.y());
}

// The release of a button that was pressed here is reported wherever the
// pointer is, so that whatever a press started also ends.
void PictureElement::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const bool reached = reachesElement(pos) || (m_pressed & event->button());
    m_pressed &= ~event->button();
    if (event->button() == Qt::LeftButton)
        m_leftHeld = false;
    if (!reached)
        return;
    emit mouseReleased(event->button(), pos.x(), pos.y());
    if (event->button() == Qt::LeftButton && rect().contains(pos))
        emit clicked();
}
