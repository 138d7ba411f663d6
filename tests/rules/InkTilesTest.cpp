// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/rules/InkTiles.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QRegion>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

// Checks how InkTiles divides a picture into rectangles worth drawing and rectangles that hide
// what lies beneath. Small pictures are painted with known ink, and the parts returned are
// compared with the pixels themselves or with rectangles worked out by hand from tiles of 16 by 16
// pixels. Parts may take in empty pixels of an inked tile, but must not overlap, leave the area or
// miss ink.
constexpr QRgb Ink = 0xff102030u;
constexpr QRgb HalfInk = 0x80000000u; // half see-through black, premultiplied

QImage clear(int width, int height)
{
    // A new QImage holds undefined pixels, so it has to be filled before single dots are set.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

struct InkCase
{
    const char *name;
    // A function rather than an image, so the picture is painted when its case runs and not when
    // the cases are registered.
    std::function<QImage()> picture;
    QRect area;
    int parts; // how many rectangles the ink within area makes; -1: not checked
};

void PrintTo(const InkCase &c, std::ostream *out)
{
    *out << c.name;
}

class InkedParts : public testing::TestWithParam<InkCase>
{
};

// Every pixel with ink inside the area is in exactly one part, and no part
// reaches outside the area: drawing the parts paints what drawing the whole
// area would.
TEST_P(InkedParts, coverEveryInkedPixelOnceWithinTheArea)
{
    const InkCase c = GetParam();
    const QImage picture = c.picture();
    const QList<QRect> parts = InkTiles(picture).inkedParts(c.area);
    if (c.parts >= 0) {
        EXPECT_EQ(parts.size(), c.parts);
    }
    for (const QRect &part : parts)
        EXPECT_TRUE((c.area & picture.rect()).contains(part)) << part.x() << "," << part.y();
    // Gives pictures without alpha an opaque one, so that the test for a nonzero pixel below
    // counts all their pixels as ink.
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int covering = int(
                std::count_if(parts.begin(), parts.end(), [x, y](const QRect &part) { return part.contains(x, y); }));
            // Overlapping parts would paint half see-through ink twice and make it darker.
            ASSERT_LE(covering, 1) << "parts overlap at " << x << "," << y;
            if (pixels.pixel(x, y) != 0 && c.area.contains(x, y)) {
                ASSERT_EQ(covering, 1) << "ink left out at " << x << "," << y;
            }
        }
    }
}

QImage seeThrough()
{
    return clear(70, 50);
}

QImage opaqueWhite()
{
    QImage image(70, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage oneDot(QPoint at, QRgb color = Ink)
{
    QImage image = clear(70, 50);
    image.setPixel(at, color);
    return image;
}

QImage dotAt20()
{
    return oneDot({20, 20});
}

QImage faintestDot()
{
    // Black with the lowest alpha above zero: it still counts as ink.
    return oneDot({5, 5}, 0x01000000u);
}

QImage dotInTheLastCorner()
{
    // At 70 by 50 the last tile begins at (64,48) and is cut to 6 by 2 pixels.
    return oneDot({69, 49});
}

QImage wires()
{
    QImage image = clear(100, 90);
    // Column 20 lies in the tiles from x 16 to 31 and row 60 in those from y 48 to 63. That makes
    // three parts: the upright wire above that row of tiles, the row itself, and the upright wire
    // below it.
    for (int y = 3; y < 80; ++y)
        image.setPixel(20, y, Ink); // a long wire down one column of tiles
    for (int x = 5; x < 95; ++x)
        image.setPixel(x, 60, Ink); // one across
    return image;
}

QImage speckled()
{
    QImage image = clear(83, 61);
    // The fixed seed gives the same dots on every run.
    QRandomGenerator random(11);
    for (int i = 0; i < 40; ++i)
        image.setPixel(random.bounded(83), random.bounded(61), i % 2 ? Ink : HalfInk);
    return image;
}

// In dotInTileButNotArea the area ends at 18 and the dot sits at 20, yet one part is expected: ink
// is known by tile, not by pixel. wiresInPart starts at y 50, below the first of the three parts,
// so two remain.
INSTANTIATE_TEST_SUITE_P(Pictures, InkedParts,
    testing::Values(InkCase {"allSeeThrough", seeThrough, {0, 0, 70, 50}, 0},
        InkCase {"opaqueWithoutAlpha", opaqueWhite, {5, 7, 30, 20}, 1},
        InkCase {"dotInsideArea", dotAt20, {0, 0, 70, 50}, 1}, InkCase {"dotOutsideArea", dotAt20, {40, 0, 30, 50}, 0},
        InkCase {"dotInTileButNotArea", dotAt20, {16, 16, 3, 3}, 1},
        InkCase {"faintestDot", faintestDot, {0, 0, 70, 50}, 1},
        InkCase {"dotInTheCutLastTile", dotInTheLastCorner, {0, 0, 70, 50}, 1},
        InkCase {"areaBeyondThePicture", dotInTheLastCorner, {60, 40, 100, 100}, 1},
        InkCase {"wiresWhole", wires, {0, 0, 100, 90}, 3}, InkCase {"wiresInPart", wires, {10, 50, 50, 20}, 2},
        InkCase {"speckled", speckled, {3, 2, 70, 55}, -1}),
    [](const testing::TestParamInfo<InkCase> &info) { return std::string(info.param.name); });

TEST(InkTiles, mergesAWireDownOneColumnIntoOnePart)
{
    QImage image = clear(40, 200);
    for (int y = 10; y < 190; ++y)
        image.setPixel(25, y, Ink);
    const QList<QRect> parts = InkTiles(image).inkedParts(image.rect());
    ASSERT_EQ(parts.size(), 1);
    // Ink from y 10 to 189 touches the tiles from 0 to 191, and x 25 lies in the tile from 16 to
    // 31, so the part is rounded out to whole tiles.
    EXPECT_EQ(parts.front(), QRect(16, 0, 16, 192));
}

// Only tiles whose every pixel is opaque count: one pixel of a tile left
// see-through or half see-through would show what lies beneath.
TEST(InkTiles, findsTheTilesOpaqueThroughout)
{
    QImage image = clear(40, 40);
    image.fill(Ink);
    image.setPixel(3, 3, HalfInk); // tile 0,0
    image.setPixel(39, 39, 0); // tile 2,2, cut to 8 by 8
    const QRegion expected = QRegion(0, 0, 40, 40) - QRegion(0, 0, 16, 16) - QRegion(32, 32, 8, 8);
    const InkTiles tiles(image);
    // The parts are joined into a region, so the test does not depend on how the opaque tiles are
    // grouped into rectangles.
    QRegion opaque;
    for (const QRect &part : tiles.opaqueParts())
        opaque += part;
    EXPECT_EQ(opaque, expected);
}

TEST(InkTiles, takesAPictureWithoutAlphaOrUnscannedAsItIs)
{
    QImage solid(40, 20, QImage::Format_RGB32);
    solid.fill(Qt::white);
    // The picture comes back as one rectangle of its own size, not rounded to tiles.
    EXPECT_EQ(InkTiles(solid).opaqueParts(), QList<QRect> {solid.rect()});
    EXPECT_EQ(InkTiles::unscanned(solid).opaqueParts(), QList<QRect> {solid.rect()});
    const QImage keyed = oneDot({3, 3});
    const InkTiles unscanned = InkTiles::unscanned(keyed);
    // Without a scan nothing is known of a picture with alpha: none of it may be called opaque,
    // and the asked area comes back whole, although the only dot lies outside it.
    EXPECT_TRUE(unscanned.opaqueParts().isEmpty());
    EXPECT_EQ(unscanned.inkedParts({30, 20, 10, 10}), QList<QRect> {QRect(30, 20, 10, 10)});
}

TEST(InkTiles, leavesOutAPictureWhoseInkLiesElsewhere)
{
    const QImage image = oneDot({3, 3});
    EXPECT_TRUE(InkTiles(image).inkedParts({20, 0, 50, 50}).isEmpty());
    // A default-made InkTiles has no picture and so gives no parts.
    EXPECT_TRUE(InkTiles().inkedParts({0, 0, 10, 10}).isEmpty());
}

} // namespace
