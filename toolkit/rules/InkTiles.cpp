// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/rules/InkTiles.h"

#include <algorithm>

namespace {

int tilesOver(int pixels)
{
    return (pixels + InkTiles::Side - 1) / InkTiles::Side;
}

// A premultiplied pixel of all zeros is the only one a blend leaves out.
// No early exit: the compiler ORs a whole tile row in a few vector steps.
bool hasInk(const QRgb *pixels, int count)
{
    QRgb any = 0;
    for (int x = 0; x < count; ++x)
        any |= pixels[x];
    return any != 0;
}

bool tileRowHasInk(const QRgb *pixels)
{
    return hasInk(pixels, InkTiles::Side);
}

} // namespace

InkTiles::InkTiles(const QImage &picture)
    : m_bounds(picture.rect())
    , m_columns(tilesOver(picture.width()))
    , m_rows(tilesOver(picture.height()))
    , m_inked(size_t(m_columns) * size_t(m_rows), 1)
{
    if (!picture.hasAlphaChannel())
        return;
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::fill(m_inked.begin(), m_inked.end(), 0);
    const int wholeTiles = pixels.width() / Side;
    const int rest = pixels.width() % Side;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        unsigned char *inked = &m_inked[size_t(y / Side) * size_t(m_columns)];
        for (int column = 0; column < wholeTiles; ++column)
            inked[column] |= tileRowHasInk(row + column * Side);
        if (rest > 0)
            inked[wholeTiles] |= hasInk(row + wholeTiles * Side, rest);
    }
}

QList<QRect> InkTiles::inkedParts(const QRect &area) const
{
    QList<QRect> parts;
    const QRect within = area & m_bounds;
    if (within.isEmpty())
        return parts;
    const int firstColumn = within.left() / Side;
    const int lastColumn = within.right() / Side;
    for (int row = within.top() / Side; row <= within.bottom() / Side; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (!isInked(column, row))
                continue;
            const int first = column;
            while (column < lastColumn && isInked(column + 1, row))
                ++column;
            const QRect run = QRect(first * Side, row * Side, (column - first + 1) * Side, Side) & within;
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
