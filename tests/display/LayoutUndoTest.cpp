// SPDX-License-Identifier: GPL-3.0-or-later
// What putting the display back sets, worked out from what was found, what
// the program set and what the display shows now: only the program's own
// change is undone.
#include <gtest/gtest.h>

// Xlib defines macros such as None: it comes after GoogleTest.
#include "app/display/X11Layout.h"

#include <ostream>

namespace {

using x11layout::Crtc;
using x11layout::Layout;

// Two CRTCs: 1, the laptop panel (output 11, primary), and 2, a projector
// (output 12). Modes: 100 is 1920 x 1080, 101 1600 x 900, 102 1280 x 720, 103
// 1920 x 1080 at another rate.
constexpr RRMode Big = 100;
constexpr RRMode Lab = 101;
constexpr RRMode Small = 102;
// Same size as Big but another id, so only the mode number tells which of the two was chosen.
constexpr RRMode BigToo = 103;

Crtc panel(RRMode mode, unsigned width, unsigned height)
{
    return Crtc {1, 0, 0, width, height, mode, RR_Rotate_0, {11}};
}
Crtc projector(int x, int y, RRMode mode = Big, unsigned width = 1920, unsigned height = 1080)
{
    return Crtc {2, x, y, width, height, mode, RR_Rotate_0, {12}};
}
Layout layout(int width, int height, std::vector<Crtc> crtcs)
{
    // The primary output and CRTC are the panel's in each layout, also in the one that lists only
    // the projector.
    return Layout {width, height, 11, 1, std::move(crtcs)};
}

// The panel's list starts with BigToo, not Big: getting Big back shows that the mode found was
// restored and not simply the first one offered.
const x11layout::Offered Offered = {
    {11, {{BigToo, 1920, 1080}, {Big, 1920, 1080}, {Lab, 1600, 900}, {Small, 1280, 720}}},
    {12, {{Big, 1920, 1080}, {Lab, 1600, 900}}},
};
// Big is missing for output 11 only. Output 12 still offers it, so a mode has to be looked up for
// the output it is meant for.
const x11layout::Offered BigGone = {
    {11, {{BigToo, 1920, 1080}, {Lab, 1600, 900}, {Small, 1280, 720}}},
    {12, {{Big, 1920, 1080}, {Lab, 1600, 900}}},
};

struct UndoCase
{
    const char *name;
    Layout found;
    Layout set;
    Layout now;
    x11layout::Offered offered;
    std::optional<Layout> expected;
};

// GoogleTest finds this by the argument's type, so it stays in the namespace of UndoCase; a
// failing case is then shown by its name.
void PrintTo(const UndoCase &c, std::ostream *out)
{
    *out << c.name;
}

// Puts a layout into one line, such as "1920x1080 crtc1:mode100@0,0 1920x1080". Only what is
// written here takes part in the comparison; rotation, outputs and the primary do not.
std::string describe(const std::optional<Layout> &layout)
{
    if (!layout)
        return "nothing to undo";
    std::string text = std::to_string(layout->screenWidth) + "x" + std::to_string(layout->screenHeight);
    for (const Crtc &crtc : layout->crtcs)
        text += " crtc" + std::to_string(crtc.id) + ":mode" + std::to_string(crtc.mode) + "@" + std::to_string(crtc.x)
            + "," + std::to_string(crtc.y) + " " + std::to_string(crtc.width) + "x" + std::to_string(crtc.height);
    return text;
}

// These must stay above Cases, which copies them while the file's globals are initialised in
// order. The widths are sums of neighbours: 1920 + 1920 = 3840 and 1600 + 1920 = 3520.
const Layout PanelFound = layout(1920, 1080, {panel(Big, 1920, 1080)});
const Layout PanelSet = layout(1600, 900, {panel(Lab, 1600, 900)});
const Layout BothFound = layout(3840, 1080, {panel(Big, 1920, 1080), projector(1920, 0)});
const Layout BothSet = layout(3520, 1080, {panel(Lab, 1600, 900), projector(1600, 0)});

// Each row gives the layouts found, set and present now, the modes on offer and the result. When
// the panel grows back from 1600 x 900 to 1920 x 1080, a projector at its right edge moves from x
// 1600 to 1920 and one at its lower edge from y 900 to 1080, while a mirrored one at 0,0 stays. No
// layout is expected where the panel is no longer as the program set it.
const UndoCase Cases[] = {
    {"untouched_meanwhile_comes_back_as_found", BothFound, BothSet, BothSet, Offered, BothFound},
    {"a_projector_plugged_in_meanwhile_ends_adjoining", PanelFound, PanelSet,
        layout(3520, 1080, {panel(Lab, 1600, 900), projector(1600, 0)}), Offered, BothFound},
    {"a_projector_below_moves_down_with_the_edge", PanelFound, PanelSet,
        layout(1920, 1980, {panel(Lab, 1600, 900), projector(0, 900)}), Offered,
        layout(1920, 2160, {panel(Big, 1920, 1080), projector(0, 1080)})},
    {"a_projector_switched_off_meanwhile_stays_off", BothFound, BothSet, PanelSet, Offered, PanelFound},
    {"a_projector_put_in_another_mode_keeps_it", BothFound, BothSet,
        layout(3200, 1080, {panel(Lab, 1600, 900), projector(1600, 0, Lab, 1600, 900)}), Offered,
        layout(3520, 1080, {panel(Big, 1920, 1080), projector(1920, 0, Lab, 1600, 900)})},
    {"a_mirrored_projector_stays_where_it_is", layout(1920, 1080, {panel(Big, 1920, 1080), projector(0, 0)}),
        layout(1920, 1080, {panel(Lab, 1600, 900), projector(0, 0)}),
        layout(1920, 1080, {panel(Lab, 1600, 900), projector(0, 0)}), Offered,
        layout(1920, 1080, {panel(Big, 1920, 1080), projector(0, 0)})},
    {"the_panel_put_in_another_mode_by_the_teacher_is_left", BothFound, BothSet,
        layout(3200, 1080, {panel(Small, 1280, 720), projector(1280, 0)}), Offered, std::nullopt},
    {"the_panel_turned_off_by_the_teacher_is_left", BothFound, BothSet, layout(3520, 1080, {projector(1600, 0)}),
        Offered, std::nullopt},
    {"a_mode_found_that_is_gone_falls_back_to_the_preferred_one", PanelFound, PanelSet, PanelSet, BigGone,
        layout(1920, 1080, {panel(BigToo, 1920, 1080)})},
    {"a_display_found_in_the_mode_set_has_nothing_to_undo", PanelSet, PanelSet, PanelSet, Offered, std::nullopt},
};

class Undo : public testing::TestWithParam<UndoCase>
{
};

TEST_P(Undo, putsBackOnlyWhatTheProgramChanged)
{
    const UndoCase &c = GetParam();
    // Compared as text, so a failure prints both layouts in readable form.
    EXPECT_EQ(describe(x11layout::undone(c.found, c.set, c.now, c.offered)), describe(c.expected));
}

// The case names become part of the test names, so they have to be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, Undo, testing::ValuesIn(Cases),
    [](const testing::TestParamInfo<UndoCase> &info) { return std::string(info.param.name); });

} // namespace
