// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/rules/InkTiles.h"

#include <algorithm>

namespace {

// Sorts a picture's pixels into tiles that are empty, inked or opaque, and hands tiles back as
// joined rectangles. The scanning constructor gathers pixel rows in a Band, settles one row of
// tiles when the band is complete, then resets the Band for the next. The filling constructor
// gives every tile one state without reading pixels. Both work out the opaque rectangles once,
// while inked ones are joined anew for each area asked for.
int tilesOver(int pixels)
{
    // Rounds up, so a partly filled last tile counts: 17 pixels give 32 / 16 = 2 tiles, and 0
    // pixels give none.
    return (pixels + InkTiles::Side - 1) / InkTiles::Side;
}

// What the rows of a band of tiles hold so far, column by column: the bits
// set in any row (a premultiplied pixel of all zeros is the only one a blend
// leaves out) and the bits set in every row (all alpha bytes full: opaque).
struct Band
{
    // The starting values leave the first row unchanged: zeros under OR, ones under AND. clear()
    // must restore the same values.
    explicit Band(int width)
        : any(size_t(width), 0)
        , all(size_t(width), ~QRgb(0))
    { }

    void add(const QRgb *row) { addRow(row, any.data(), all.data(), int(any.size())); }

    // Four columns a turn, which the compiler makes one vector step.
    static void addRow(const QRgb *__restrict row, QRgb *__restrict any, QRgb *__restrict all, int width)
    {
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            any[x] |= row[x];
            any[x + 1] |= row[x + 1];
            any[x + 2] |= row[x + 2];
            any[x + 3] |= row[x + 3];
            all[x] &= row[x];
            all[x + 1] &= row[x + 1];
            all[x + 2] &= row[x + 2];
            all[x + 3] &= row[x + 3];
        }
        for (; x < width; ++x) {
            any[x] |= row[x];
            all[x] &= row[x];
        }
    }

    bool inked(int from, int to) const
    {
        return std::any_of(any.begin() + from, any.begin() + to, [](QRgb bits) { return bits != 0; });
    }
    bool opaque(int from, int to) const
    {
        // An alpha byte stays 255 after the ANDs only if it was 255 in every row of the band.
        return std::all_of(all.begin() + from, all.begin() + to, [](QRgb bits) { return qAlpha(bits) == 255; });
    }
    void clear()
    {
        std::fill(any.begin(), any.end(), 0);
        std::fill(all.begin(), all.end(), ~QRgb(0));
    }

    std::vector<QRgb> any;
    std::vector<QRgb> all;
};

} // namespace

InkTiles::InkTiles(const QImage &picture, Tile fill)
    : m_bounds(picture.rect())
    , m_columns(tilesOver(picture.width()))
    , m_rows(tilesOver(picture.height()))
    , m_tiles(size_t(m_columns) * size_t(m_rows), fill)
{
    if (fill == Opaque)
        m_opaqueParts.append(m_bounds);
}

InkTiles InkTiles::unscanned(const QImage &picture)
{
    return InkTiles(picture, picture.hasAlphaChannel() ? Inked : Opaque);
}

InkTiles::InkTiles(const QImage &picture)
    : m_bounds(picture.rect())
    , m_columns(tilesOver(picture.width()))
    , m_rows(tilesOver(picture.height()))
    , m_tiles(size_t(m_columns) * size_t(m_rows), Opaque)
{
    if (picture.hasAlphaChannel()) {
        // Premultiplying turns a wholly see-through pixel into all zeros whatever colour it
        // carried, which inked() relies on.
        const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const int width = pixels.width();
        Band band(width);
        for (int y = 0; y < pixels.height(); ++y) {
            band.add(reinterpret_cast<const QRgb *>(pixels.constScanLine(y)));
            // A band closes at its sixteenth row or at the picture's last: with 20 rows, at y = 15
            // and y = 19.
            if (y % Side != Side - 1 && y != pixels.height() - 1)
                continue;
            Tile *tiles = &m_tiles[size_t(y / Side) * size_t(m_columns)];
            for (int column = 0; column < m_columns; ++column) {
                const int left = column * Side;
                const int right = std::min(left + Side, width);
                // Opaque is tested first because an opaque tile would pass the ink test too.
                tiles[column] = band.opaque(left, right) ? Opaque : band.inked(left, right) ? Inked : Empty;
            }
            band.clear();
        }
    }
    m_opaqueParts = joinedTiles(m_bounds, [](Tile tile) { return tile == Opaque; });
}

QList<QRect> InkTiles::inkedParts(const QRect &area) const
{
    // Opaque tiles hold ink as well, so only Empty is turned away.
    return joinedTiles(area, [](Tile tile) { return tile != Empty; });
}

template<typename Wanted> QList<QRect> InkTiles::joinedTiles(const QRect &area, Wanted wanted) const
{
    QList<QRect> parts;
    const QRect within = area & m_bounds;
    if (within.isEmpty())
        return parts;
    const int firstColumn = within.left() / Side;
    const int lastColumn = within.right() / Side;
    for (int row = within.top() / Side; row <= within.bottom() / Side; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (!wanted(tile(column, row)))
                continue;
            const int first = column;
            // Stops on the run's last tile, which the width below counts from.
            while (column < lastColumn && wanted(tile(column + 1, row)))
                ++column;
            // Cutting to the area trims the outer tiles: for x from 10 to 40, tiles 0 to 2 span 0
            // to 47 and become 10 to 40.
            const QRect run = QRect(first * Side, row * Side, (column - first + 1) * Side, Side) & within;
            // Only a part that ends directly above with the same left and right edges may grow, so
            // the result stays an exact rectangle.
            const auto above = std::find_if(parts.begin(), parts.end(), [&run](const QRect &part) {
                return part.bottom() + 1 == run.top() && part.left() == run.left() && part.right() == run.right();
            });
            if (above != parts.end())
                above->setBottom(run.bottom());
            else
                parts.append(run);
        }
    }
    return parts;
}
