// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QRect>

#include <vector>

// Which square tiles of a picture hold ink, that is any pixel that is not
// wholly see-through, and which are opaque throughout. Blending a
// see-through pixel changes nothing, so a repaint need only draw the inked
// tiles: the wiring diagrams lie over most of a page and are nearly all
// empty. Whatever lies beneath an opaque tile need not be painted at all.
class InkTiles
{
public:
    static constexpr int Side = 16; // pixels

    InkTiles() = default;
    // A picture without an alpha channel is opaque throughout.
    explicit InkTiles(const QImage &picture);
    // Without looking at the pixels: ink throughout, opaque throughout only
    // without an alpha channel. For pictures made anew on every mouse move,
    // where looking would cost more than leaving out the empty tiles saves.
    static InkTiles unscanned(const QImage &picture);

    // The parts of area, in the picture's pixels, that hold ink: each run of
    // inked tiles along a row of tiles is one rectangle, runs of the same
    // width in rows below each other are one, and each is cut to area.
    QList<QRect> inkedParts(const QRect &area) const;
    // The opaque tiles, joined in the same way.
    const QList<QRect> &opaqueParts() const { return m_opaqueParts; }

private:
    enum Tile : unsigned char { Empty, Inked, Opaque };

    InkTiles(const QImage &picture, Tile fill);

    Tile tile(int column, int row) const { return m_tiles[size_t(row) * size_t(m_columns) + size_t(column)]; }
    template<typename Wanted> QList<QRect> joinedTiles(const QRect &area, Wanted wanted) const;

    QRect m_bounds;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<Tile> m_tiles; // row by row
    QList<QRect> m_opaqueParts;
};
