// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"

#include "app/ScaledWindow.h"
#include "app/Unit1.h"
#include "app/WindowFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

WindowPlacement::WindowPlacement(TmainForm *form)
    : m_form(form)
{
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &WindowPlacement::followPrimaryScreen);
    followPrimaryScreen();
}

WindowPlacement::~WindowPlacement() = default;

QWidget *WindowPlacement::shown() const
{
    return m_scaled ? static_cast<QWidget *>(m_scaled.get()) : m_form;
}

void WindowPlacement::show()
{
    fit();
    shown()->show();
}

// The screen's signals are read again when Qt has heard of the change; the
// fit itself asks the display server.
void WindowPlacement::followPrimaryScreen()
{
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = QGuiApplication::primaryScreen();
    if (m_screen) {
        connect(m_screen, &QScreen::geometryChanged, this, &WindowPlacement::fitSoon);
        connect(m_screen, &QScreen::availableGeometryChanged, this, &WindowPlacement::fitSoon);
    }
    fitSoon();
}

// Several changes at once (a mode and the panels that follow it) are fitted
// to once.
void WindowPlacement::fitSoon()
{
    if (m_fitQueued)
        return;
    m_fitQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_fitQueued = false;
            if (shown()->isVisible())
                fit();
        },
        Qt::QueuedConnection);
}

QMargins WindowPlacement::frameOfShown() const
{
    const QWindow *window = shown()->windowHandle();
    return window && shown()->isVisible() ? window->frameMargins() : QMargins();
}

void WindowPlacement::fit()
{
    QWidget *before = shown();
    m_frame = frameOfShown();
    const WindowFit fit = m_form->fitOnDesktop(m_frame);
    bool scaleChanged = false;
    if (fit.scale < 1.0 && !m_scaled) {
        const bool visible = m_form->isVisible();
        m_form->removeEventFilter(this);
        m_scaled = std::make_unique<ScaledWindow>(m_form, fit.scale);
        // A frame of its own, not known before it is shown.
        m_frame = QMargins();
        if (visible)
            m_scaled->show();
    } else if (fit.scale >= 1.0 && m_scaled) {
        const bool visible = m_scaled->isVisible();
        m_scaled->removeEventFilter(this);
        // Hidden first: a window destroyed while shown counts as closed, and
        // the last one closed would end the program.
        m_scaled->hide();
        m_scaled.reset();
        m_frame = QMargins();
        if (visible)
            m_form->show();
    } else if (m_scaled && fit.scale != m_scaled->scale()) {
        m_scaled->setScale(fit.scale);
        scaleChanged = true;
    }
    QWidget *now = shown();
    now->installEventFilter(this);
    // A window that stands whole where it is stays there: where the pupil
    // or the window manager put it.
    const bool placed = now == before && now->isVisible() && !scaleChanged;
    if (!(placed && standsWholeOn(fit.area, now->geometry(), m_frame)) && now->pos() != fit.topLeft)
        now->move(fit.topLeft);
    if (now != before && m_shownChanged)
        m_shownChanged(now);
}

// The window manager's frame is known once it has framed the window, and the
// window hears of it as a move or a resize, or, framed where it stands
// (openbox), by its first paint on the screen.
bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == shown()) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
            if (frameOfShown() != m_frame)
                fitSoon();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
