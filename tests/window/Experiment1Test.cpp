// SPDX-License-Identifier: GPL-3.0-or-later
// Experiment 1 driven with real clicks and drags on the offscreen window.
#include "tests/window/FormFixture.h"

#include "experiment1/rules/Rules.h"
#include "overlays/rules/Needle.h"
#include "tests/worked/WorkedValues.h"

#include <ostream>
#include <tuple>

namespace {

// Drives the first experiment through clicks and drags and checks where its pictures end up. The
// fixture opens the page and offers a slider drag, a guarded closing of the switch and a freshly
// drawn needle for comparison. Tests usually close the switch first, because with the circuit open
// the slider moves alone. In the numbers used here, each 10 pixels of slider travel from 510 shift
// the magnet, pointer and spring by 4 and turn the needle by 6 degrees. Parameterised tests then
// cover the worked values and the combinations of switch and direction.
class Experiment1 : public FormFixture
{
protected:
    // The base must run first, since the form used on the next line comes from it.
    void SetUp() override
    {
        FormFixture::SetUp();
        click(form->Btn_exp1);
        page = form->GB2;
    }

    // Drags the slider so that its Left ends at `left`, grabbing it 20 px in.
    void dragSliderTo(int left, Qt::MouseButton button = Qt::LeftButton)
    {
        // The press is given in the slider's own pixels but the moves in page pixels, so the grab
        // offset is added to both ends. From 510 to 600 the pointer runs from 530 to 620.
        const QPoint grab = Grab::Slider;
        press(form->Img_polz, grab, button);
        const int from = form->Img_polz->Left() + grab.x();
        const int to = left + grab.x();
        const int y = form->Img_polz->Top() + grab.y();
        moveTo(page, {from + 30, y}); // a first step, so that even a drag back to the start moves
        // Multiplying before dividing makes the fourth step land exactly on the target whatever
        // the rounding. For 710 the pointer visits 580, 630, 680 and 730.
        for (int step = 1; step <= 4; ++step)
            moveTo(page, {from + (to - from) * step / 4, y});
        release(page, {to, y}, button);
    }

    // A click toggles the switch, so the first assertion makes sure it is open. A failed assertion
    // leaves only this helper, and the calling test goes on.
    void closeSwitch()
    {
        ASSERT_EQ(state().Exp1Switch, 0);
        click(form->Img_vkl, Grab::Switch);
        ASSERT_EQ(state().Exp1Switch, 1);
    }

    // The ammeter overlay as a fresh drawing at that angle would leave it.
    static QImage needleAt(int degrees)
    {
        // Starts from a new canvas each time, so comparing whole images also fails when an earlier
        // needle was not wiped off the overlay.
        Canvas canvas(Needle::OverlayWidth, Needle::OverlayHeight);
        canvas.setPenColor(Needle::Ink);
        canvas.setBrushColor(Needle::Background);
        Needle::paint(canvas, Needle::tipFor(degrees));
        return canvas.image();
    }

    // Set in SetUp; the tests send their pointer moves to it in page coordinates.
    Page *page = nullptr;
};

// A current direction and a slider row of the worked values.
using WorkedRow = std::tuple<int, Worked::Slider>;

class Experiment1Worked : public Experiment1, public testing::WithParamInterface<WorkedRow>
{
};

// The direction is changed before the drag, so the positions come from dragging alone and not from
// a reversal at a shifted magnet.
TEST_P(Experiment1Worked, sliderDragMovesMagnetPointerSpringAndNeedle)
{
    const auto [direction, row] = GetParam();
    closeSwitch();
    if (direction == 2)
        click(form->SpeedButton1);
    dragSliderTo(row.left);
    // Direction 1 lowers the magnet and lengthens the spring, direction 2 does the opposite; the
    // needle's values are the same for both.
    const Exp1::Positions at = direction == 1 ? row.down : row.up;
    EXPECT_EQ(form->Img_polz->Left(), row.left);
    EXPECT_EQ(state().MagnetShift, row.shift);
    EXPECT_EQ(state().MeterDeflection, row.deflection);
    EXPECT_EQ(form->Img_str->tip(), row.tip);
    EXPECT_EQ(form->Img_magn->Top(), at.magnetTop);
    EXPECT_EQ(form->Img_podv->Top(), at.pointerTop);
    EXPECT_EQ(form->Img_pruz->height(), at.springHeight);
    // The spring's top stays fixed, so a change of height moves only its lower end.
    EXPECT_EQ(form->Img_pruz->y(), 36);
    // The needle on the overlay ends next to its tip.
    EXPECT_EQ(form->Img_str->canvas().image(), needleAt(60 - row.deflection));
}

// Runs every slider row in both directions, under names such as direction1_slider600.
INSTANTIATE_TEST_SUITE_P(WorkedValues, Experiment1Worked,
    testing::Combine(testing::Values(1, 2), testing::ValuesIn(Worked::SliderRows)),
    [](const testing::TestParamInfo<WorkedRow> &info) {
        return "direction" + std::to_string(std::get<0>(info.param)) + "_slider"
            + std::to_string(std::get<1>(info.param).left);
    });

TEST_F(Experiment1, sliderStopsAtEitherEndAndFollowsAgainFromTheGrabPoint)
{
    closeSwitch();
    const QPoint grab = Grab::Slider;
    const int y = form->Img_polz->Top() + grab.y();
    press(form->Img_polz, grab);
    // The pointer asks for 1000 - 20 = 980, and the slider stops at 710.
    moveTo(page, {1000, y});
    EXPECT_EQ(form->Img_polz->Left(), 710);
    moveTo(page, {1200, y});
    EXPECT_EQ(form->Img_polz->Left(), 710);
    // The place follows from the pointer less the grab offset, 650 - 20 = 630. Adding up pointer
    // movements would count the 550 pixels back from 1200 and end at the left stop.
    moveTo(page, {650, y});
    EXPECT_EQ(form->Img_polz->Left(), 630);
    moveTo(page, {30, y});
    EXPECT_EQ(form->Img_polz->Left(), 510);
    EXPECT_EQ(state().MeterDeflection, 0);
    moveTo(page, {620, y});
    EXPECT_EQ(form->Img_polz->Left(), 600);
    EXPECT_EQ(form->Img_magn->Top(), 310);
    release(page, {620, y});
    EXPECT_FALSE(state().Dragging);
}

// With the circuit open only the slider reacts. Closing the switch then returns it to 510, so the
// current starts from the resting position.
TEST_F(Experiment1, openCircuitMovesTheSliderAloneAndClosingPutsItBack)
{
    dragSliderTo(650);
    EXPECT_EQ(form->Img_polz->Left(), 650);
    EXPECT_EQ(form->Img_magn->Top(), 274);
    EXPECT_EQ(state().MeterDeflection, 0);
    EXPECT_EQ(form->Img_str->canvas().image(), needleAt(60));
    closeSwitch();
    EXPECT_EQ(form->Img_polz->Left(), 510);
    EXPECT_EQ(form->Img_magn->Top(), 274);
    EXPECT_EQ(form->Img_podv->Top(), 193);
    EXPECT_EQ(form->Img_pruz->height(), 170);
}

TEST_F(Experiment1, openingFromAnyPositionPutsEverythingAtRest)
{
    closeSwitch();
    click(form->SpeedButton1);
    dragSliderTo(680);
    // 170 pixels of travel shift the magnet by 68, upwards in direction 2.
    ASSERT_EQ(form->Img_magn->Top(), 274 - 68);
    click(form->Img_vkl, Grab::Switch);
    EXPECT_EQ(state().Exp1Switch, 0);
    EXPECT_EQ(form->Img_polz->Left(), 510);
    EXPECT_EQ(form->Img_magn->Top(), 274);
    EXPECT_EQ(form->Img_podv->Top(), 193);
    EXPECT_EQ(form->Img_pruz->height(), 170);
    EXPECT_EQ(state().MagnetShift, 0);
    EXPECT_EQ(form->Img_str->tip(), QPoint(4, 40));
    EXPECT_EQ(form->Img_vkl->picture().image, form->Img_kl0->picture().image);
}

// The shift of 36 at 600 changes its sign: the magnet goes from 274 + 36 to 274 - 36, and the
// second click brings it back. Slider and needle don't depend on the direction.
TEST_F(Experiment1, reversingAt600SwapsTheMagnetsSideAndLeavesTheNeedle)
{
    closeSwitch();
    dragSliderTo(600);
    const QPoint tip = form->Img_str->tip();
    click(form->SpeedButton1);
    EXPECT_EQ(form->Img_magn->Top(), 238);
    EXPECT_EQ(form->Img_podv->Top(), 157);
    EXPECT_EQ(form->Img_pruz->height(), 134);
    EXPECT_EQ(form->Img_str->tip(), tip);
    EXPECT_EQ(form->Img_polz->Left(), 600);
    click(form->SpeedButton1);
    EXPECT_EQ(form->Img_magn->Top(), 310);
    EXPECT_EQ(form->Img_podv->Top(), 229);
    EXPECT_EQ(form->Img_pruz->height(), 206);
}

// Opening and closing has reset the shift to 0, and a zero shift looks the same in either
// direction.
TEST_F(Experiment1, reversingRightAfterClosingMovesNothing)
{
    closeSwitch();
    dragSliderTo(710);
    click(form->Img_vkl, Grab::Switch); // open
    closeSwitch();
    click(form->SpeedButton1);
    EXPECT_EQ(form->Img_magn->Top(), 274);
    EXPECT_EQ(form->Img_podv->Top(), 193);
    EXPECT_EQ(form->Img_pruz->height(), 170);
}

TEST_F(Experiment1, reversingWithTheCircuitOpenSwapsOnlyArrowAndWiring)
{
    click(form->SpeedButton1);
    EXPECT_EQ(state().Exp1Direction, 2);
    EXPECT_EQ(form->Img_nt->picture().image, form->Img_npr->picture().image);
    EXPECT_EQ(form->Img_fon->picture().image, form->Img_f2->picture().image);
    EXPECT_EQ(form->Img_magn->Top(), 274);
    closeSwitch();
    dragSliderTo(710);
    // The direction chosen while the circuit was open takes effect now: 274 - 80 = 194.
    EXPECT_EQ(form->Img_magn->Top(), 194);
    click(form->SpeedButton1);
    EXPECT_EQ(form->Img_nt->picture().image, form->Img_npo->picture().image);
    EXPECT_EQ(form->Img_fon->picture().image, form->Img_f1->picture().image);
}

// The pointer stays over the slider, which spans 510 to 553, so a missing press is the only reason
// for it not to move.
TEST_F(Experiment1, movesWithoutAPressMoveNothing)
{
    closeSwitch();
    const int y = form->Img_polz->Top() + 40;
    for (int x : {520, 540, 530})
        moveTo(page, {x, y});
    EXPECT_EQ(form->Img_polz->Left(), 510);
    EXPECT_FALSE(state().Dragging);
}

TEST_F(Experiment1, secondaryButtonAlsoDragsAndAnyReleaseEndsTheDrag)
{
    closeSwitch();
    dragSliderTo(540, Qt::RightButton);
    EXPECT_EQ(form->Img_polz->Left(), 540);
    // 30 pixels of travel give 18 degrees, the same as with the left button.
    EXPECT_EQ(state().MeterDeflection, 18);
    EXPECT_FALSE(state().Dragging);
}

TEST_F(Experiment1, keepsItsStateAcrossPageChanges)
{
    closeSwitch();
    click(form->SpeedButton1);
    dragSliderTo(600);
    // Visits four other pages, the second experiment among them, before coming back.
    for (QPushButton *button : {form->Btn_tit, form->Btn_teor, form->Btn_vopr, form->Button1, form->Btn_exp1})
        click(button);
    EXPECT_EQ(state().Exp1Switch, 1);
    EXPECT_EQ(state().Exp1Direction, 2);
    EXPECT_EQ(form->Img_polz->Left(), 600);
    EXPECT_EQ(form->Img_magn->Top(), 238);
    // At 600 the deflection is 54 degrees, which leaves 60 - 54 = 6.
    EXPECT_EQ(form->Img_str->canvas().image(), needleAt(6));
}

// The places are taken before any click. The stores have other widget sizes than the pictures
// shown, so only the image may be copied from them, not their geometry or hidden state.
TEST_F(Experiment1, pictureCopiesKeepPlaceSizeAndTransparency)
{
    const QRect switchPlace = form->Img_vkl->geometry();
    const QRect arrowPlace = form->Img_nt->geometry();
    const QRect wiringPlace = form->Img_fon->geometry();
    closeSwitch();
    click(form->SpeedButton1);
    EXPECT_EQ(form->Img_vkl->picture().image, form->Img_kl1->picture().image);
    EXPECT_EQ(form->Img_vkl->geometry(), switchPlace);
    EXPECT_EQ(form->Img_nt->geometry(), arrowPlace);
    EXPECT_EQ(form->Img_fon->geometry(), wiringPlace);
    EXPECT_TRUE(form->Img_vkl->isTransparent());
    EXPECT_TRUE(form->Img_fon->isTransparent());
    EXPECT_TRUE(form->Img_vkl->isVisible());
    EXPECT_FALSE(form->Img_kl1->isVisible());
}

// Switch is 0 for open and 1 for closed; direction is 1 or 2, as in the form's state.
struct StateRow
{
    int exp1Switch;
    int direction;
};

void PrintTo(const StateRow &row, std::ostream *out)
{
    *out << "switch " << row.exp1Switch << ", direction " << row.direction;
}

class Experiment1States : public Experiment1, public testing::WithParamInterface<StateRow>
{
};

// Each combination of switch and direction shows its own switch, arrow and
// wiring pictures, and the magnet where the state table puts it.
TEST_P(Experiment1States, picturesAndPositionsFollowTheStateTable)
{
    const StateRow row = GetParam();
    if (row.exp1Switch == 1)
        closeSwitch();
    if (row.direction == 2)
        click(form->SpeedButton1);
    // The drag is made with the circuit open as well, to show that it then shifts nothing but the
    // slider.
    dragSliderTo(660);
    EXPECT_EQ(form->Img_vkl->picture().image, (row.exp1Switch ? form->Img_kl1 : form->Img_kl0)->picture().image);
    EXPECT_EQ(form->Img_nt->picture().image, (row.direction == 1 ? form->Img_npo : form->Img_npr)->picture().image);
    EXPECT_EQ(form->Img_fon->picture().image, (row.direction == 1 ? form->Img_f1 : form->Img_f2)->picture().image);
    // 150 pixels of travel from 510 give a shift of 60, and a deflection of 90, hence the needle
    // at 60 - 90 = -30 below.
    const int shift = row.exp1Switch ? 60 : 0;
    const int sign = row.direction == 1 ? 1 : -1;
    EXPECT_EQ(form->Img_magn->Top(), 274 + sign * shift);
    EXPECT_EQ(form->Img_podv->Top(), 193 + sign * shift);
    EXPECT_EQ(form->Img_pruz->height(), 170 + sign * shift);
    EXPECT_EQ(form->Img_str->canvas().image(), needleAt(row.exp1Switch ? 60 - 90 : 60));
}

INSTANTIATE_TEST_SUITE_P(StateTable, Experiment1States,
    testing::Values(StateRow {0, 1}, StateRow {0, 2}, StateRow {1, 1}, StateRow {1, 2}),
    [](const testing::TestParamInfo<StateRow> &info) {
        return std::string(info.param.exp1Switch ? "closed" : "open") + "_direction"
            + std::to_string(info.param.direction);
    });

} // namespace
