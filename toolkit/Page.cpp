// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Page.h"

#include "toolkit/PictureElement.h"

#include <QPaintEvent>
#include <QPainter>

Page::Page(const QString &caption, QWidget *window)
    : QGroupBox(caption, window)
{
    setFocusPolicy(Qt::NoFocus);
    // The page fills its whole area with its own colour itself: nothing
    // beneath it is painted first, and Qt's own fill of a page with its own
    // background (which the flag turns off) would only repeat it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Page::setParentColor(bool on)
{
    m_parentColor = on;
    applyBackground();
}

void Page::setParentBackground(bool on)
{
    m_parentBackground = on;
    applyBackground();
}

void Page::applyBackground()
{
    setAutoFillBackground(!m_parentColor || !m_parentBackground);
}

// The dirty parts less where a picture on the page paints opaque pixels
// over them: the picture hides any fill there.
QRegion Page::uncoveredParts(const QRegion &dirty) const
{
    QRegion uncovered = dirty;
    const QRect bounds = dirty.boundingRect();
    for (QObject *child : children()) {
        auto *picture = qobject_cast<PictureElement *>(child);
        if (!picture || !picture->isVisible() || !picture->geometry().intersects(bounds))
            continue;
        for (const QRect &opaque : picture->opaqueParts())
            uncovered -= opaque.translated(picture->pos());
    }
    return uncovered;
}

void Page::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Clipped to each part on its own, the painter fills a plain rectangle
    // instead of tracing the whole region's outline for every part.
    const QBrush &background = palette().window();
    for (const QRect &part : uncoveredParts(event->region())) {
        painter.setClipRect(part);
        painter.fillRect(part, background);
    }
    painter.setClipping(false);
    const QFontMetrics metrics(font());
    const int frameTop = metrics.height() / 2;
    const QRect frame(0, frameTop, width(), height() - frameTop);
    // Most repaints (a drag) lie inside the frame, clear of its lines.
    if (frame.adjusted(1, 1, -1, -1).contains(event->rect()))
        return;
    painter.setPen(QColor(190, 190, 190));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    const QString caption = title();
    if (caption.isEmpty())
        return;
    const QRect text(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    painter.fillRect(text, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignCenter, caption);
}
