// SPDX-License-Identifier: GPL-3.0-or-later
// The input of the scaled window, handed to the window it shows: every mouse
// event at the point of the window's own pixels, every key as it comes, and
// the activation, so that the window's buttons take the focus as unscaled.
#include "app/ScaledWindow.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

bool ScaledWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        m_window->show();
        break;
    case QEvent::WindowActivate:
        // Once Qt has done activating this one.
        QMetaObject::invokeMethod(this, &ScaledWindow::shareActivation, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// The window counts as the active one while this one has the keyboard: its
// focused button then has the focus, draws it and hears Enter, and a screen
// reader is told of it.
void ScaledWindow::shareActivation()
{
    if (!windowHandle() || !windowHandle()->isActive() || !m_window->isVisible())
        return;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    // What the platform's own activation does for a window of its own; the
    // window has none on the screen.
    QApplication::setActiveWindow(m_window);
    QT_WARNING_POP
}

// Events reach the window through its own QWindow, which finds the widget
// under the point, holds the mouse for the widget pressed and sets the cursor
// as it does for a window on the screen.
bool ScaledWindow::handOn(QEvent *event)
{
    QWindow *window = m_window->windowHandle();
    if (!window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPointF at = mouse->position() / m_scale;
        QMouseEvent inWindow(mouse->type(), at, at, mouse->globalPosition(), mouse->button(), mouse->buttons(),
            mouse->modifiers(), mouse->pointingDevice());
        inWindow.setTimestamp(mouse->timestamp());
        QCoreApplication::sendEvent(window, &inWindow);
        break;
    }
    case QEvent::Enter: {
        const auto *enter = static_cast<QEnterEvent *>(event);
        const QPointF at = enter->position() / m_scale;
        QEnterEvent inWindow(at, at, enter->globalPosition());
        QCoreApplication::sendEvent(window, &inWindow);
        break;
    }
    case QEvent::Leave: {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(window, &leave);
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        QCoreApplication::sendEvent(window, event);
        return true;
    default:
        return false;
    }
    if (const QCursor shape = window->cursor(); shape.shape() != cursor().shape())
        setCursor(shape);
    return true;
}
