// SPDX-License-Identifier: GPL-3.0-or-later
// Both drags end on the release of whichever button started them, wherever
// the pointer is then: afterwards the bare pointer moves nothing.
#include "tests/window/FormFixture.h"

namespace {

struct DragCase
{
    const char *name;
    const char *pageButton;
    const char *element;
    QPoint grab; // in the element's own pixels
    Qt::MouseButton button;
    QPoint releaseAt; // page point, away from the element
};

const DragCase Drags[] = {
    {"sliderLeftButton", "Btn_exp1", "Img_polz", Grab::Slider, Qt::LeftButton, {620, 600}},
    {"sliderRightButton", "Btn_exp1", "Img_polz", Grab::Slider, Qt::RightButton, {620, 600}},
    {"sliderMiddleButton", "Btn_exp1", "Img_polz", Grab::Slider, Qt::MiddleButton, {620, 600}},
    {"magnetLeftButton", "Button1", "Img_mag", Grab::Magnet, Qt::LeftButton, {450, 700}},
    {"magnetRightButton", "Button1", "Img_mag", Grab::Magnet, Qt::RightButton, {450, 700}},
    {"magnetMiddleButton", "Button1", "Img_mag", Grab::Magnet, Qt::MiddleButton, {450, 700}},
};

void PrintTo(const DragCase &c, std::ostream *out)
{
    *out << c.name;
}

class DragEnds : public FormFixture, public testing::WithParamInterface<DragCase>
{
};

TEST_P(DragEnds, onTheReleaseOfItsButtonAwayFromThePicture)
{
    const DragCase c = GetParam();
    click(form->element(c.pageButton));
    if (QLatin1String(c.element) == QLatin1String("Img_polz"))
        click(form->Img_vkl, Grab::Switch); // the circuit closed, so that a stray drag would also move the needle
    auto *element = form->element<PictureElement>(c.element);
    QWidget *page = element->parentWidget();
    const QPoint start = element->pos();
    press(element, c.grab, c.button);
    EXPECT_TRUE(state().Dragging);
    moveTo(page, c.releaseAt);
    release(page, c.releaseAt, c.button);
    EXPECT_FALSE(state().Dragging);
    const QPoint released = element->pos();
    if (c.button != Qt::LeftButton) {
        EXPECT_EQ(released, start) << "moves away from the picture reach it only while the left button holds it";
    }
    // The bare pointer crosses the picture from its grab point.
    for (int dx : {0, -15, 15, 30})
        moveTo(page, released + c.grab + QPoint(dx, 0));
    EXPECT_EQ(element->pos(), released) << "the picture follows a pointer that holds no button";
    EXPECT_FALSE(state().Dragging);
}

INSTANTIATE_TEST_SUITE_P(Pictures, DragEnds, testing::ValuesIn(Drags),
    [](const testing::TestParamInfo<DragCase> &info) { return info.param.name; });

} // namespace
