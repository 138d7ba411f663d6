// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/rules/Shrink.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <vector>

// Shows a window that the screen cannot hold whole, scaled down uniformly.
// The window itself stays a window of its own that is not on the screen: it
// keeps its size and paints what changes into its own pixels exactly as it
// does unscaled, and only the pixels of this one over those it painted are
// shrunk from them anew.
// Every mouse and key event is handed to the window in its own pixels, and
// while this one is active the window counts as active, so that its focus,
// Tab and Enter work as unscaled. It takes over the window's caption and
// frame; closing either closes both.
class ScaledWindow : public QWidget
{
public:
    ScaledWindow(QWidget *window, double scale);
    ~ScaledWindow() override;

    double scale() const { return m_scale; }
    void setScale(double scale);

    // Where a point of the window's own appears in this one.
    QPoint shownAt(QPoint windowPoint) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const QImage *windowPixels() const;
    bool shrinkInto(QPaintDevice *device, const QRegion &region) const;
    void notePainted(QWidget *widget, const QRegion &region);
    QRegion windowPainted(QEvent *request);
    bool updateWindow(QEvent *request);
    void showAtOnce(const QRegion &region);
    bool handOn(QEvent *event);
    void shareActivation();

    QWidget *m_window;
    double m_scale = 1.0;
    Shrink m_shrink;
    // While this one has the window paint, what it paints is kept to be shown
    // after, not marked dirty on this one.
    bool m_keepingPainted = false;
    QRegion m_painted;
    std::vector<QPointer<QWidget>> m_movedViews; // painted in part, maybe after their pixels moved
};
