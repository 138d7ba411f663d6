// SPDX-License-Identifier: GPL-3.0-or-later
// The window shown scaled down, as on a screen too small for it: clicks,
// drags and keys reach it in its own pixels and work exactly as unscaled.
#include "app/ScaledWindow.h"
#include "app/Unit1.h"
#include "overlays/NeedleOverlay.h"
#include "tests/pupil/Pupil.h"
#include "tests/window/RecordingDisplay.h"
#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

constexpr double Half = 0.5;

std::unique_ptr<RecordingDisplay> laptopDisplay()
{
    return std::make_unique<RecordingDisplay>(QSize(1366, 768), std::make_shared<RecordingDisplay::Log>());
}

// One form, shown either as it is or through a ScaledWindow at half size;
// every event goes to the window that is shown, at the point where the
// element appears there.
struct ShownForm
{
    explicit ShownForm(bool scaled)
        : form(std::make_unique<TmainForm>(laptopDisplay()))
    {
        QWidget *shown = form.get();
        if (scaled) {
            host = std::make_unique<ScaledWindow>(form.get(), Half);
            shown = host.get();
        }
        shown->show();
        shown->activateWindow();
        window = shown->windowHandle();
        scale = scaled ? Half : 1.0;
    }

    QPoint at(const QWidget *element, QPoint local) const
    {
        const QPoint p = element->mapTo(form.get(), local);
        return QPoint(int(std::lround(p.x() * scale)), int(std::lround(p.y() * scale)));
    }
    void click(const QWidget *element, QPoint local)
    {
        QTest::mouseClick(window, Qt::LeftButton, {}, at(element, local));
    }

    // The slider of experiment 1 pulled from its start to Left 650.
    void dragSlider()
    {
        PictureElement *slider = form->Img_polz;
        const QPoint grab = Grab::Slider;
        QTest::mousePress(window, Qt::LeftButton, {}, at(slider, grab));
        const QPoint start = slider->mapTo(form.get(), grab);
        for (int step = 1; step <= 4; ++step) {
            const QPoint p = start + QPoint((650 - slider->Left()) * step / 4 + (step == 1 ? 2 : 0), 0);
            QTest::mouseMove(window, QPoint(int(std::lround(p.x() * scale)), int(std::lround(p.y() * scale))));
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(form.get(), start + QPoint(650 - 510, 0)));
    }

    std::unique_ptr<TmainForm> form;
    std::unique_ptr<ScaledWindow> host;
    QWindow *window = nullptr;
    double scale = 1.0;
};

TEST(ScaledWindow, showsTheWholeWindowAtTheScale)
{
    ShownForm shown(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.window));
    EXPECT_EQ(shown.host->size(), QSize(800, 400));
    EXPECT_EQ(shown.form->size(), QSize(1600, 800)) << "the window keeps its own size";
}

TEST(ScaledWindow, experimentOneGivesTheSameNumbersScaledAsUnscaled)
{
    ShownForm plain(false);
    ShownForm scaled(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plain.window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(scaled.window));
    for (ShownForm *each : {&plain, &scaled}) {
        each->click(each->form->Btn_exp1, {80, 12});
        each->click(each->form->Img_vkl, Grab::Switch);
        each->dragSlider();
    }
    const ModuleState &a = plain.form->moduleState();
    const ModuleState &b = scaled.form->moduleState();
    EXPECT_EQ(scaled.form->GB2->width(), 1380) << "\"задание 1\" opened its page";
    EXPECT_EQ(b.Exp1Switch, 1) << "the switch took the click";
    EXPECT_NE(scaled.form->Img_polz->Left(), 510) << "the slider moved";
    EXPECT_EQ(scaled.form->Img_polz->Left(), plain.form->Img_polz->Left());
    EXPECT_EQ(b.MagnetShift, a.MagnetShift);
    EXPECT_EQ(b.MeterDeflection, a.MeterDeflection);
    EXPECT_EQ(b.Dragging, a.Dragging);
    EXPECT_EQ(scaled.form->Img_str->tip(), plain.form->Img_str->tip());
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

} // namespace

namespace {

// What a screen reader is told of where an element is: in the scaled window,
// the element as it appears on the screen, its place and its size scaled.
TEST(ScaledWindow, tellsAScreenReaderWhereElementsAppear)
{
    ShownForm shown(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.window));
    shown.click(shown.form->Btn_exp1, QPoint(80, 12));
    for (const QWidget *element : {static_cast<const QWidget *>(shown.form->Img_magn),
             static_cast<const QWidget *>(shown.form->Img_polz), static_cast<const QWidget *>(shown.form->GB2)}) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(element));
        ASSERT_TRUE(accessible) << element->objectName().toStdString();
        const QPoint topLeft = shown.window->mapToGlobal(shown.at(element, QPoint(0, 0)));
        const QRect expected(
            topLeft, QSize(int(std::lround(element->width() * Half)), int(std::lround(element->height() * Half))));
        const QRect told = accessible->rect();
        EXPECT_LE((told.topLeft() - expected.topLeft()).manhattanLength(), 2) << element->objectName().toStdString();
        EXPECT_LE(std::abs(told.width() - expected.width()) + std::abs(told.height() - expected.height()), 2)
            << element->objectName().toStdString() << ": told " << told.width() << "x" << told.height();
    }
}

} // namespace
