// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScaledWindow.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>

#include <cmath>

ScaledWindow::ScaledWindow(QWidget *window, double scale)
    : m_window(window)
    , m_windowFlags(window->windowFlags())
    , m_quitsOnClose(window->testAttribute(Qt::WA_QuitOnClose))
{
    setWindowTitle(window->windowTitle());
    setWindowFlags(window->windowFlags());
    setWindowIcon(window->windowIcon());
    setPalette(window->palette());

    auto *scene = new QGraphicsScene(this);
    m_proxy = scene->addWidget(window);
    // Inside the scene the window is a plain widget: the frame is this one's.
    m_proxy->setWindowFlags(Qt::Widget);
    scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(window->size())));
    setScene(scene);

    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setScale(scale);

    scene->setFocusItem(m_proxy);
    setFocus();
    window->installEventFilter(this);
}

void ScaledWindow::setScale(double scale)
{
    m_scale = scale;
    setTransform(QTransform::fromScale(scale, scale));
    setFixedSize(int(std::floor(m_window->width() * scale + 1e-9)), int(std::floor(m_window->height() * scale + 1e-9)));
}

// The window goes back to being a window of its own as it was, hidden (out
// of the scene it still counts as shown, with nothing on the screen), whose
// closing ends the program, and it is not deleted with the scene.
ScaledWindow::~ScaledWindow()
{
    m_window->removeEventFilter(this);
    m_proxy->setWidget(nullptr);
    m_window->setWindowFlags(m_windowFlags);
    m_window->setAttribute(Qt::WA_QuitOnClose, m_quitsOnClose);
    m_window->hide();
}

// The close box, Alt+F4 or the session: the window closes the ordinary way,
// and this one follows.
void ScaledWindow::closeEvent(QCloseEvent *event)
{
    if (m_window->isVisible() && !m_window->close()) {
        event->ignore();
        return;
    }
    QGraphicsView::closeEvent(event);
}

bool ScaledWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Hide)
        close();
    return QGraphicsView::eventFilter(watched, event);
}
