// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScaledWindow.h"

#include "toolkit/Accessible.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <cmath>
#include <utility>

ScaledWindow::ScaledWindow(QWidget *window, double scale)
    : m_window(window)
{
    setWindowTitle(window->windowTitle());
    setWindowFlags(window->windowFlags());
    setWindowIcon(window->windowIcon());
    setPalette(window->palette());
    // Every pixel is painted from the window's own.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setScale(scale);

    // Out of sight, the window goes on painting what changes into its own
    // pixels; it is shown, so, whenever this one is.
    window->hide();
    window->setAttribute(Qt::WA_DontShowOnScreen);
    // Every event, the window's and this one's input among them, passes here
    // first, before any widget of either could take it.
    qApp->installEventFilter(this);
    create();
    Accessible::showThrough(window, [this](QPoint point) { return mapToGlobal(shownAt(point)); });
}

// The window goes back to being a window of its own, hidden, as it was
// before it was first shown.
ScaledWindow::~ScaledWindow()
{
    Accessible::showThrough(m_window, {});
    qApp->removeEventFilter(this);
    m_window->hide();
    m_window->setAttribute(Qt::WA_DontShowOnScreen, false);
}

void ScaledWindow::setScale(double scale)
{
    m_scale = scale;
    m_shrink = Shrink(m_window->size(), scale);
    setFixedSize(m_shrink.size());
    update();
}

QPoint ScaledWindow::shownAt(QPoint windowPoint) const
{
    return QPoint(int(std::lround(windowPoint.x() * m_scale)), int(std::lround(windowPoint.y() * m_scale)));
}

// The window's own pixels, where it paints them: a plain image for every
// window that Qt paints in software, as this program's are.
const QImage *ScaledWindow::windowPixels() const
{
    QBackingStore *store = m_window->backingStore();
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    const auto *image = static_cast<const QImage *>(device);
    return image->size() == m_shrink.sourceSize() && image->depth() == 32 ? image : nullptr;
}

namespace {

// Qt paints a widget by itself, not only within what the one under it
// paints, where it covers all it takes: it says it paints every pixel, or it
// fills its background with an opaque brush.
bool isOpaque(const QWidget *widget)
{
    if (widget->testAttribute(Qt::WA_OpaquePaintEvent))
        return true;
    if (!widget->autoFillBackground())
        return false;
    const QBrush &background = widget->palette().brush(widget->backgroundRole());
    return background.style() != Qt::NoBrush && background.isOpaque();
}

// Scrolled, the view of a scroll area moves its pixels where they are and
// paints only the strip uncovered; on X11 it may move them in the server's
// copy of the window alone, never in the pixels this one shrinks.
bool movesItsPixels(const QWidget *widget)
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget->parentWidget());
    return area && area->viewport() == widget;
}

} // namespace

// The window's pixels shrunk straight into those of this one, where these
// are an image of its size and of the window's kind, a pixel for a pixel, as
// they are wherever Qt paints in software; false where they are not.
bool ScaledWindow::shrinkInto(QPaintDevice *device, const QRegion &region) const
{
    const QImage *window = windowPixels();
    auto *pixels = device && device->devType() == QInternal::Image ? static_cast<QImage *>(device) : nullptr;
    if (!window || !pixels || pixels->size() != m_shrink.size() || pixels->format() != window->format()
        || pixels->devicePixelRatio() != 1.0)
        return false;
    for (const QRect &part : region)
        m_shrink.shrink(*window, part, *pixels);
    return true;
}

// What the window paints anew is shown anew: the pixels of this one that
// those it paints are part of. Qt paints the window part by part from the
// window itself or an opaque widget down, each widget within what the one
// it is painted over paints: those two tell all that is painted, and a view
// whose pixels scrolling may have moved is painted whole right after.
void ScaledWindow::notePainted(QWidget *widget, const QRegion &region)
{
    if (widget != m_window && !isOpaque(widget))
        return;
    if (movesItsPixels(widget) && !(QRegion(widget->rect()) - region).isEmpty())
        m_movedViews.emplace_back(widget);
    const QPoint offset = widget == m_window ? QPoint() : widget->mapTo(m_window, QPoint());
    QRegion reached;
    for (const QRect &part : region)
        reached += m_shrink.reach(part.translated(offset));
    if (m_keepingPainted)
        m_painted += reached;
    else
        update(reached);
}

// The window paints what has changed, on the update request given or on
// the one it has waiting, and a view whose pixels may have moved is painted
// whole (then it has all its pixels where this one reads them): the pixels
// of this one that all it painted reaches.
QRegion ScaledWindow::windowPainted(QEvent *request)
{
    m_keepingPainted = true;
    if (request)
        QCoreApplication::sendEvent(m_window, request);
    else
        QCoreApplication::sendPostedEvents(m_window, QEvent::UpdateRequest);
    for (const QPointer<QWidget> &view : std::exchange(m_movedViews, {}))
        if (view)
            view->repaint();
    m_keepingPainted = false;
    return std::exchange(m_painted, QRegion());
}

// When its update is due, the window paints what has changed, and what it
// painted is shown right after, straight into the pixels of this one, with
// no repaint of this one of its own to wait for.
bool ScaledWindow::updateWindow(QEvent *request)
{
    showAtOnce(windowPainted(request));
    return true;
}

// As Qt shows what a widget paints, but from here; where this one cannot be
// painted so, it is repainted there the ordinary way.
void ScaledWindow::showAtOnce(const QRegion &region)
{
    if (region.isEmpty())
        return;
    QBackingStore *store = backingStore();
    if (!store || !isVisible() || !windowHandle()->isExposed()) {
        update(region);
        return;
    }
    store->beginPaint(region);
    const bool shrunk = shrinkInto(store->paintDevice(), region);
    store->endPaint();
    if (shrunk)
        store->flush(region, windowHandle());
    else
        update(region);
}

void ScaledWindow::paintEvent(QPaintEvent *event)
{
    // Whatever the window has still to paint is painted first; what it paints
    // here is shown now, and the rest of it the next time.
    if (const QRegion later = windowPainted(nullptr) - event->region(); !later.isEmpty())
        update(later);

    QPainter painter(this);
    if (painter.deviceTransform().isIdentity()
        && shrinkInto(painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr, event->region()))
        return;
    // Else shrunk into an image of its own first.
    const QImage *window = windowPixels();
    if (!window) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    QImage shrunk(m_shrink.size(), window->format());
    for (const QRect &part : event->region()) {
        m_shrink.shrink(*window, part, shrunk);
        painter.drawImage(part.topLeft(), shrunk, part);
    }
}

// The close box, Alt+F4 or the session: the window closes the ordinary way,
// and this one follows.
void ScaledWindow::closeEvent(QCloseEvent *event)
{
    if (m_window->isVisible() && !m_window->close()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool ScaledWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == m_window)
            notePainted(widget, static_cast<QPaintEvent *>(event)->region());
        return false;
    }
    if (watched == windowHandle())
        return handOn(event);
    if (watched == m_window && event->type() == QEvent::UpdateRequest && !m_keepingPainted)
        return updateWindow(event);
    if (watched == m_window) {
        if (event->type() == QEvent::Hide)
            close();
        else if (event->type() == QEvent::Resize)
            setScale(m_scale);
    }
    return false;
}
