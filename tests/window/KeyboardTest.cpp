// SPDX-License-Identifier: GPL-3.0-or-later
// The experiments from the keyboard, on the offscreen window: every key step
// leaves the page exactly as a mouse drag to the same place does, whichever
// button has the focus, and the keys the window already had keep working.
#include "tests/window/FormFixture.h"

namespace {

// What a pupil sees of an experiment, and the numbers behind it.
struct Scene
{
    // Values are compared by position, so scene() must list them in one fixed order. Some tests
    // compare these alone, without the picture.
    QList<int> numbers;
    QImage painted;

    // Both members must match, so a difference that is only painted still counts, even when all
    // the numbers agree.
    bool operator==(const Scene &) const = default;
};

// Sends keys to the window and takes scenes of a page, so that a test can compare the result of
// keys with that of a mouse drag or with an earlier moment.
class Keyboard : public FormFixture
{
protected:
    // The key code is left unknown and only the text is given, so the window has to recognise a
    // letter by its text.
    void letter(const QString &text) { QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_unknown, text, {}); }

    void keys(const QList<Qt::Key> &keys)
    {
        for (Qt::Key each : keys)
            key(each);
    }

    Scene scene(Page *page)
    {
        // The numbers cover both experiments whichever page is asked for, so a key that reaches
        // the wrong experiment shows up too. The grab is converted to one format to make pictures
        // comparable.
        const ModuleState &s = state();
        const QPoint ammeter = form->Img_str->tip();
        const QPoint milliammeter = form->Image11->tip();
        return {{s.Exp1Switch, s.Exp1Direction, s.MagnetShift, s.MeterDeflection, ammeter.x(), ammeter.y(),
                    milliammeter.x(), milliammeter.y(), s.Exp2Switch, s.Exp2Direction, s.MagnetPoles, s.CoilSwing,
                    form->Img_polz->Left(), form->Img_magn->Top(), form->Img_podv->Top(), form->Img_pruz->height(),
                    form->Img_mag->Left(), form->Img_r1->Left(), form->Img_r2->Left(), s.Dragging},
            form->grab(page->geometry()).toImage().convertToFormat(QImage::Format_RGB32)};
    }

    // A mouse drag of a picture whose Left ends at `left`, grabbed at `grab`.
    void drag(PictureElement *picture, QPoint grab, int left)
    {
        // The cast holds only for a picture placed directly on a Page.
        Page *page = static_cast<Page *>(picture->parentWidget());
        const int from = picture->Left() + grab.x();
        const int to = left + grab.x();
        const int y = picture->Top() + grab.y();
        press(picture, grab);
        // The first move goes 30 px to the right whatever the target, so the path may pass it and
        // come back. A drag from Left 510 to 520 goes through offsets 30, 2, 5, 7 and 10; the last
        // step is exact, as it multiplies and divides by 4.
        moveTo(page, {from + 30, y});
        for (int step = 1; step <= 4; ++step)
            moveTo(page, {from + (to - from) * step / 4, y});
        release(page, {to, y});
    }
};

struct StepCase
{
    const char *name;
    QList<Qt::Key> keys;
    // Where the keys must leave the picture, and also the target of the drag that is compared with
    // them.
    int left;
};

void PrintTo(const StepCase &row, std::ostream *out)
{
    *out << row.name;
}

// Shared by the slider and magnet suites; the names must be unique within each suite.
std::string caseName(const testing::TestParamInfo<StepCase> &info)
{
    return info.param.name;
}

class SliderKeys : public Keyboard, public testing::WithParamInterface<StepCase>
{
};

TEST_P(SliderKeys, landTheSliderWhereADragDoesAndTheBenchFollows)
{
    const StepCase &row = GetParam();
    click(form->Btn_exp1);
    letter(QStringLiteral("к"));
    // With the circuit open the scenes could agree without the bench having followed the slider.
    ASSERT_EQ(state().Exp1Switch, 1);
    keys(row.keys);
    ASSERT_EQ(form->Img_polz->Left(), row.left);
    // Taken before the mouse is used, because the drag changes the same window.
    const Scene byKeys = scene(form->GB2);

    // Two presses open the switch and close it again. After a single one the drag would run with
    // the circuit open, and the scenes would already differ in their first number.
    letter(QStringLiteral("к"));
    letter(QStringLiteral("к"));
    drag(form->Img_polz, Grab::Slider, row.left);
    EXPECT_TRUE(scene(form->GB2) == byKeys) << "the page after the keys differs from the page after the drag";
}

// An arrow moves the slider by 10 and a page key by 50, between 510 and 710. In
// largeStepsStopAtTheLeftEnd it goes from 510 to 560, back to 510, and stays there.
INSTANTIATE_TEST_SUITE_P(Keys, SliderKeys,
    testing::Values(StepCase {"oneStepRight", {Qt::Key_Right}, 520},
        StepCase {"twoStepsAndOneBack", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}, 520},
        StepCase {"largeStepRight", {Qt::Key_PageUp}, 560},
        StepCase {"largeStepsStopAtTheLeftEnd", {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_PageDown}, 510},
        StepCase {"toTheRightEnd", {Qt::Key_End}, 710},
        StepCase {"noFurtherThanTheRightEnd", {Qt::Key_End, Qt::Key_Right, Qt::Key_PageUp}, 710},
        StepCase {"toTheRightEndAndBack", {Qt::Key_End, Qt::Key_Home}, 510}),
    caseName);

class MagnetKeys : public Keyboard, public testing::WithParamInterface<StepCase>
{
};

TEST_P(MagnetKeys, landTheMagnetWhereADragDoesAndTheRingFollows)
{
    const StepCase &row = GetParam();
    click(form->Button1);
    letter(QStringLiteral("к"));
    ASSERT_EQ(state().Exp2Switch, 1);
    keys(row.keys);
    // Checked first, so that a wrong landing place is reported as such and not as a difference
    // between two scenes.
    ASSERT_EQ(form->Img_mag->Left(), row.left);
    const Scene byKeys = scene(form->GB3);

    // The magnet back at rest with the circuit still closed, then the same place by mouse.
    letter(QStringLiteral("к"));
    letter(QStringLiteral("к"));
    drag(form->Img_mag, Grab::Magnet, row.left);
    EXPECT_TRUE(scene(form->GB3) == byKeys) << "the page after the keys differs from the page after the drag";
}

// The magnet rests at its right limit of 350, so keys to the left take it into the ring. An arrow
// moves it by 10, but a page key by 40, not the slider's 50: inAndAStepBack goes 230, 240, 280.
INSTANTIATE_TEST_SUITE_P(Keys, MagnetKeys,
    testing::Values(StepCase {"oneStepIntoTheRing", {Qt::Key_Left}, 340},
        StepCase {"largeStepIntoTheRing", {Qt::Key_PageDown}, 310}, StepCase {"allTheWayIn", {Qt::Key_Home}, 230},
        StepCase {"noFurtherThanAllTheWayIn", {Qt::Key_Home, Qt::Key_Left, Qt::Key_PageDown}, 230},
        StepCase {"inAndOutAgain", {Qt::Key_Home, Qt::Key_End}, 350},
        StepCase {"inAndAStepBack", {Qt::Key_Home, Qt::Key_Right, Qt::Key_PageUp}, 280}),
    caseName);

class KeysWhateverHasFocus : public Keyboard, public testing::WithParamInterface<const char *>
{
};

TEST_P(KeysWhateverHasFocus, moveTheSliderAndLeaveTheFocusAlone)
{
    click(form->Btn_exp1);
    QWidget *focused = form->element(GetParam());
    // Focus is given without a click, which would work the button and could change the page.
    focused->setFocus();
    key(Qt::Key_Right);
    letter(QStringLiteral("r"));
    key(Qt::Key_End);
    EXPECT_EQ(form->Img_polz->Left(), 710);
    EXPECT_EQ(state().Exp1Switch, 1);
    EXPECT_EQ(state().MeterDeflection, 120);
    // Qt's buttons use the arrow keys to move focus among themselves, so this shows that the
    // window took the key first. End hides how far Right moved the slider, so Right counts here
    // mainly through the focus.
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_EQ(shownPage(), form->GB2);
}

INSTANTIATE_TEST_SUITE_P(Buttons, KeysWhateverHasFocus,
    testing::Values("Btn_tit", "Btn_teor", "Btn_exp1", "Button1", "Btn_vopr", "Btn_close"));

struct LetterCase
{
    const char *name;
    // UTF-8 text, turned into a QString before it is sent.
    const char *letter;
    // The five values expected at the end, after the same letter was sent on three pages. A
    // control that the letter does not work keeps its starting value, 0 for a switch and 1 for the
    // rest.
    int exp1Switch;
    int exp1Direction;
    int exp2Switch;
    int exp2Direction;
    int poles;
};

void PrintTo(const LetterCase &row, std::ostream *out)
{
    *out << row.name;
}

class Letters : public Keyboard, public testing::WithParamInterface<LetterCase>
{
};

// Each letter works in either keyboard layout, on its own experiment's page only.
TEST_P(Letters, workTheShownExperimentsSwitchAndButtons)
{
    const LetterCase &row = GetParam();
    const QString text = QString::fromUtf8(row.letter);
    click(form->Btn_exp1);
    letter(text);
    // The letter is sent again on each page to catch one that works the wrong experiment. If a
    // switch letter sent here also reached Experiment 1, its switch would go from 1 back to 0.
    click(form->Button1);
    letter(text);
    click(form->Btn_vopr);
    letter(text);
    const ModuleState &s = state();
    EXPECT_EQ(QList<int>({s.Exp1Switch, s.Exp1Direction, s.Exp2Switch, s.Exp2Direction, s.MagnetPoles}),
        QList<int>({row.exp1Switch, row.exp1Direction, row.exp2Switch, row.exp2Direction, row.poles}));
}

// The last row is a letter with no work to do, so it expects the starting values 0, 1, 0, 1, 1.
INSTANTIATE_TEST_SUITE_P(Layouts, Letters,
    testing::Values(LetterCase {"switchRussian", "к", 1, 1, 1, 1, 1},
        LetterCase {"switchRussianCapital", "К", 1, 1, 1, 1, 1}, LetterCase {"switchLatin", "r", 1, 1, 1, 1, 1},
        LetterCase {"directionRussian", "н", 0, 2, 0, 2, 1}, LetterCase {"directionLatin", "y", 0, 2, 0, 2, 1},
        LetterCase {"polesRussian", "п", 0, 1, 0, 1, 2}, LetterCase {"polesLatin", "g", 0, 1, 0, 1, 2},
        LetterCase {"otherLetter", "а", 0, 1, 0, 1, 1}),
    [](const testing::TestParamInfo<LetterCase> &info) { return std::string(info.param.name); });

// A letter held down repeats; the switch it works takes the first press only.
TEST_F(Keyboard, aHeldLetterWorksItsSwitchOnce)
{
    click(form->Btn_exp1);
    for (bool repeated : {false, true, true, true}) {
        // The event is built by hand to set its auto-repeat flag. One press and three repeats make
        // four, so a window that took them all would end with the switch open again.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("к"), repeated);
        QApplication::sendEvent(window(), &press);
    }
    EXPECT_EQ(state().Exp1Switch, 1);
}

class KeysWithModifier : public Keyboard, public testing::WithParamInterface<Qt::KeyboardModifier>
{
};

// Ctrl, Alt and Meta keep their keys for the desktop: with one held, the
// experiment keys move nothing and work nothing.
TEST_P(KeysWithModifier, leaveTheExperimentAlone)
{
    click(form->Btn_exp1);
    const Scene before = scene(form->GB2);
    for (Qt::Key each : {Qt::Key_End, Qt::Key_Right, Qt::Key_PageUp})
        QTest::keyClick(window(), each, GetParam());
    // Sent directly, because letter() passes no modifiers.
    QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_unknown, QStringLiteral("к"), GetParam());
    EXPECT_TRUE(scene(form->GB2).numbers == before.numbers);
}

INSTANTIATE_TEST_SUITE_P(Modifiers, KeysWithModifier,
    testing::Values(Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier),
    [](const testing::TestParamInfo<Qt::KeyboardModifier> &info) {
        return info.param == Qt::ControlModifier ? "ctrl" : info.param == Qt::AltModifier ? "alt" : "meta";
    });

TEST_F(Keyboard, readingPagesIgnoreTheExperimentKeys)
{
    // The experiment is first moved off its starting state, with the switch closed and the slider
    // at 560. From 510, the keys End, Home and PageDown would end where they began and hide a
    // fault; from 560 they would end at 510.
    click(form->Btn_exp1);
    letter(QStringLiteral("к"));
    key(Qt::Key_PageUp);
    for (QPushButton *button : {form->Btn_tit, form->Btn_teor, form->Btn_vopr}) {
        click(button);
        // Taken after the page has changed, so that only the keys can make a difference.
        const Scene before = scene(form->GB2);
        keys({Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown});
        for (const char *each : {"к", "н", "п"})
            letter(QString::fromUtf8(each));
        EXPECT_TRUE(scene(form->GB2).numbers == before.numbers) << button->objectName().toStdString();
    }
}

TEST_F(Keyboard, spaceEnterAndEscapeKeepTheirWorkOnTheExperimentPages)
{
    click(form->Btn_exp1);
    // Space and Return act on the focused button, so the focus is set before each one; the page
    // that opens shows that the button was worked.
    form->Btn_vopr->setFocus();
    key(Qt::Key_Space);
    EXPECT_EQ(shownPage(), form->GB4);
    form->Button1->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(shownPage(), form->GB3);
    // Escape comes last, because it takes the window away.
    key(Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Keyboard, aKeyLeavesADragThatTheMouseHoldsAlone)
{
    click(form->Btn_exp1);
    letter(QStringLiteral("к"));
    press(form->Img_polz, Grab::Slider);
    moveTo(form->GB2, {590, 368});
    // The pointer at 590 gives Left 570, so the slider is held 20 px in.
    ASSERT_EQ(form->Img_polz->Left(), 570);
    key(Qt::Key_End);
    EXPECT_EQ(form->Img_polz->Left(), 570);
    EXPECT_TRUE(state().Dragging);
    // The drag goes on with the same hold after the key: 620 gives 600. Had End been obeyed, the
    // slider would have jumped to 710.
    moveTo(form->GB2, {620, 368});
    EXPECT_EQ(form->Img_polz->Left(), 600);
    release(form->GB2, {620, 368});
    EXPECT_FALSE(state().Dragging);
}

} // namespace
