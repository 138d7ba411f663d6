// SPDX-License-Identifier: GPL-3.0-or-later
// The window shown scaled down, as on a screen too small for it: clicks,
// drags and keys reach it in its own pixels and work exactly as unscaled.
#include "app/ScaledWindow.h"
#include "app/Unit1.h"
#include "notebook/Notebook.h"
#include "overlays/NeedleOverlay.h"
#include "tests/pupil/Pupil.h"
#include "tests/window/RecordingDisplay.h"
#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"
#include "toolkit/rules/Shrink.h"

#include <QAccessible>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

constexpr double Half = 0.5;
// The commonest school laptop's screen, 1366 x 768, and a 1280 wide one.
constexpr double Laptop = 1366.0 / 1600;
constexpr double Smaller = 0.8;

std::unique_ptr<RecordingDisplay> laptopDisplay()
{
    return std::make_unique<RecordingDisplay>(QSize(1366, 768), std::make_shared<RecordingDisplay::Log>());
}

// One form, shown either as it is (scale 1) or through a ScaledWindow; every
// event goes to the window that is shown, at the point where the element
// appears there.
struct ShownForm
{
    explicit ShownForm(bool scaled)
        : ShownForm(scaled ? Half : 1.0)
    { }
    explicit ShownForm(double scale)
        : form(std::make_unique<TmainForm>(laptopDisplay()))
        , scale(scale)
    {
        QWidget *shown = form.get();
        if (scale < 1.0) {
            host = std::make_unique<ScaledWindow>(form.get(), scale);
            shown = host.get();
        }
        shown->show();
        shown->activateWindow();
        window = shown->windowHandle();
    }

    QPoint shownAt(QPoint formPoint) const
    {
        return QPoint(int(std::lround(formPoint.x() * scale)), int(std::lround(formPoint.y() * scale)));
    }
    QPoint at(const QWidget *element, QPoint local) const { return shownAt(element->mapTo(form.get(), local)); }
    void click(const QWidget *element, QPoint local)
    {
        QTest::mouseClick(window, Qt::LeftButton, {}, at(element, local));
    }

    // The slider of experiment 1 pulled from its start to Left 650.
    void dragSlider() { drag(form->Img_polz, Grab::Slider, 650, 4); }

    // The picture held at grab and pulled to left in the given number of
    // moves (the first one 2 px further, past the drag's start), then let go.
    // paint: the window paints after each move, as the event loop would.
    void drag(PictureElement *picture, QPoint grab, int left, int moves, bool paint = false)
    {
        QTest::mousePress(window, Qt::LeftButton, {}, at(picture, grab));
        const QPoint start = picture->mapTo(form.get(), grab);
        const int from = picture->Left();
        for (int step = 1; step <= moves; ++step) {
            QTest::mouseMove(window, shownAt(start + QPoint((left - from) * step / moves + (step == 1 ? 2 : 0), 0)));
            if (paint)
                QApplication::processEvents();
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, shownAt(start + QPoint(left - from, 0)));
        if (paint)
            QApplication::processEvents();
    }

    std::unique_ptr<TmainForm> form;
    double scale;
    std::unique_ptr<ScaledWindow> host;
    QWindow *window = nullptr;
};

TEST(ScaledWindow, showsTheWholeWindowAtTheScale)
{
    ShownForm shown(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.window));
    EXPECT_EQ(shown.host->size(), QSize(800, 400));
    EXPECT_EQ(shown.form->size(), QSize(1600, 800)) << "the window keeps its own size";
}

// At each scale the window is shown at: at half size, on the laptop's screen
// and on a smaller one. No entries an earlier test typed are offered back.
class AtScale : public testing::TestWithParam<double>
{
protected:
    void SetUp() override { QDir(Notebook::keptFolder()).removeRecursively(); }
};

INSTANTIATE_TEST_SUITE_P(
    ScaledWindow, AtScale, testing::Values(Half, Laptop, Smaller), [](const testing::TestParamInfo<double> &scale) {
        return scale.param == Half ? "half" : scale.param == Laptop ? "laptop" : "smaller";
    });

// Clicks and drags land on the elements they are aimed at: the page button,
// the switch and the dragged picture, which takes the same place (to a pixel
// of the window's own, the screen's being coarser) and gives the same
// numbers as unscaled.
TEST_P(AtScale, experimentOneGivesTheSameNumbersScaledAsUnscaled)
{
    ShownForm scaled(GetParam());
    ShownForm plain(1.0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(scaled.window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plain.window));
    scaled.click(scaled.form->Btn_exp1, {80, 12});
    scaled.click(scaled.form->Img_vkl, Grab::Switch);
    scaled.dragSlider();
    plain.click(plain.form->Btn_exp1, {80, 12});
    plain.click(plain.form->Img_vkl, Grab::Switch);
    plain.drag(plain.form->Img_polz, Grab::Slider, scaled.form->Img_polz->Left(), 4);

    const ModuleState &a = plain.form->moduleState();
    const ModuleState &b = scaled.form->moduleState();
    EXPECT_EQ(scaled.form->GB2->width(), 1380) << "\"задание 1\" opened its page";
    EXPECT_EQ(b.Exp1Switch, 1) << "the switch took the click";
    EXPECT_LE(std::abs(scaled.form->Img_polz->Left() - 650), 1) << "the slider followed the pointer";
    EXPECT_EQ(scaled.form->Img_polz->Left(), plain.form->Img_polz->Left());
    EXPECT_EQ(b.MagnetShift, a.MagnetShift);
    EXPECT_EQ(b.MeterDeflection, a.MeterDeflection);
    EXPECT_EQ(b.Dragging, a.Dragging);
    EXPECT_EQ(scaled.form->Img_str->tip(), plain.form->Img_str->tip());
}

TEST_P(AtScale, experimentTwoGivesTheSameNumbersScaledAsUnscaled)
{
    ShownForm scaled(GetParam());
    ShownForm plain(1.0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(scaled.window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plain.window));
    const QPoint grab = Grab::Magnet;
    scaled.click(scaled.form->Button1, {80, 12});
    scaled.click(scaled.form->Img_k, Grab::Switch);
    scaled.drag(scaled.form->Img_mag, grab, 250, 5);
    plain.click(plain.form->Button1, {80, 12});
    plain.click(plain.form->Img_k, Grab::Switch);
    plain.drag(plain.form->Img_mag, grab, scaled.form->Img_mag->Left(), 5);

    const ModuleState &a = plain.form->moduleState();
    const ModuleState &b = scaled.form->moduleState();
    EXPECT_GT(scaled.form->GB3->width(), 0) << "the page of experiment 2 opened";
    EXPECT_EQ(b.Exp2Switch, 1) << "the switch took the click";
    EXPECT_LE(std::abs(scaled.form->Img_mag->Left() - 250), 1) << "the magnet followed the pointer";
    EXPECT_EQ(scaled.form->Img_mag->Left(), plain.form->Img_mag->Left());
    EXPECT_EQ(scaled.form->Img_r1->Left(), plain.form->Img_r1->Left());
    EXPECT_EQ(b.CoilSwing, a.CoilSwing);
    EXPECT_EQ(b.Dragging, a.Dragging);
}

// The window on the screen, once what is due has been painted, is the window
// rendered afresh and shrunk whole; else where they differ.
testing::AssertionResult freshOnTheScreen(const ShownForm &shown)
{
    QApplication::processEvents();
    const QImage screen
        = shown.host->screen()->grabWindow(shown.host->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage render = shown.form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Shrink shrink(render.size(), shown.scale);
    QImage fresh(shrink.size(), QImage::Format_RGB32);
    shrink.shrink(render, fresh.rect(), fresh);
    if (screen.size() != fresh.size())
        return testing::AssertionFailure() << "the screen shows " << screen.width() << "x" << screen.height();
    QRect stale;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (screen.pixel(x, y) != fresh.pixel(x, y))
                stale |= QRect(x, y, 1, 1);
    if (stale.isNull())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixels differ within " << stale.x() << "," << stale.y() << " "
                                       << stale.width() << "x" << stale.height();
}

// After any drags, painted step by step as the pupil makes them, the window
// on the screen is exactly the window rendered afresh and shrunk whole: no
// pixel left from an earlier step, no seam where a changed part meets the rest.
TEST_P(AtScale, framesAfterDragsAreTheWholeWindowShrunkAfresh)
{
    ShownForm shown(GetParam());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.window));
    TmainForm &form = *shown.form;
    struct Drag
    {
        PictureElement *TmainForm::*picture;
        QPoint grab;
        int left;
        int moves;
    };
    const Drag slider[] = {{&TmainForm::Img_polz, Grab::Slider, 710, 40}, {&TmainForm::Img_polz, Grab::Slider, 523, 13},
        {&TmainForm::Img_polz, Grab::Slider, 611, 29}};
    const Drag magnet[] = {{&TmainForm::Img_mag, Grab::Magnet, 350, 30}, {&TmainForm::Img_mag, Grab::Magnet, 231, 17},
        {&TmainForm::Img_mag, Grab::Magnet, 297, 11}};

    shown.click(form.Btn_exp1, {80, 12});
    EXPECT_TRUE(freshOnTheScreen(shown)) << "experiment 1 opened";
    shown.click(form.Img_vkl, Grab::Switch);
    for (const Drag &drag : slider) {
        shown.drag(form.*drag.picture, drag.grab, drag.left, drag.moves, true);
        EXPECT_TRUE(freshOnTheScreen(shown)) << "the slider dragged";
    }
    shown.click(form.Button1, {80, 12});
    shown.click(form.Img_k, Grab::Switch);
    for (const Drag &drag : magnet) {
        shown.drag(form.*drag.picture, drag.grab, drag.left, drag.moves, true);
        EXPECT_TRUE(freshOnTheScreen(shown)) << "the magnet dragged";
    }
}

// What the pupil types into the report shows as he types it, also where an
// entry fills its own background and where it scrolls its lines.
TEST_P(AtScale, typedLinesShowAsTheyAreTyped)
{
    ShownForm shown(GetParam());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.window));
    Pupil pupil(shown.host.get());
    shown.click(shown.form->Btn_otch, {60, 12});
    EXPECT_TRUE(freshOnTheScreen(shown)) << "the report opened";
    QWidget *conclusion = shown.form->element("Mem_vyvod");
    shown.click(conclusion, {40, 20});
    pupil.type(QStringLiteral("Сила"));
    EXPECT_TRUE(freshOnTheScreen(shown)) << "a word typed";
    for (const char *line : {"\nрастёт", "\nс током,", "\nа с обратным", "\nтоком меняет", "\nзнак"}) {
        pupil.type(QString::fromUtf8(line));
        QApplication::processEvents();
    }
    EXPECT_TRUE(freshOnTheScreen(shown)) << "more lines typed than the entry holds";
    pupil.key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(freshOnTheScreen(shown)) << "back to the first line";
}

TEST(ScaledWindow, paintsTheWindowShrunkSmoothly)
{
    ShownForm scaled(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(scaled.window));
    QApplication::processEvents();
    const QImage shown = scaled.host->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = scaled.form->grab()
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32)
                                .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    long long difference = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb s = shown.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            difference += std::abs(qRed(s) - qRed(e)) + std::abs(qGreen(s) - qGreen(e)) + std::abs(qBlue(s) - qBlue(e));
        }
    }
    const double perPixel = double(difference) / (shown.width() * shown.height());
    // Smooth scaling comes out near 1.4 here, nearest-pixel scaling near 2.8.
    EXPECT_LT(perPixel, 2.0) << "mean colour difference per pixel against the window shrunk smoothly";
}

TEST(ScaledWindow, escapeAndTheCloseBoxCloseBoth)
{
    {
        ShownForm scaled(true);
        ASSERT_TRUE(QTest::qWaitForWindowActive(scaled.window));
        QTest::keyClick(scaled.window, Qt::Key_Escape);
        EXPECT_FALSE(scaled.form->isVisible());
        EXPECT_FALSE(scaled.host->isVisible());
    }
    {
        ShownForm scaled(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(scaled.window));
        scaled.host->close();
        EXPECT_FALSE(scaled.form->isVisible());
        EXPECT_FALSE(scaled.host->isVisible());
    }
}

// What a screen reader is told of where the window, its buttons, a page and
// its elements are: in the scaled window, each as it appears on the screen,
// its place and its size scaled.
TEST_P(AtScale, tellsAScreenReaderWhereElementsAppear)
{
    const double scale = GetParam();
    ShownForm shown(scale);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.window));
    TmainForm &form = *shown.form;
    shown.click(form.Btn_exp1, QPoint(80, 12));
    const QWidget *told[] = {&form, form.Btn_tit, form.Btn_teor, form.Btn_exp1, form.Button1, form.Btn_vopr,
        form.Btn_close, form.GB2, form.Img_magn, form.Img_polz};
    for (const QWidget *widget : told) {
        const std::string name = widget == &form ? "the window" : widget->objectName().toStdString();
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget));
        ASSERT_TRUE(accessible) << name;
        const QPoint topLeft = shown.window->mapToGlobal(shown.at(widget, QPoint(0, 0)));
        const QRect expected(
            topLeft, QSize(int(std::lround(widget->width() * scale)), int(std::lround(widget->height() * scale))));
        const QRect rect = accessible->rect();
        EXPECT_LE((rect.topLeft() - expected.topLeft()).manhattanLength(), 2) << name;
        EXPECT_LE(std::abs(rect.width() - expected.width()) + std::abs(rect.height() - expected.height()), 2)
            << name << ": told " << rect.width() << "x" << rect.height();
    }
    const QRect window = QAccessible::queryAccessibleInterface(&form)->rect();
    EXPECT_EQ(window, QRect(shown.host->mapToGlobal(QPoint(0, 0)), shown.host->size()))
        << "the window is told where the scaled window is";
}

} // namespace
