// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notebook/rules/Record.h"

#include <QWidget>

#include <array>

class Notebook;
class PictureElement;
class QLineEdit;

// The results table of one series, five measurements of I and F, where the
// pupil types the readings of the meters. On the bench its cells lie over the
// cells of the table's picture, which it leaves as it is until something is
// written: then the arrow of the series' current stands beside it. In the
// report it draws its own grid under a caption with the arrow.
//
// A click into a cell selects its reading, which what is typed replaces.
// Keys in a cell: Tab and Enter go on to the next cell (I, then F of the
// same measurement, then the next measurement), Shift+Tab back; the arrows
// go to the cell above, below, or beside once the text cursor is at its end.
// A cell that holds something the meter cannot show keeps it, in red, and
// the hint under the table says what is wrong.
class ResultsTable : public QWidget
{
    Q_OBJECT

public:
    enum class Look { OnTheBench, InTheReport };

    ResultsTable(Notebook &notebook, Look look, int series, QWidget *page);
    ~ResultsTable() override;

    // The arrows of the two directions, as the bench shows them.
    void setArrows(const PictureElement &clockwise, const PictureElement &counterClockwise);

    int series() const { return m_series; }
    void showSeries(int series);

    // Takes the keyboard to the first empty cell, or the first cell.
    void enter();

    QLineEdit *cell(int measurement, Notes::Quantity quantity) const;
    QString hint() const { return m_hint; }

    static QSize sizeFor(Look look);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Cell;

    QRect cellRect(int measurement, Notes::Quantity quantity) const;
    QRect gridRect() const;
    QRect hintRect() const;
    int indexOf(const QObject *cell) const;
    void focusCell(int index, bool cursorAtEnd);
    bool moveByKey(int index, int key, Qt::KeyboardModifiers modifiers);
    void refresh();
    void paintGrid(QPainter &painter);

    Notebook &m_notebook;
    Look m_look;
    int m_series;
    std::array<Cell *, 2 * Notes::MeasurementCount> m_cells {}; // I1, F1, I2, F2...
    PictureElement *m_arrow = nullptr;
    const PictureElement *m_arrows[2] = {nullptr, nullptr};
    const PictureElement *m_arrowShows = nullptr;
    Cell *m_selectOnRelease = nullptr;
    QString m_hint;
};
