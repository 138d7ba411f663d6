// SPDX-License-Identifier: GPL-3.0-or-later
// Experiment 2 driven with real clicks and drags on the offscreen window.
#include "tests/window/FormFixture.h"

#include "overlays/rules/Leads.h"
#include "overlays/rules/Needle.h"
#include "tests/worked/WorkedValues.h"

#include <ostream>
#include <tuple>

namespace {

// Drives the second experiment's page with simulated clicks and drags, then compares the module
// state with what the pictures show. The fixture opens the page on a new window for each test and
// offers helpers that move the magnet, work the switch and measure the ring, the leads and the
// needle. Ring and leads are measured separately, so a test notices when one moves without the
// other. Order matters: a click on the switch or on either speed button sends the magnet back to
// 350, so a test that needs it inside the ring sets these first and drags last.
class Experiment2 : public FormFixture
{
protected:
    void SetUp() override
    {
        // The base call creates the window, so it has to come before anything that uses form.
        FormFixture::SetUp();
        click(form->Button1);
        page = form->GB3;
    }

    // Drags the magnet so that its Left ends at `left`, grabbing it 100 px in.
    void dragMagnetTo(int left)
    {
        // Mouse positions are page coordinates while the grab point is local to the picture, so
        // the grab's x is added to both the starting and the wanted Left.
        const QPoint grab = Grab::Magnet;
        press(form->Img_mag, grab);
        const int from = form->Img_mag->Left() + grab.x();
        const int to = left + grab.x();
        moveTo(page, {from - 1, 528});
        // The third step lands exactly on the target despite integer division. From Left 350 to
        // 290 the pointer goes from 450 to 390 through 449, 430, 410 and 390.
        for (int step = 1; step <= 3; ++step)
            moveTo(page, {from + (to - from) * step / 3, 528});
        release(page, {to, 528});
    }

    // Each call flips the switch, so two calls bring back the first setting, though not the
    // magnet's place.
    void toggleSwitch() { click(form->Img_k, Grab::Switch); }

    int ringOffset() const
    {
        // The two halves of the ring rest at 246 and 305 and must move together. With Img_r1 at
        // 261 the offset is 15, and Img_r2 has to stand at 320.
        const int offset = form->Img_r1->Left() - 246;
        EXPECT_EQ(form->Img_r2->Left(), 305 + offset);
        return offset;
    }

    // The offset at which the leads overlay was last drawn, read from its bottom row.
    int leadsOffset() const
    {
        const Canvas &leads = form->Img_shnur->canvas();
        // The first column that is not background marks the leftmost lead, which stands at column
        // 35 when the leads are at rest. Ink starting at column 50 therefore means an offset of
        // 15.
        for (int x = 0; x < leads.width(); ++x)
            if (leads.pixel(x, 399) != Leads::Background)
                return x - 35;
        // An empty row gives a value far outside the swing of -30 to 30, so a comparison with a
        // real offset fails.
        return 999;
    }

    QPoint tip() const { return form->Image11->tip(); }

    void expectAtRestPictures()
    {
        // Each shown picture is compared with the hidden element that stores its rest image.
        EXPECT_EQ(form->Img_k->picture().image, form->Img_kl0->picture().image);
        EXPECT_EQ(form->Img_np->picture().image, form->Img_npo->picture().image);
        EXPECT_EQ(form->Img_ff->picture().image, form->Img_ff1->picture().image);
        EXPECT_EQ(form->Img_mag->picture().image, form->Img_mag1->picture().image);
    }

    // Set in SetUp once the window exists; the page belongs to the form.
    Page *page = nullptr;
};

// Each test takes one sign row and one swing row, and Combine pairs every one with every other.
class Experiment2Worked : public Experiment2,
                          public testing::WithParamInterface<std::tuple<Worked::Sign, Worked::Swing>>
{
};

TEST_P(Experiment2Worked, ringAndLeadsSwingByTheSignTable)
{
    const auto [sign, swing] = GetParam();
    // A new window starts with direction 1 and poles 1, so a single click is enough to reach 2.
    if (sign.direction == 2)
        click(form->SpeedButton2);
    if (sign.poles == 2)
        click(form->SpeedButton3);
    toggleSwitch();
    // With the switch open the ring would stay at 0 and the swing checks below would say nothing
    // about the signs.
    ASSERT_EQ(state().Exp2Switch, 1);
    dragMagnetTo(swing.left);
    EXPECT_EQ(form->Img_mag->Left(), swing.left);
    EXPECT_EQ(state().CoilSwing, swing.swing);
    // The swing is a size without direction, and the sign row decides which way it goes. Swapping
    // either the direction or the poles turns the ring the other way, and swapping both restores
    // it.
    EXPECT_EQ(ringOffset(), sign.sign * swing.swing);
    EXPECT_EQ(leadsOffset(), sign.sign * swing.swing);
    // The needle leans 40 px to either side of its rest column 72, by the current's direction
    // alone; the poles play no part.
    EXPECT_EQ(tip(), sign.direction == 1 ? QPoint(112, 11) : QPoint(32, 11));
    EXPECT_EQ(form->Img_mag->Top(), 508);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, Experiment2Worked,
    testing::Combine(testing::ValuesIn(Worked::SignRows), testing::ValuesIn(Worked::SwingRows)),
    [](const testing::TestParamInfo<std::tuple<Worked::Sign, Worked::Swing>> &info) {
        // GoogleTest needs unique names made of letters, digits and underscores. Direction 1,
        // poles 2 and Left 290 would give direction1_poles2_magnet290.
        const Worked::Sign sign = std::get<0>(info.param);
        const Worked::Swing swing = std::get<1>(info.param);
        return "direction" + std::to_string(sign.direction) + "_poles" + std::to_string(sign.poles) + "_magnet"
            + std::to_string(swing.left);
    });

TEST_F(Experiment2, firstEntryShowsTheRestState)
{
    EXPECT_EQ(state().Exp2Switch, 0);
    EXPECT_EQ(state().Exp2Direction, 1);
    EXPECT_EQ(state().MagnetPoles, 1);
    expectAtRestPictures();
    EXPECT_EQ(form->Img_mag->Left(), 350);
    EXPECT_EQ(ringOffset(), 0);
    EXPECT_EQ(leadsOffset(), 0);
    EXPECT_EQ(tip(), QPoint(72, 0));
}

TEST_F(Experiment2, needleFollowsSwitchAndDirection)
{
    toggleSwitch();
    EXPECT_EQ(tip(), QPoint(112, 11));
    click(form->SpeedButton2);
    EXPECT_EQ(tip(), QPoint(32, 11));
    toggleSwitch();
    EXPECT_EQ(tip(), QPoint(72, 0));
    click(form->SpeedButton2); // reversing with the switch open keeps the needle upright
    EXPECT_EQ(tip(), QPoint(72, 0));
    EXPECT_EQ(form->Img_np->picture().image, form->Img_npo->picture().image);
    click(form->SpeedButton3); // the pole button never redraws the needle
    EXPECT_EQ(tip(), QPoint(72, 0));
}

TEST_F(Experiment2, zadanie2ResetsFromAnyStateAndLeavesTheMagnetWhereItIs)
{
    toggleSwitch();
    click(form->SpeedButton2);
    click(form->SpeedButton3);
    dragMagnetTo(290);
    // The magnet is 60 px in from 350, and the ring moves one pixel for four, which gives 15. The
    // check proves that there is a swing for the reset to undo.
    ASSERT_EQ(ringOffset(), 15); // direction 2, poles 2: +
    // Going to another page first makes the next click a real entry; the last click of the test
    // covers the page already being shown.
    click(form->Btn_tit);
    click(form->Button1);
    EXPECT_EQ(state().Exp2Switch, 0);
    EXPECT_EQ(state().Exp2Direction, 1);
    EXPECT_EQ(state().MagnetPoles, 1);
    expectAtRestPictures();
    EXPECT_EQ(tip(), QPoint(72, 0));
    EXPECT_EQ(ringOffset(), 0);
    EXPECT_EQ(leadsOffset(), 0);
    EXPECT_EQ(form->Img_mag->Left(), 290);
    click(form->Button1); // clicking it again on its own page resets all the same
    EXPECT_EQ(form->Img_mag->Left(), 290);
}

TEST_F(Experiment2, closingTheSwitchWithTheMagnetInsideSendsItBack)
{
    dragMagnetTo(240);
    EXPECT_EQ(form->Img_mag->Left(), 240);
    // The magnet can be dragged with the switch open, so it may already be inside the ring when
    // the circuit closes.
    EXPECT_EQ(ringOffset(), 0) << "with the switch open the ring does not move";
    toggleSwitch();
    EXPECT_EQ(form->Img_mag->Left(), 350);
    EXPECT_EQ(ringOffset(), 0);
    EXPECT_EQ(tip(), QPoint(112, 11));
}

// Where the magnet stands after a click, with the magnet left inside the ring
// and the switch open or closed: the switch and the two buttons send it back
// to 350, "задание 2" leaves it.
struct MagnetAfterClick
{
    const char *name;
    bool switchClosed;
    // An object name, looked up through form->element when the test runs, because the table is
    // built before there is a window.
    const char *clicked;
    int magnetLeft;
};

// GoogleTest finds this overload through the type's namespace and prints the row's name in a
// failure message.
void PrintTo(const MagnetAfterClick &c, std::ostream *out)
{
    *out << c.name;
}

const MagnetAfterClick MagnetAfterClicks[] = {
    {"closingTheSwitch", false, "Img_k", 350},
    {"openingTheSwitch", true, "Img_k", 350},
    {"reversingWithTheSwitchOpen", false, "SpeedButton2", 350},
    {"reversingWithTheSwitchClosed", true, "SpeedButton2", 350},
    {"swappingPolesWithTheSwitchOpen", false, "SpeedButton3", 350},
    {"swappingPolesWithTheSwitchClosed", true, "SpeedButton3", 350},
    {"enteringThePageWithTheSwitchOpen", false, "Button1", 270},
    {"enteringThePageWithTheSwitchClosed", true, "Button1", 270},
};

class Experiment2MagnetPlace : public Experiment2, public testing::WithParamInterface<MagnetAfterClick>
{
};

TEST_P(Experiment2MagnetPlace, afterAClickWithTheMagnetInsideTheRing)
{
    const MagnetAfterClick c = GetParam();
    // The switch is set before the drag, because working it afterwards would send the magnet back
    // before the click under test.
    if (c.switchClosed)
        toggleSwitch();
    dragMagnetTo(270);
    ASSERT_EQ(form->Img_mag->Left(), 270);
    QWidget *target = form->element(c.clicked);
    // The switch picture has to be clicked at its own grab point, so it goes through the helper.
    if (target == form->Img_k)
        toggleSwitch();
    else
        click(target);
    EXPECT_EQ(form->Img_mag->Left(), c.magnetLeft);
    // The ring and leads must be at rest in all rows, even after Button1, where the magnet stays
    // at 270 inside the ring.
    EXPECT_EQ(ringOffset(), 0);
    EXPECT_EQ(leadsOffset(), 0);
}

INSTANTIATE_TEST_SUITE_P(Clicks, Experiment2MagnetPlace, testing::ValuesIn(MagnetAfterClicks),
    [](const testing::TestParamInfo<MagnetAfterClick> &info) { return info.param.name; });

TEST_F(Experiment2, reversingMidExperimentSendsTheMagnetBackAndSwingsTheOtherWay)
{
    toggleSwitch();
    dragMagnetTo(290);
    ASSERT_EQ(ringOffset(), 15);
    click(form->SpeedButton2);
    EXPECT_EQ(form->Img_mag->Left(), 350);
    EXPECT_EQ(ringOffset(), 0);
    dragMagnetTo(290);
    // Only the direction has changed, so the same place gives the opposite swing; swapping the
    // poles as well makes it positive again.
    EXPECT_EQ(ringOffset(), -15);
    click(form->SpeedButton3);
    EXPECT_EQ(form->Img_mag->Left(), 350);
    EXPECT_EQ(ringOffset(), 0);
    dragMagnetTo(290);
    EXPECT_EQ(ringOffset(), 15);
}

TEST_F(Experiment2, magnetStopsAtEitherLimit)
{
    toggleSwitch();
    const QPoint grab = Grab::Magnet;
    press(form->Img_mag, grab);
    // With the grab 100 px in, this asks for Left -80 and the magnet stops at 230, where 120 / 4
    // gives the full swing of 30. The later move to 1300 asks for 1200 and stops at 350, within
    // the same press.
    moveTo(page, {20, 528});
    EXPECT_EQ(form->Img_mag->Left(), 230);
    EXPECT_EQ(ringOffset(), 30);
    moveTo(page, {1300, 528});
    EXPECT_EQ(form->Img_mag->Left(), 350);
    EXPECT_EQ(ringOffset(), 0);
    release(page, {1300, 528});
    EXPECT_FALSE(state().Dragging);
}

TEST_F(Experiment2, movingOverTheMagnetWithoutAPressKeepsTheRingWhereItIs)
{
    toggleSwitch();
    dragMagnetTo(300);
    const int offset = ringOffset();
    // 50 px in gives 12.5, and the fraction is dropped.
    ASSERT_EQ(offset, 12);
    // A grab left over from the drag would show here: a pointer at 450 would put the magnet at
    // 350.
    for (int x : {450, 460, 500})
        moveTo(page, {x, 530});
    EXPECT_EQ(form->Img_mag->Left(), 300);
    EXPECT_EQ(ringOffset(), offset);
    EXPECT_EQ(leadsOffset(), offset);
}

TEST_F(Experiment2, leavesExperiment1Alone)
{
    // A copy is needed, since state() returns a reference to the live state, which would be
    // compared with itself.
    const ModuleState before = state();
    toggleSwitch();
    click(form->SpeedButton2);
    click(form->SpeedButton3);
    dragMagnetTo(260);
    toggleSwitch();
    EXPECT_EQ(state().Exp1Switch, before.Exp1Switch);
    EXPECT_EQ(state().Exp1Direction, before.Exp1Direction);
    EXPECT_EQ(state().MagnetShift, before.MagnetShift);
    EXPECT_EQ(state().MeterDeflection, before.MeterDeflection);
    EXPECT_EQ(state().SliderGrabX, before.SliderGrabX);
    EXPECT_EQ(form->Img_polz->Left(), 510);
    EXPECT_EQ(form->Img_magn->Top(), 274);
}

TEST_F(Experiment2, storesNeverShow)
{
    // The switch, direction and poles are all changed first, so that the stored pictures for both
    // settings have had a chance to be used.
    toggleSwitch();
    click(form->SpeedButton2);
    click(form->SpeedButton3);
    dragMagnetTo(230);
    for (const char *name : {"Img_ff1", "Img_ff2", "Img_mag1", "Img_mag2", "Img_kl0", "Img_kl1", "Img_npo", "Img_npr"})
        EXPECT_FALSE(form->element(name)->isVisible()) << name;
}

// One drag flag serves both draggable pictures: a press on either sets it and
// a release reported to either clears it.
TEST_F(Experiment2, sharedDragFlagFollowsPressesAndReleases)
{
    press(form->Img_mag, Grab::Magnet);
    EXPECT_TRUE(state().Dragging);
    release(page, {450, 528});
    EXPECT_FALSE(state().Dragging);

    // The slider lies on the other experiment's page, which has to be shown before it can be
    // pressed.
    click(form->Btn_exp1);
    press(form->Img_polz, Grab::Slider);
    EXPECT_TRUE(state().Dragging);
    release(form->GB2, {form->Img_polz->x() + 20, 368});
    EXPECT_FALSE(state().Dragging);
}

} // namespace
