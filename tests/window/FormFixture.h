// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Unit1.h"
#include "notebook/Notebook.h"
#include "overlays/NeedleOverlay.h"
#include "tests/pupil/Pupil.h"
#include "tests/window/Dialogs.h"
#include "tests/window/RecordingDisplay.h"
#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"
#include "toolkit/SpeedButton.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The real main window, started as the program starts it (the title page
// first, the other pages right after the first frame), shown on the offscreen
// platform, with a display that only records what it is asked; the fixture is
// the test pupil at that window. No entries of an earlier test are kept for it
// (the test main points the user's folders at a temporary home).
class FormFixture : public testing::Test, public Pupil
{
protected:
    void SetUp() override
    {
        QDir(Notebook::keptFolder()).removeRecursively();
        start();
    }

    // Starts the window as the program does, again after an earlier one has
    // gone: what that one kept is offered now.
    void start()
    {
        log = std::make_shared<RecordingDisplay::Log>();
        form = std::make_unique<TmainForm>(
            std::make_unique<RecordingDisplay>(QSize(1920, 1080), log), TmainForm::Start::TitleFirst);
        setWindow(form.get());
        form->placeOnDesktop();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // Entries an earlier window kept are offered first, in a dialog.
        ASSERT_TRUE(QTest::qWaitFor([] { return !shownDialog<QDialog>(); }));
        backAtTheWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->GB5 != nullptr; }));
    }

    void TearDown() override
    {
        form.reset();
        forgetDialogWatchers();
    }

    // After a dialog: the window is active again, as a window manager makes
    // it (the offscreen platform leaves that to the test).
    void backAtTheWindow()
    {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    const ModuleState &state() const { return form->moduleState(); }

    QList<Page *> pages() const { return {form->GB0, form->GB1, form->GB2, form->GB3, form->GB4, form->GB5}; }

    Page *shownPage() const
    {
        Page *shown = nullptr;
        for (Page *page : pages())
            if (page->width() == 1380)
                shown = page;
        return shown;
    }

    int pagesShown() const
    {
        int count = 0;
        for (Page *page : pages()) {
            EXPECT_TRUE(page->width() == 1380 || page->width() == 0) << page->objectName().toStdString();
            count += page->width() == 1380;
        }
        return count;
    }

    // The colour painted at a point of a page, read from a grab of the window.
    QRgb painted(QWidget *page, QPoint at)
    {
        const QImage image = form->grab(QRect(page->mapTo(form.get(), at), QSize(1, 1))).toImage();
        return image.pixel(0, 0) | 0xff000000u;
    }

    std::shared_ptr<RecordingDisplay::Log> log;
    std::unique_ptr<TmainForm> form;
    StrayDialogs strayDialogs;
};
