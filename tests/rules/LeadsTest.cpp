// SPDX-License-Identifier: GPL-3.0-or-later
#include "overlays/rules/Leads.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

Canvas leadsAt(int offset)
{
    Canvas canvas(Leads::OverlayWidth, Leads::OverlayHeight);
    Leads::paint(canvas, offset);
    return canvas;
}

// The columns of the non-blue pixels of a row, left to right.
std::vector<int> inkedColumns(const Canvas &canvas, int y)
{
    std::vector<int> columns;
    for (int x = 0; x < canvas.width(); ++x)
        if (canvas.pixel(x, y) != Leads::Background)
            columns.push_back(x);
    return columns;
}

class LeadsAtOffset : public testing::TestWithParam<int>
{
};

// Every lead sets one pixel in each row, its top end stays at the clamp,
// its lower end has moved by the offset, and no other pixel leaves blue.
TEST_P(LeadsAtOffset, tenLinesOnePixelPerRowSideBySide)
{
    const int offset = GetParam();
    const Canvas canvas = leadsAt(offset);
    for (int y = 0; y < canvas.height(); ++y) {
        const std::vector<int> columns = inkedColumns(canvas, y);
        ASSERT_EQ(columns.size(), Leads::Lines.size()) << "row " << y;
        for (size_t i = 0; i < columns.size(); ++i)
            ASSERT_EQ(canvas.pixel(columns[i], y), Leads::Lines[i].color | 0xff000000u) << "row " << y << " line " << i;
    }
    const std::vector<int> top = inkedColumns(canvas, 0);
    const std::vector<int> bottom = inkedColumns(canvas, Leads::OverlayHeight - 1);
    for (size_t i = 0; i < Leads::Lines.size(); ++i) {
        EXPECT_EQ(top[i], Leads::Lines[i].topX);
        EXPECT_LE(std::abs(bottom[i] - (Leads::Lines[i].topX + offset)), 1);
    }
    EXPECT_EQ(canvas.pixel(0, canvas.height() - 1), Leads::Background);
}

// Every pixel the leads leave other than blue lies where they are said to
// ink, a narrow strip along them (a third of the bitmap at most): painted
// anew there alone, they are shown whole.
TEST_P(LeadsAtOffset, inkOnlyWhereTheyAreSaidTo)
{
    const int offset = GetParam();
    const Canvas canvas = leadsAt(offset);
    const QRegion inked = Leads::inked(offset);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != Leads::Background) {
                ASSERT_TRUE(inked.contains(QPoint(x, y))) << x << "," << y;
            }
    int area = 0;
    for (const QRect &part : inked)
        area += part.width() * part.height();
    EXPECT_LE(area, Leads::OverlayWidth * Leads::OverlayHeight / 3);
}

// "right15", "left30", "straight"
std::string offsetName(const testing::TestParamInfo<int> &info)
{
    const int offset = info.param;
    return offset == 0 ? std::string("straight") : (offset > 0 ? "right" : "left") + std::to_string(std::abs(offset));
}

INSTANTIATE_TEST_SUITE_P(Offsets, LeadsAtOffset, testing::Values(0, 1, -1, 15, -15, 30, -30), offsetName);

TEST(LeadsDrawing, straightLeadsHangInColumns35To44)
{
    const Canvas canvas = leadsAt(0);
    for (const Leads::Line &line : Leads::Lines)
        for (int y = 0; y < 400; ++y)
            ASSERT_EQ(canvas.pixel(line.topX, y), line.color | 0xff000000u);
}

TEST(LeadsDrawing, redrawAtRestLeavesNoTraceOfSlantedLeads)
{
    Canvas canvas(Leads::OverlayWidth, Leads::OverlayHeight);
    Leads::paint(canvas, 30);
    Leads::paint(canvas, 0);
    EXPECT_EQ(canvas.image(), leadsAt(0).image());
}

} // namespace
