// SPDX-License-Identifier: GPL-3.0-or-later
// What the pupil sees, read from grabs of the real window: needles over their
// dials, the slider without its red ground, the ring joined to its leads and
// the magnet passing through it, the reading pages unmoved by any input.
#include "tests/window/FormFixture.h"

#include "overlays/rules/Leads.h"
#include "overlays/rules/Needle.h"

namespace {

class Painted : public FormFixture
{
protected:
    // The page as it is painted now, in page coordinates.
    QImage grabPage(Page *page) { return form->grab(page->geometry()).toImage().convertToFormat(QImage::Format_RGB32); }

    // The colour at a point of an element's picture as the element shows it,
    // or nullopt where the picture is see-through.
    static std::optional<QRgb> shownPixel(const PictureElement *element, QPoint local)
    {
        const QImage shown = element->picture().shown(element->isTransparent());
        if (!shown.rect().contains(local))
            return std::nullopt;
        const QRgb pixel = shown.pixel(local);
        if (qAlpha(pixel) == 0)
            return std::nullopt;
        return pixel | 0xff000000u;
    }
};

constexpr QRgb SliderGround = qRgb(237, 28, 36);

TEST_F(Painted, ammeterNeedleShowsOverTheDialWithItsFootUnderTheCoverPlate)
{
    click(form->Btn_exp1);
    for (int slider : {510, 600, 710}) {
        if (slider != 510) {
            if (state().Exp1Switch == 0)
                click(form->Img_vkl, Grab::Switch);
            dragTo(form->Img_polz, Grab::Slider, slider);
        }
        const QImage page = grabPage(form->GB2);
        const Canvas &needle = form->Img_str->canvas();
        const QRect plate = form->element("Img_kr")->geometry();
        int seen = 0, hidden = 0;
        for (int y = 0; y < needle.height(); ++y)
            for (int x = 0; x < needle.width(); ++x) {
                if (needle.pixel(x, y) != Needle::Ink)
                    continue;
                const QPoint at(397 + x, 65 + y);
                if (plate.contains(at)) {
                    const auto cover = shownPixel(form->element<PictureElement>("Img_kr"), at - plate.topLeft());
                    ASSERT_TRUE(cover.has_value());
                    EXPECT_EQ(page.pixel(at) | 0xff000000u, *cover) << "needle foot shows through at " << x << "," << y;
                    ++hidden;
                } else {
                    EXPECT_EQ(page.pixel(at) | 0xff000000u, Needle::Ink) << "needle hidden at " << x << "," << y;
                    ++seen;
                }
            }
        EXPECT_GT(seen, 30) << slider;
        EXPECT_GT(hidden, 3) << slider;
        // No blue of the overlay shows anywhere.
        for (int y = 65; y < 65 + 79; ++y)
            for (int x = 397; x < 397 + 143; ++x)
                ASSERT_NE(page.pixel(x, y) | 0xff000000u, Needle::Background) << x << "," << y;
    }
}

TEST_F(Painted, sliderNeverShowsItsRedGround)
{
    click(form->Btn_exp1);
    click(form->Img_vkl, Grab::Switch);
    for (int step = 0; step <= 8; ++step) {
        if (step > 0)
            dragTo(form->Img_polz, Grab::Slider, form->Img_polz->Left() + 25);
        const QImage page = grabPage(form->GB2);
        const QRect slider = form->Img_polz->geometry();
        for (int y = slider.top(); y <= slider.bottom(); ++y)
            for (int x = slider.left(); x <= slider.right(); ++x)
                ASSERT_NE(page.pixel(x, y) | 0xff000000u, SliderGround) << "slider at " << slider.left();
    }
    EXPECT_EQ(form->Img_polz->Left(), 710);
}

// The spring is its 172-row picture stretched to 250 rows and squeezed to
// 90: smoothly, so that no stretch leaves stair steps of repeated rows and no
// squeeze drops the turns' shading.
TEST_F(Painted, springStretchesAndSqueezesSmoothly)
{
    click(form->Btn_exp1);
    click(form->Img_vkl, Grab::Switch);
    dragTo(form->Img_polz, Grab::Slider, form->Img_polz->Left() + 200);
    for (int height : {250, 90}) {
        if (height == 90)
            click(form->SpeedButton1);
        ASSERT_EQ(form->Img_pruz->height(), height);
        const QImage page = grabPage(form->GB2);
        const QRect spring = form->Img_pruz->geometry();
        auto row = [&](int y) {
            std::vector<QRgb> pixels;
            for (int x = spring.left(); x <= spring.right(); ++x)
                pixels.push_back(page.pixel(x, y));
            return pixels;
        };
        // between the straight ends of the wire, which repeat their rows by right
        int repeated = 0, rows = 0;
        for (int y = spring.top() + height / 10; y < spring.bottom() - height / 10; ++y, ++rows)
            repeated += row(y) == row(y - 1);
        EXPECT_LE(repeated * 50, rows) << repeated << " of " << rows << " rows repeat the row above, " << height
                                       << " high";
        // down the middle of the spring: the turns, each a dark wire with a light side
        int turns = 0, lightTurns = 0;
        bool inWire = false, lit = false;
        for (int y = spring.top(); y <= spring.bottom(); ++y) {
            const QRgb p = page.pixel(spring.center().x(), y);
            const int sum = qRed(p) + qGreen(p) + qBlue(p);
            if (sum < 600 && !inWire) {
                inWire = true;
                lit = false;
                ++turns;
            } else if (sum >= 700 && inWire) {
                inWire = false;
                lightTurns += lit;
            }
            lit = lit || (inWire && sum > 450);
        }
        EXPECT_GE(lightTurns, 8) << "of " << turns << " turns, " << height << " high";
    }
}

TEST_F(Painted, copiedSwitchPictureStaysSeeThroughWhereItsGroundIs)
{
    click(form->Btn_exp1);
    click(form->Img_vkl, Grab::Switch);
    const QImage page = grabPage(form->GB2);
    const QRect place = form->Img_vkl->geometry();
    int seeThrough = 0;
    for (int y = 0; y < place.height(); ++y)
        for (int x = 0; x < place.width(); ++x) {
            const auto own = shownPixel(form->Img_vkl, {x, y});
            if (own)
                EXPECT_EQ(page.pixel(place.topLeft() + QPoint(x, y)) | 0xff000000u, *own);
            else
                seeThrough += 1;
        }
    EXPECT_GT(seeThrough, 1000) << "the closed switch must keep its transparent ground";
}

class PaintedRing : public Painted, public testing::WithParamInterface<int>
{
};

// At every offset the ten leads run down into the ten coloured stubs at the
// top of the ring's front half: same colours, same columns, no gap.
TEST_P(PaintedRing, leadsJoinTheRingStubs)
{
    const int offset = GetParam();
    click(form->Button1);
    if (offset < 0)
        click(form->SpeedButton3); // the other pole swings the ring the other way
    click(form->Img_k, Grab::Switch);
    dragTo(form->Img_mag, Grab::Magnet, form->Img_mag->Left() - 4 * std::abs(offset));
    ASSERT_EQ(form->Img_r1->Left(), 246 + offset);
    const QImage page = grabPage(form->GB3);
    for (int y = 462; y <= 473; ++y) {
        for (size_t i = 0; i < Leads::Lines.size(); ++i) {
            const int column = 295 + offset + static_cast<int>(i);
            bool found = false;
            for (int dx = -1; dx <= 1 && !found; ++dx)
                found = (page.pixel(column + dx, y) | 0xff000000u) == (Leads::Lines[i].color | 0xff000000u);
            EXPECT_TRUE(found) << "line " << i + 1 << " at page row " << y << ", offset " << offset;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Offsets, PaintedRing, testing::Values(0, 1, 7, 15, 29, 30, -1, -7, -15, -29, -30),
    [](const testing::TestParamInfo<int> &info) {
        const int offset = info.param;
        return offset == 0 ? std::string("atRest") : (offset > 0 ? "right" : "left") + std::to_string(std::abs(offset));
    });

TEST_F(Painted, magnetPassesBehindTheFrontHalfAndInFrontOfTheBackHalf)
{
    click(form->Button1);
    for (bool closed : {false, true}) {
        if (closed) {
            click(form->Img_k, Grab::Switch); // the magnet goes back to 350
        }
        dragTo(form->Img_mag, Grab::Magnet, 230);
        ASSERT_EQ(form->Img_mag->Left(), 230);
        const QImage page = grabPage(form->GB3);
        int front = 0, back = 0;
        for (const PictureElement *half : {form->Img_r1, form->Img_r2}) {
            const QRect overlap = half->geometry().intersected(form->Img_mag->geometry());
            for (int y = overlap.top(); y <= overlap.bottom(); ++y)
                for (int x = overlap.left(); x <= overlap.right(); ++x) {
                    const auto ring = shownPixel(half, QPoint(x, y) - half->pos());
                    const auto magnet = shownPixel(form->Img_mag, QPoint(x, y) - form->Img_mag->pos());
                    if (!ring || !magnet)
                        continue;
                    const QRgb seen = page.pixel(x, y) | 0xff000000u;
                    if (half == form->Img_r1) {
                        EXPECT_EQ(seen, *ring);
                        ++front;
                    } else {
                        EXPECT_EQ(seen, *magnet);
                        ++back;
                    }
                }
        }
        EXPECT_GT(front, 20) << "the front half must cross the magnet";
        EXPECT_GT(back, 20) << "the magnet must cross the back half";
    }
}

// The reading pages: the illustration is opaque, the lettering lets the page
// show, and no click, drag or key changes what they show.
TEST_F(Painted, titlePicturesShowOpaqueAndSeeThroughAsDrawn)
{
    const QImage page = grabPage(form->GB0);
    auto *image1 = form->element<PictureElement>("Image1");
    auto *image2 = form->element<PictureElement>("Image2");
    EXPECT_EQ(image1->size(), QSize(276, 176));
    EXPECT_EQ(image2->size(), QSize(569, 27));
    EXPECT_EQ(image1->picture().transparentIndex, -1);
    ASSERT_GE(image2->picture().transparentIndex, 0);
    // Every pixel of the illustration is its own, none is the page's white.
    for (int y = 0; y < 176; y += 5)
        for (int x = 0; x < 276; x += 5)
            ASSERT_EQ(page.pixel(24 + x, 40 + y) | 0xff000000u, *shownPixel(image1, {x, y}));
    // The lettering's see-through pixels show the white page.
    int white = 0;
    for (int y = 0; y < 27; ++y)
        for (int x = 0; x < 569; ++x)
            if (!shownPixel(image2, {x, y})) {
                ASSERT_EQ(page.pixel(312 + x, 64 + y) | 0xff000000u, qRgb(255, 255, 255));
                ++white;
            }
    EXPECT_GT(white, 5000);
    // One white pixel between the illustration and its frame on every side.
    EXPECT_EQ(page.pixel(23, 100) | 0xff000000u, qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(22, 100) | 0xff000000u, qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(150, 39) | 0xff000000u, qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(150, 38) | 0xff000000u, qRgb(0, 0, 0));
}

TEST_F(Painted, readingPagesIgnoreEveryInputAndComeBackUnchanged)
{
    const QList<std::pair<QPushButton *, Page *>> readingPages {
        {form->Btn_tit, form->GB0}, {form->Btn_teor, form->GB1}, {form->Btn_vopr, form->GB4}};
    for (const auto &[button, page] : readingPages) {
        click(button);
        const QImage before = grabPage(page);
        const ModuleState stateBefore = state();
        for (int y = 20; y < 740; y += 60)
            for (int x = 20; x < 1370; x += 90) {
                click(page, {x, y});
                press(page, {x, y}, Qt::RightButton);
                moveTo(page, {x + 40, y + 30});
                release(page, {x + 40, y + 30}, Qt::RightButton);
            }
        for (Qt::Key k : {Qt::Key_A, Qt::Key_Left, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Home})
            QTest::keyClick(page, k);
        // keyboard focus may have moved, the page must not have
        click(form->Btn_exp1);
        click(button);
        EXPECT_EQ(grabPage(page), before) << page->objectName().toStdString();
        EXPECT_EQ(state().Exp1Switch, stateBefore.Exp1Switch);
        EXPECT_EQ(pagesShown(), 1);
    }
}

} // namespace
