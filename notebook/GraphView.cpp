// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/GraphView.h"

#include "notebook/Notebook.h"
#include "notebook/rules/Graph.h"
#include "toolkit/Fonts.h"

#include <QPainter>

// Paints the graph straight from the notebook's record and keeps no copy of it; each changed
// signal renews the spoken description along with the picture.
GraphView::GraphView(const Notebook &notebook, QWidget *page)
    : QWidget(page)
    , m_notebook(notebook)
{
    setFixedSize(Notes::Graph::FrameSize.toSize());
    const auto redraw = [this] {
        setAccessibleDescription(Notes::Graph::spoken(m_notebook.record()));
        update();
    };
    connect(&notebook, &Notebook::changed, this, redraw);
    // No signal comes before the first change, so the first description is set here.
    redraw();
}

void GraphView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Notes::Graph::paint(painter, m_notebook.record(), Fonts::font(14));
}
