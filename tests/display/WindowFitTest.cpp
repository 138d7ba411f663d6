// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowFit.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FitCase
{
    const char *name;
    QRect display;
    QSize window;
    double scale;
    QPoint topLeft;
    QSize size;
    QMargins frame = {}; // left, top, right, bottom, as the window manager reports it
};

void PrintTo(const FitCase &fit, std::ostream *out)
{
    *out << fit.name;
}

class WindowFitOnDisplay : public testing::TestWithParam<FitCase>
{
};

TEST_P(WindowFitOnDisplay, isWholeOnTheDisplayAndScaledOnlyWhereItMustBe)
{
    const FitCase &c = GetParam();
    const WindowFit fit = fitWindow(c.display, c.window, c.frame);
    EXPECT_DOUBLE_EQ(fit.scale, c.scale);
    EXPECT_EQ(fit.topLeft, c.topLeft);
    EXPECT_EQ(fit.size, c.size);
    // The client area, and the frame as far as it counts, lie on the display.
    const QRect client(fit.topLeft + QPoint(c.frame.left(), c.frame.top()), fit.size);
    EXPECT_TRUE(c.display.contains(client.marginsAdded(countedFrame(c.frame))));
}

// The window is 1600 x 800 device pixels.
const FitCase Cases[] = {
    {"lab_display_1600x900", {0, 0, 1600, 900}, {1600, 800}, 1.0, {0, 50}, {1600, 800}},
    {"large_display_unscaled_and_centred", {0, 0, 1920, 1080}, {1600, 800}, 1.0, {160, 140}, {1600, 800}},
    {"exactly_as_large_as_the_window", {0, 0, 1600, 800}, {1600, 800}, 1.0, {0, 0}, {1600, 800}},
    {"laptop_1366x768_width_decides", {0, 0, 1366, 768}, {1600, 800}, 1366.0 / 1600, {0, 42}, {1366, 683}},
    {"monitor_1280x1024_width_decides", {0, 0, 1280, 1024}, {1600, 800}, 0.8, {0, 192}, {1280, 640}},
    {"projector_1024x768", {0, 0, 1024, 768}, {1600, 800}, 0.64, {0, 128}, {1024, 512}},
    {"wide_and_low_height_decides", {0, 0, 1920, 700}, {1600, 800}, 0.875, {260, 0}, {1400, 700}},
    {"primary_right_of_another_display", {1920, 0, 1600, 900}, {1600, 800}, 1.0, {1920, 50}, {1600, 800}},
    {"small_primary_below_another", {0, 1080, 1366, 768}, {1600, 800}, 1366.0 / 1600, {0, 1122}, {1366, 683}},
    // Frames: openbox's thin one counts inside the outer size; weston's, with
    // its shadow, does not, and the client area keeps its size.
    {"a_thin_frame_is_part_of_the_outer_size", {0, 0, 1600, 900}, {1600, 800}, 1.0, {0, 50}, {1598, 779},
        {1, 20, 1, 1}},
    {"a_frame_with_a_shadow_leaves_the_client_area_whole", {0, 0, 1920, 1080}, {1600, 800}, 1.0, {122, 81}, {1600, 800},
        {38, 59, 38, 38}},
    // The dialog frame as designed counts whole; a pixel more on either side
    // across holds a shadow, and the width keeps its size.
    {"the_dialog_frame_as_designed_counts_whole", {0, 0, 1600, 900}, {1600, 800}, 1.0, {0, 50}, {1584, 762},
        {8, 30, 8, 8}},
    {"a_frame_wider_than_the_dialog_frame_holds_a_shadow", {0, 0, 1920, 1080}, {1600, 800}, 1.0, {151, 140},
        {1600, 762}, {9, 30, 9, 8}},
    {"a_panel_takes_its_strip_and_the_frame_fits_above_it", {0, 0, 1366, 728}, {1600, 800}, 1364.0 / 1600, {0, 12},
        {1364, 682}, {1, 20, 1, 1}},
    {"low_display_the_caption_counts_in_the_height", {0, 0, 1920, 700}, {1600, 800}, 679.0 / 800, {280, 0}, {1358, 679},
        {1, 20, 1, 1}},
    {"a_panel_on_top_moves_the_window_down", {0, 40, 1600, 860}, {1600, 800}, 1.0, {0, 70}, {1600, 800}},
};

INSTANTIATE_TEST_SUITE_P(Screens, WindowFitOnDisplay, testing::ValuesIn(Cases),
    [](const testing::TestParamInfo<FitCase> &info) { return std::string(info.param.name); });

} // namespace
