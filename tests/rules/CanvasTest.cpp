// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/rules/Canvas.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Checks how Canvas sets pixels for lines and filled rectangles, by drawing on a small bitmap and
// reading it back pixel by pixel. The tests first fill the ground with the brush, then draw with
// the other colour, so whatever differs from the ground is what was drawn. The last test holds
// Canvas::reachOfLines against lines really drawn, since a region that is too small would miss
// pixels.
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Black = qRgb(0, 0, 0);

struct LineCase
{
    QPoint from;
    QPoint to;
    // The longer of the two distances: (3,18) to (9,2) goes 6 across and 16 up, so 16 pixels.
    int pixels; // how many pixels the line sets
};

void PrintTo(const LineCase &c, std::ostream *out)
{
    *out << "(" << c.from.x() << "," << c.from.y() << ") to (" << c.to.x() << "," << c.to.y() << ")";
}

class CanvasLine : public testing::TestWithParam<LineCase>
{
};

// The platform's line drawing sets its start point and leaves out its end
// point, whatever the direction; QPainter would set both.
TEST_P(CanvasLine, setsTheStartAndLeavesOutTheEnd)
{
    const LineCase c = GetParam();
    Canvas canvas(20, 20);
    canvas.setBrushColor(White);
    canvas.fillRect(0, 0, 20, 20);
    canvas.setPenColor(Black);
    canvas.moveTo(c.from.x(), c.from.y());
    canvas.lineTo(c.to.x(), c.to.y());
    // A line of no length sets nothing: its start is also its end, which must stay white.
    if (c.pixels > 0) {
        EXPECT_EQ(canvas.pixel(c.from.x(), c.from.y()), Black);
    }
    EXPECT_EQ(canvas.pixel(c.to.x(), c.to.y()), White);
    // Counting the whole bitmap also catches pixels set away from the two ends.
    int inked = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            inked += canvas.pixel(x, y) == Black;
    EXPECT_EQ(inked, c.pixels);
    // The position moves to the end although that pixel is not set, so a line drawn on from there
    // sets it.
    EXPECT_EQ(canvas.position(), c.to);
}

INSTANTIATE_TEST_SUITE_P(Directions, CanvasLine,
    testing::Values(LineCase {{2, 2}, {12, 2}, 10}, LineCase {{12, 2}, {2, 2}, 10}, LineCase {{5, 1}, {5, 19}, 18},
        LineCase {{5, 19}, {5, 1}, 18}, LineCase {{1, 1}, {11, 11}, 10}, LineCase {{3, 18}, {9, 2}, 16},
        LineCase {{4, 4}, {4, 4}, 0}),
    [](const testing::TestParamInfo<LineCase> &info) {
        const LineCase &c = info.param;
        return "from" + std::to_string(c.from.x()) + "_" + std::to_string(c.from.y()) + "_to" + std::to_string(c.to.x())
            + "_" + std::to_string(c.to.y());
    });

TEST(CanvasFill, fillsUpToButNotIncludingRightAndBottom)
{
    Canvas canvas(10, 10);
    canvas.setBrushColor(White);
    canvas.fillRect(0, 0, 10, 10);
    canvas.setBrushColor(Black);
    // The last two numbers are edges, not a width and a height: columns 2 to 4 and rows 3 to 5
    // turn black. Taken as a size, they would blacken (5,5) too.
    canvas.fillRect(2, 3, 5, 6);
    EXPECT_EQ(canvas.pixel(2, 3), Black);
    EXPECT_EQ(canvas.pixel(4, 5), Black);
    EXPECT_EQ(canvas.pixel(5, 5), White);
    EXPECT_EQ(canvas.pixel(4, 6), White);
}

TEST(CanvasLine, pixelsOutsideTheBitmapAreSkipped)
{
    Canvas canvas(5, 5);
    canvas.setBrushColor(White);
    canvas.fillRect(-10, -10, 50, 50);
    canvas.setPenColor(Black);
    // Both ends lie off the bitmap, yet the five pixels between them that are on it must be set.
    canvas.moveTo(2, 9);
    canvas.lineTo(2, -9);
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(canvas.pixel(2, y), Black);
}

// Lines steep and shallow, level and upright, either way, alone and side by
// side: every pixel they set lies where they are said to reach, band by band
// of whatever height.
TEST(CanvasLine, setsPixelsOnlyWhereItIsSaidToReach)
{
    struct Line
    {
        QPoint from, to;
    };
    const Line lines[] = {{{5, 0}, {35, 60}}, {{35, 60}, {5, 0}}, {{0, 10}, {60, 14}}, {{60, 3}, {0, 50}},
        {{2, 20}, {58, 20}}, {{30, 0}, {30, 59}}, {{10, 5}, {13, 55}}, {{0, 0}, {63, 63}}};
    for (const Line &line : lines) {
        for (const int count : {1, 4}) {
            Canvas canvas(64, 64);
            // Pen and brush keep their initial colours here. The check below knows a line by its
            // difference from the brush colour, so it would test nothing if the two were equal.
            canvas.fillRect(0, 0, 64, 64);
            for (int beside = 0; beside < count; ++beside) {
                canvas.moveTo(line.from.x() + beside, line.from.y());
                canvas.lineTo(line.to.x() + beside, line.to.y());
            }
            // From single rows to a band taller than the canvas.
            for (const int band : {1, 7, 20, 100}) {
                const QRegion reach = Canvas::reachOfLines(line.from, line.to, count, band);
                // Only one direction is checked: the region may be larger than the lines, but no
                // pixel they set may lie outside it.
                for (int y = 0; y < 64; ++y)
                    for (int x = 0; x < 64; ++x)
                        if (canvas.pixel(x, y) != canvas.brushColor()) {
                            ASSERT_TRUE(reach.contains(QPoint(x, y)))
                                << line.from.x() << "," << line.from.y() << " to " << line.to.x() << "," << line.to.y()
                                << " x" << count << " band " << band << ": " << x << "," << y;
                        }
            }
        }
    }
}

} // namespace
