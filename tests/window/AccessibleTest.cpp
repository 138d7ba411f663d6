// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told, asked through Qt's accessibility interfaces
// of the real window on the offscreen platform: the texts are the words that
// are painted, the meters read what their pictures show, in words, and while
// a screen reader listens the instruments of the shown bench take the focus.
// What is announced as it changes is heard from Orca itself
// (tests/e2e/orca_pupil.py): the offscreen platform has no accessibility
// bridge to announce to.
#include "tests/window/FormFixture.h"

#include "toolkit/ScreenReader.h"
#include "toolkit/TextLabel.h"

#include <QAccessible>
#include <QRegularExpression>

namespace {

// Wraps the window fixture with short ways to ask Qt for the accessible interface of a live widget
// and to act through it. Tests read names and texts with `name` and `place`, and work the bench
// with `pressSwitch` and `slideTo`, which bypass the mouse, so the same state can be reached as a
// screen reader reaches it. What they then check is both the spoken words and the widgets' own
// geometry or the module state.
class ScreenReading : public FormFixture
{
protected:
    static QAccessibleInterface *of(QObject *object) { return QAccessible::queryAccessibleInterface(object); }

    static QString name(QObject *object) { return of(object)->text(QAccessible::Name); }

    // A meter's name carries its reading: the instrument's word first, then the value, as in
    // "амперметр, 0,9 ампера". The tests therefore compare whole strings, noun endings included.
    QString ammeter() const { return name(form->element("Img_A")); }
    QString dynamometer() const { return name(form->element("Img_din")); }
    QString milliammeter() const { return name(form->element("Image10")); }
    QString ring() const { return name(form->Img_r1); }
    // Where a draggable picture stands, as a screen reader reads a spin box.
    static QString place(QObject *draggable)
    {
        QAccessibleTextInterface *text = of(draggable)->textInterface();
        return text->text(0, text->characterCount());
    }

    // Goes through the press action, so the picture must offer an action interface; the pointer is
    // used without a check.
    void pressSwitch(QObject *picture)
    {
        of(picture)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // `left` is the picture's left edge in pixels, the same number that `Left()` returns. A value
    // past the end is passed on as it is, and the picture is expected to limit it.
    void slideTo(QObject *picture, int left) { of(picture)->valueInterface()->setCurrentValue(left); }

    // Drops all white space, because a painted text is broken into lines and the lines are joined
    // with nothing between them: the space at a line break is gone there but still present in the
    // text read out. The argument is a copy, so the caller's string stays whole.
    static QString words(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }
};

TEST_F(ScreenReading, everyTextIsReadWholeWithTheWordsThatArePainted)
{
    // Counted so that the loops cannot pass by finding no labels at all; a label added to or taken
    // from a page changes the total expected below.
    int texts = 0;
    for (Page *page : pages())
        for (TextLabel *label : page->findChildren<TextLabel *>()) {
            QAccessibleTextInterface *text = of(label)->textInterface();
            // Stops the test here, since the next line uses the pointer.
            ASSERT_NE(text, nullptr) << label->objectName().toStdString();
            const QString read = text->text(0, text->characterCount());
            EXPECT_EQ(read, label->text()) << label->objectName().toStdString();
            EXPECT_EQ(words(read), words(label->lines().join(QString()))) << label->objectName().toStdString();
            ++texts;
        }
    EXPECT_EQ(texts, 27);
}

// A screen reader keeps the states it first reads: a page once read hidden
// would never be readable. So the window holds the shown page alone, and
// nothing on any page is ever reported hidden.
TEST_F(ScreenReading, theWindowIsAFrameThatHoldsOnlyTheShownPage)
{
    QAccessibleInterface *window = of(form.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Лабораторные работы, 11 класс"));
    const QStringList buttons {QStringLiteral("титульный лист"), QStringLiteral("ход работы"),
        QStringLiteral("задание 1"), QStringLiteral("задание 2"), QStringLiteral("вопросы"), QStringLiteral("отчёт"),
        QStringLiteral("выход")};
    // Six of the seven buttons: "выход" is left out because it closes the window instead of
    // showing a page.
    for (QPushButton *button :
        {form->Btn_teor, form->Btn_exp1, form->Button1, form->Btn_vopr, form->Btn_otch, form->Btn_tit}) {
        click(button);
        QStringList children;
        for (int i = 0; i < window->childCount(); ++i)
            children.append(window->child(i)->text(QAccessible::Name));
        // The shown page comes first and the buttons follow in a fixed order, whichever page is
        // open. Comparing the full list also catches a second page left among the children.
        EXPECT_EQ(children, QStringList(shownPage()->title()) + buttons) << button->objectName().toStdString();
        // Looking up by index and looking up by child have to agree, or a reader that walks from
        // child to parent and back loses its place.
        EXPECT_EQ(window->indexOfChild(of(shownPage())), 0);
        // Goes through every page after each switch, not just the shown one, because the pages
        // that have just been left are the ones that could turn invisible.
        for (Page *page : pages()) {
            QAccessibleInterface *panel = of(page);
            EXPECT_EQ(panel->role(), QAccessible::Grouping);
            EXPECT_EQ(panel->text(QAccessible::Name), page->title());
            EXPECT_FALSE(panel->state().invisible) << page->title().toStdString();
            // An empty panel would let the loop below pass without checking anything.
            ASSERT_GT(panel->childCount(), 0);
            for (int i = 0; i < panel->childCount(); ++i) {
                QAccessibleInterface *element = panel->child(i);
                EXPECT_FALSE(element->state().invisible) << page->title().toStdString() << " " << i;
                EXPECT_FALSE(element->text(QAccessible::Name).isEmpty());
            }
        }
    }
}

// What a pupil hears going through a bench at rest, in the order of the work
// there: every picture and button by its name and state, the task by its
// text (checked above), the decorative pictures left out.
TEST_F(ScreenReading, eachBenchIsReadInTheOrderOfItsWork)
{
    // The names at rest, before anything is pressed: circuits open, meters at zero, the
    // dynamometer at 1 newton from the magnet's weight alone. "(its text)" holds the place of a
    // text label, so its position is checked here but not its wording.
    const std::pair<QPushButton *, QStringList> benches[] = {
        {form->Btn_exp1,
            {"динамометр, 1 ньютон", "пружина динамометра", "указатель динамометра",
                "полосовой магнит на крючке динамометра", "катушка", "амперметр, 0 ампер", "изменить направление тока",
                "направление тока, по часовой стрелке",
                "таблица для записи результатов: физическая величина, сила тока I в амперах и сила F в ньютонах, "
                "номера опытов с 1 по 5",
                "клетки таблицы результатов", "(its text)", "реостат", "движок реостата", "соединительные провода",
                "ключ, цепь разомкнута", "источник тока"}},
        {form->Button1,
            {"штатив", "моток проволоки на гибких проводах, висит прямо",
                "полосовой магнит, к мотку обращён южный полюс S, красный", "миллиамперметр, 0 миллиампер",
                "изменить направление тока", "направление тока, по часовой стрелке", "поменять полюса магнита",
                "(its text)", "реостат", "движок реостата", "соединительные провода", "ключ, цепь разомкнута",
                "источник тока"}},
    };
    for (const auto &[button, expected] : benches) {
        click(button);
        QAccessibleInterface *panel = of(shownPage());
        QStringList heard;
        for (int i = 0; i < panel->childCount(); ++i) {
            QAccessibleInterface *element = panel->child(i);
            const bool text = qobject_cast<TextLabel *>(element->object());
            heard.append(text ? QStringLiteral("(its text)") : element->text(QAccessible::Name));
        }
        // Joined into one string, so a missing, extra or misplaced element fails the comparison
        // and the message shows the whole order.
        EXPECT_EQ(heard.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString())
            << button->objectName().toStdString();
    }
}

// One position of the slider in experiment 1 and the words expected for it. The meter texts leave
// out the instrument's name, which the test puts in front; `place` is the complete text.
struct ReadingCase
{
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters and digits.
    const char *name;
    // 2 makes the test click the direction button once; any other value leaves the direction as
    // the window starts with it.
    int direction;
    int sliderLeft;
    const char *ammeter;
    const char *dynamometer;
    const char *place;
};

// GoogleTest finds this overload through the namespace of the argument, so it has to stay beside
// the struct. Without it a failure would print the row as raw bytes.
void PrintTo(const ReadingCase &row, std::ostream *out)
{
    *out << row.name;
}

class Experiment1Readings : public ScreenReading, public testing::WithParamInterface<ReadingCase>
{
};

TEST_P(Experiment1Readings, followTheNeedleAndThePointerAsASlideOfTheSliderLeavesThem)
{
    const ReadingCase &row = GetParam();
    click(form->Btn_exp1);
    pressSwitch(form->Img_vkl);
    ASSERT_EQ(state().Exp1Switch, 1);
    EXPECT_TRUE(of(form->Img_vkl)->state().checked);
    EXPECT_EQ(name(form->Img_vkl), QStringLiteral("ключ, цепь замкнута"));
    if (row.direction == 2)
        click(form->SpeedButton1);
    // The slide comes last, after the circuit is closed and the direction chosen, because the
    // needle moves with the slider and not with the closing of the switch.
    slideTo(form->Img_polz, row.sliderLeft);
    EXPECT_EQ(form->Img_polz->Left(), row.sliderLeft);
    EXPECT_EQ(of(form->Img_polz)->valueInterface()->currentValue().toInt(), row.sliderLeft);
    EXPECT_EQ(ammeter(), QStringLiteral("амперметр, ") + QString::fromUtf8(row.ammeter));
    EXPECT_EQ(dynamometer(), QStringLiteral("динамометр, ") + QString::fromUtf8(row.dynamometer));
    EXPECT_EQ(place(form->Img_polz), QString::fromUtf8(row.place));
}

// The slider travels 200 pixels, from 510 to 710, while the needle turns 120 degrees for 2 amperes
// and the magnet shifts 80 pixels for 1 newton. At 600 that is 90 of 200: 54 degrees or 0.9 A, 36
// pixels or 0.45 N added to the resting 1 N (taken from it when reversed), and 110 / 200 = 55
// percent of the resistance left. At 511 the needle's 0.6 degree rounds to 1, read as 0.02 A, but
// the magnet's 0.4 pixel rounds to 0; at 512 its 0.8 pixel rounds to 1, read as 1.01 N.
INSTANTIATE_TEST_SUITE_P(Scale, Experiment1Readings,
    testing::Values(ReadingCase {"atRest", 1, 510, "0 ампер", "1 ньютон", "сопротивление наибольшее"},
        ReadingCase {"needleTurnsOneDegreeFirst", 1, 511, "0,02 ампера", "1 ньютон",
            "сопротивление 100 процентов от наибольшего"},
        ReadingCase {"pointerFollowsOnePixelLater", 1, 512, "0,02 ампера", "1,01 ньютона",
            "сопротивление 99 процентов от наибольшего"},
        ReadingCase {"midway", 1, 600, "0,9 ампера", "1,45 ньютона", "сопротивление 55 процентов от наибольшего"},
        ReadingCase {"farEnd", 1, 710, "2 ампера", "2 ньютона", "сопротивление наименьшее"},
        ReadingCase {
            "midwayReversed", 2, 600, "0,9 ампера", "0,55 ньютона", "сопротивление 55 процентов от наибольшего"},
        ReadingCase {"farEndReversed", 2, 710, "2 ампера", "0 ньютонов", "сопротивление наименьшее"}),
    [](const testing::TestParamInfo<ReadingCase> &info) { return std::string(info.param.name); });

TEST_F(ScreenReading, ammeterReadsTheNeedleNotAnOldDeflection)
{
    click(form->Btn_exp1);
    pressSwitch(form->Img_vkl);
    slideTo(form->Img_polz, 710);
    // Opens the circuit, and the next press closes it again with no slide in between. The stored
    // deflection is still 120, the value for 2 amperes, so a name built from it would announce a
    // current the needle does not show.
    pressSwitch(form->Img_vkl);
    pressSwitch(form->Img_vkl);
    // Closing again leaves the needle at rest until the slider moves.
    EXPECT_EQ(state().MeterDeflection, 120);
    EXPECT_EQ(ammeter(), QStringLiteral("амперметр, 0 ампер"));
    EXPECT_EQ(dynamometer(), QStringLiteral("динамометр, 1 ньютон"));
}

TEST_F(ScreenReading, sliderSetThroughItsValueEqualsADrag)
{
    click(form->Btn_exp1);
    pressSwitch(form->Img_vkl);
    // Far beyond the end of the travel, so the value must be held at 710, and everything that
    // follows the slider must stand where the far end puts it: a shift of 80 pixels is the full
    // extra newton.
    slideTo(form->Img_polz, 5000);
    EXPECT_EQ(form->Img_polz->Left(), 710);
    EXPECT_EQ(state().MagnetShift, 80);
    EXPECT_EQ(form->Img_magn->Top(), 354);
    EXPECT_EQ(form->Img_pruz->height(), 250);
    EXPECT_EQ(form->Img_str->tip(), QPoint(140, 40));
    // Setting the value must not leave a drag in progress, as no mouse release will come to end
    // it.
    EXPECT_FALSE(state().Dragging);
}

// The parameter is the object name of a draggable picture; the test picks the page and the
// starting place from it.
class SliderActions : public ScreenReading, public testing::WithParamInterface<const char *>
{
};

// A screen reader's increase and decrease actions move as the arrow keys do.
TEST_P(SliderActions, stepAsTheArrowKeysDo)
{
    const bool rheostat = QString::fromLatin1(GetParam()) == QLatin1String("Img_polz");
    click(rheostat ? form->Btn_exp1 : form->Button1);
    QWidget *slider = form->element(GetParam());
    // Starts away from the ends, so that no step is shortened by a limit.
    slideTo(slider, rheostat ? 600 : 290);
    const int start = slider->x();
    key(Qt::Key_Right);
    // The step is measured from a real key press instead of being written down here, so the test
    // holds if the step size changes.
    const int step = slider->x() - start;
    // With a step of 0 the comparisons below would all pass on a slider that never moves.
    ASSERT_GT(step, 0);
    QAccessibleActionInterface *actions = of(slider)->actionInterface();
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(slider->x(), start);
    actions->doAction(QAccessibleActionInterface::increaseAction());
    actions->doAction(QAccessibleActionInterface::increaseAction());
    // The decrease undid the arrow key, so two increases from `start` end two steps to the right.
    EXPECT_EQ(slider->x(), start + 2 * step);
}

INSTANTIATE_TEST_SUITE_P(Draggables, SliderActions, testing::Values("Img_polz", "Img_mag"));

TEST_F(ScreenReading, experiment2ReadsTheMeterTheRingsSwingAndTheMagnet)
{
    click(form->Button1);
    EXPECT_EQ(milliammeter(), QStringLiteral("миллиамперметр, 0 миллиампер"));
    // Closing the circuit deflects the meter at once, but the ring still hangs straight because
    // the magnet has not been pushed in.
    pressSwitch(form->Img_k);
    EXPECT_EQ(milliammeter(), QStringLiteral("миллиамперметр, 50 миллиампер, стрелка вправо"));
    EXPECT_EQ(ring(), QStringLiteral("моток проволоки на гибких проводах, висит прямо"));
    EXPECT_EQ(place(form->Img_mag), QStringLiteral("у мотка, не вдвинут"));
    // Halfway in gives half the swing: 15 pixels here against 30 at 231 below.
    slideTo(form->Img_mag, 290);
    EXPECT_EQ(ring(), QStringLiteral("моток проволоки на гибких проводах, отклонился вправо на 15 пикселей"));
    EXPECT_EQ(place(form->Img_mag), QStringLiteral("вдвинут в моток на 50 процентов"));
    // Swaps the poles, so the next slide swings the ring to the left and the magnet's name tells
    // of the north pole.
    click(form->SpeedButton3);
    slideTo(form->Img_mag, 231);
    EXPECT_EQ(ring(), QStringLiteral("моток проволоки на гибких проводах, отклонился влево на 30 пикселей"));
    EXPECT_EQ(name(form->Img_mag), QStringLiteral("полосовой магнит, к мотку обращён северный полюс N, синий"));
    // Reverses the current: the needle goes over to the left, and the ring reads as straight again
    // because no slide follows the click.
    click(form->SpeedButton2);
    EXPECT_EQ(milliammeter(), QStringLiteral("миллиамперметр, 50 миллиампер, стрелка влево"));
    EXPECT_EQ(ring(), QStringLiteral("моток проволоки на гибких проводах, висит прямо"));
}

// For tests in which a screen reader is already listening before the fixture sets itself up.
class ListeningScreenReader : public FormFixture
{
protected:
    void SetUp() override
    {
        ::ScreenReader::instance().setListens(true);
        FormFixture::SetUp();
    }
    // The listening flag belongs to one instance shared by the whole process, so it is cleared for
    // the tests that follow, and only after the fixture has been torn down with the flag still as
    // the test left it.
    void TearDown() override
    {
        FormFixture::TearDown();
        ::ScreenReader::instance().setListens(false);
    }
};

// One page opened with or without a listening screen reader, and where the focus is expected to
// go. Widgets are given by object name.
struct FocusCase
{
    const char *name;
    bool listens;
    const char *button;
    const char *focused; // once the page is open
    // Five names separated by single spaces, as many as the test presses Tab.
    const char *tabs; // the elements Tab reaches then, one after the other
};

void PrintTo(const FocusCase &row, std::ostream *out)
{
    *out << row.name;
}

// Here the flag is set in the test body, after the fixture's set-up, because it differs from row
// to row. The tear-down clears it whatever the row chose.
class FocusOnTheBench : public FormFixture, public testing::WithParamInterface<FocusCase>
{
protected:
    void TearDown() override
    {
        FormFixture::TearDown();
        ScreenReader::instance().setListens(false);
    }
};

// While a screen reader listens the instruments of the shown bench take the
// focus, the switch first as the page opens, and the report opens in its
// first field; without one the seven buttons keep their order, the report's
// fields following "отчёт".
TEST_P(FocusOnTheBench, followsTheScreenReader)
{
    const FocusCase &row = GetParam();
    // Must come before the click: opening the page is what decides where the focus lands.
    ScreenReader::instance().setListens(row.listens);
    click(form->element(row.button));
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), row.focused);
    QStringList reached;
    for (int i = 0; i < 5; ++i) {
        key(Qt::Key_Tab);
        reached.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(reached.join(QLatin1Char(' ')).toStdString(), row.tabs);
}

// The buttons form a ring: Btn_tit, Btn_teor, Btn_exp1, Btn_vopr, Btn_otch, Btn_close, Button1,
// then Btn_tit again. A bench's instruments come right after the button of their page, so from
// Img_vkl Tab passes Img_polz and SpeedButton1 and goes on to Btn_vopr. The procedure page has no
// instruments, so listening changes nothing there.
INSTANTIATE_TEST_SUITE_P(Pages, FocusOnTheBench,
    testing::Values(
        FocusCase {"experiment1", true, "Btn_exp1", "Img_vkl", "Img_polz SpeedButton1 Btn_vopr Btn_otch Btn_close"},
        FocusCase {"experiment2", true, "Button1", "Img_k", "Img_mag SpeedButton2 SpeedButton3 Btn_tit Btn_teor"},
        FocusCase {"procedure", true, "Btn_teor", "Btn_teor", "Btn_exp1 Btn_vopr Btn_otch Btn_close Button1"},
        FocusCase {"experiment1Unheard", false, "Btn_exp1", "Btn_exp1", "Btn_vopr Btn_otch Btn_close Button1 Btn_tit"},
        FocusCase {"experiment2Unheard", false, "Button1", "Button1", "Btn_tit Btn_teor Btn_exp1 Btn_vopr Btn_otch"},
        FocusCase {"report", true, "Btn_otch", "Edt_fio", "Edt_klass I1 F1 I2 F2"},
        FocusCase {"reportUnheard", false, "Btn_otch", "Btn_otch", "Edt_fio Edt_klass I1 F1 I2"}),
    [](const testing::TestParamInfo<FocusCase> &info) { return std::string(info.param.name); });

TEST_F(ListeningScreenReader, spaceAndEnterWorkTheFocusedSwitch)
{
    click(form->Btn_exp1);
    ASSERT_EQ(QApplication::focusWidget(), form->Img_vkl);
    key(Qt::Key_Space);
    EXPECT_EQ(state().Exp1Switch, 1);
    key(Qt::Key_Return);
    EXPECT_EQ(state().Exp1Switch, 0);
    // Enter must work the switch alone: the page of experiment 1 is still the one shown.
    EXPECT_EQ(shownPage(), form->GB2);
}

TEST_F(ListeningScreenReader, theBenchLetsGoOfTheFocusWhenTheScreenReaderStops)
{
    click(form->Btn_exp1);
    ASSERT_EQ(QApplication::focusWidget(), form->Img_vkl);
    ScreenReader::instance().setListens(false);
    // Gives Tab a known starting point. The next stop is then Btn_vopr, as in the row
    // "experiment1Unheard"; were the bench still taking the focus, Tab would stop at the switch.
    form->Btn_exp1->setFocus();
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Btn_vopr);
}

} // namespace
