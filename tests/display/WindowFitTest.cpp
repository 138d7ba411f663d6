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
    const WindowFit fit = fitWindow(c.display, c.window);
    EXPECT_DOUBLE_EQ(fit.scale, c.scale);
    EXPECT_EQ(fit.topLeft, c.topLeft);
    EXPECT_EQ(fit.size, c.size);
    EXPECT_TRUE(c.display.contains(QRect(fit.topLeft, fit.size)));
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
};

INSTANTIATE_TEST_SUITE_P(Screens, WindowFitOnDisplay, testing::ValuesIn(Cases),
    [](const testing::TestParamInfo<FitCase> &info) { return std::string(info.param.name); });

} // namespace
