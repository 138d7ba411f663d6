// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureElement.h"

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

Canvas &PictureElement::canvas()
{
    if (m_canvas.image().isNull())
        m_canvas = Canvas(width(), height());
    return m_canvas;
}

void PictureElement::canvasChanged()
{
    m_picture.format = Picture::Format::Bitmap;
    m_picture.image = m_canvas.image();
    m_picture.transparentIndex = -1;
    refreshShown();
}

void PictureElement::refreshShown()
{
    m_shown = m_picture.shown(m_transparent);
    m_scaled = {};
    update();
}

void PictureElement::resizeEvent(QResizeEvent *)
{
    m_scaled = {};
}

void PictureElement::paintEvent(QPaintEvent *event)
{
    if (m_shown.isNull())
        return;
    QPainter painter(this);
    const QRect dirty = event->rect();
    if (m_stretch) {
        if (m_scaled.size() != size())
            m_scaled = m_shown.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        painter.drawImage(dirty, m_scaled, dirty);
    } else {
        painter.drawImage(dirty, m_shown, dirty);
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

void PictureElement::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const bool reached = reachesElement(pos);
    m_pressed &= ~event->button();
    if (event->button() == Qt::LeftButton)
        m_leftHeld = false;
    if (!reached)
        return;
    emit mouseReleased(event->button(), pos.x(), pos.y());
    if (event->button() == Qt::LeftButton && rect().contains(pos))
        emit clicked();
}
