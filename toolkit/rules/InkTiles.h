// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QRect>

#include <vector>

// Which square tiles of a picture hold ink, that is any pixel that is not
// wholly see-through. Blending a see-through pixel changes nothing, so a
// repaint need only draw the inked tiles: the wiring diagrams lie over most
// of a page and are nearly all empty.
class InkTiles
{
public:
    static constexpr int Side = 16; // pixels

    InkTiles() = default;
    // A picture without an alpha channel is ink throughout.
    explicit InkTiles(const QImage &picture);

    // The parts of area, in the picture's pixels, that hold ink: each run of
    // inked tiles along a row of tiles is one rectangle, runs of the same
    // width in rows below each other are one, and each is cut to area.
    QList<QRect> inkedParts(const QRect &area) const;

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    bool isInked(int column, int row) const { return m_inked[size_t(row) * size_t(m_columns) + size_t(column)] != 0; }

private:
    QRect m_bounds;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<unsigned char> m_inked; // row by row
};
