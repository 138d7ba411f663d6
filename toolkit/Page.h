// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QRegion>

// A page of the window: a framed group box with its caption in the top edge.
// A page is shown by giving it its full width and hidden by giving it width 0,
// so a hidden page occupies no area and receives no mouse input.
class Page : public QGroupBox
{
    Q_OBJECT

public:
    Page(const QString &caption, QWidget *window);

    void setWidth(int width) { resize(width, height()); }

    // Off: the page paints its own opaque background in its colour instead of
    // taking the window's.
    void setParentColor(bool on);
    void setParentBackground(bool on);
    bool parentColor() const { return m_parentColor; }
    bool parentBackground() const { return m_parentBackground; }

protected:
    // Drawn here rather than by the style: a plain white page with a thin
    // frame and the caption set into its top edge, the same on every desktop.
    void paintEvent(QPaintEvent *event) override;

private:
    void applyBackground();
    QRegion uncoveredParts(const QRegion &dirty) const;

    bool m_parentColor = true;
    bool m_parentBackground = true;
};
