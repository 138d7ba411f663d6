// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsView>

class QGraphicsProxyWidget;

// Shows a window that the screen cannot hold whole, scaled down uniformly.
// The window itself keeps its own size and pixels: what it paints is scaled
// smoothly on the way to the screen, and every mouse event is mapped back
// into its own pixels, so it behaves exactly as it does unscaled. It takes
// over the window's caption and frame; closing either closes both.
class ScaledWindow : public QGraphicsView
{
public:
    ScaledWindow(QWidget *window, double scale);
    ~ScaledWindow() override;

    double scale() const { return m_scale; }
    void setScale(double scale);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QGraphicsProxyWidget *m_proxy;
    Qt::WindowFlags m_windowFlags;
    bool m_quitsOnClose;
    double m_scale = 1.0;
};
