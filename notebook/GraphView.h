// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class Notebook;

// The graph of F against I on the report page, redrawn whenever an entry
// changes.
class GraphView : public QWidget
{
    Q_OBJECT

public:
    GraphView(const Notebook &notebook, QWidget *page);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const Notebook &m_notebook;
};
