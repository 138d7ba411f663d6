// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a pupil meets it: start-up state, the page buttons, the keys,
// the display mode, and the overlays drawn at rest.
#include "tests/window/FormFixture.h"

#include "overlays/rules/Needle.h"

#include <QRandomGenerator>

#include <functional>
#include <utility>

namespace {

using Shell = FormFixture;

// SavedScreenWidth and SavedScreenHeight hold the size the display had before the form asked for
// 1600 x 900; the same size is requested again when the form goes.
TEST_F(Shell, startsOnTheTitlePageWithEveryValueAtItsStartValue)
{
    EXPECT_EQ(shownPage(), form->GB0);
    EXPECT_EQ(pagesShown(), 1);
    const ModuleState &s = state();
    EXPECT_EQ(s.SavedScreenWidth, 1920);
    EXPECT_EQ(s.SavedScreenHeight, 1080);
    EXPECT_EQ(s.Exp1Switch, 0);
    EXPECT_EQ(s.Exp1Direction, 1);
    EXPECT_EQ(s.MagnetShift, 0);
    EXPECT_EQ(s.MeterDeflection, 0);
    EXPECT_FALSE(s.Dragging);
    EXPECT_EQ(s.SliderGrabX, 0);
    EXPECT_EQ(s.MagnetGrabX, 0);
    EXPECT_EQ(s.Exp2Switch, 0);
    EXPECT_EQ(s.Exp2Direction, 0);
    EXPECT_EQ(s.MagnetPoles, 0);
    EXPECT_EQ(s.CoilSwing, 0);
    EXPECT_EQ(s.NeedleLength, 79);
    // Both tips fit a pivot at (72, 79) and the needle length of 79: at 60 degrees x is 72 - 79
    // sin 60 = 3.6 and y is 79 - 79 cos 60 = 39.5, rounded to (4, 40); at 0 degrees the tip is
    // straight above, at (72, 0).
    EXPECT_EQ(form->Img_str->degrees(), 60);
    EXPECT_EQ(form->Img_str->tip(), QPoint(4, 40));
    EXPECT_EQ(form->Image11->degrees(), 0);
    EXPECT_EQ(form->Image11->tip(), QPoint(72, 0));
}

TEST_F(Shell, windowIsTheFixedDialogCentredOnTheSwitchedDisplay)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Лабораторные работы, 11 класс"));
    // Centred on 1600 x 900, not on the 1920 x 1080 the display started with: (1600 - 1600) / 2 =
    // 0 across and (900 - 800) / 2 = 50 down.
    EXPECT_EQ(form->frameGeometry(), QRect(0, 50, 1600, 800));
    // Equal limits are what keep the window from being resized.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(Shell, displayIsSwitchedAtStartAndPutBackAtTheEnd)
{
    ASSERT_EQ(log->requests, QList<QSize> {QSize(1600, 900)});
    // Destroying the form is what puts the display back. The log is shared, so it can still be
    // read once the form and its display are gone.
    form.reset();
    EXPECT_EQ(log->requests, (QList<QSize> {QSize(1600, 900), QSize(1920, 1080)}));
}

// No request is skipped because the size already fits: the log must hold 1600 x 900 twice, once
// from the constructor and once from the destructor.
TEST(ShellDisplay, alreadySwitchedDisplayIsStillAskedBothTimes)
{
    auto log = std::make_shared<RecordingDisplay::Log>();
    auto form = std::make_unique<TmainForm>(std::make_unique<RecordingDisplay>(QSize(1600, 900), log));
    form.reset();
    EXPECT_EQ(log->requests, (QList<QSize> {QSize(1600, 900), QSize(1600, 900)}));
}

// The program's own start: the first frame holds the title page and the
// buttons; the other pages come right after it, as if built at once. (Every
// other window test, the reference pictures among them, starts this way too.)
class TitleFirst : public testing::Test
{
protected:
    std::unique_ptr<TmainForm> start()
    {
        return std::make_unique<TmainForm>(
            std::make_unique<RecordingDisplay>(QSize(1920, 1080), log), TmainForm::Start::TitleFirst);
    }
    // Qt keeps a widget's children in stacking order, lowest first, so this list of names is also
    // the order they are painted in. Children that are not widgets are passed over.
    static QStringList childOrder(const QWidget *widget)
    {
        QStringList names;
        for (const QObject *child : widget->children())
            if (child->isWidgetType())
                names << child->objectName();
        return names;
    }
    // One log serves each form a test makes, so requests of a second form are appended to those of
    // the first.
    std::shared_ptr<RecordingDisplay::Log> log = std::make_shared<RecordingDisplay::Log>();
};

TEST_F(TitleFirst, firstFrameHasTheTitlePageAndTheButtonsTheRestFollowInTheirOrder)
{
    const auto form = start();
    EXPECT_TRUE(form->GB0);
    EXPECT_FALSE(form->GB1 || form->GB2 || form->GB3 || form->GB4 || form->GB5);
    // Checked before the second form below is built, as that one writes its own request into the
    // same log.
    EXPECT_EQ(log->requests, QList<QSize> {QSize(1600, 900)});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // GB5 comes last in creation order, so waiting for it lets the checks below use each page
    // pointer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->GB5 != nullptr; }));

    // Painting order: the pages beneath the buttons, in creation order.
    EXPECT_EQ(childOrder(form.get()),
        QString("GB0 GB1 GB2 GB3 GB4 GB5 Btn_tit Btn_teor Btn_exp1 Button1 Btn_vopr Btn_otch Btn_close").split(' '));
    // Built in one go, this form gives the order inside each page that the pages added later must
    // match.
    const auto whole = std::make_unique<TmainForm>(std::make_unique<RecordingDisplay>(QSize(1920, 1080), log));
    for (const char *page : {"GB0", "GB1", "GB2", "GB3", "GB4", "GB5"})
        EXPECT_EQ(childOrder(form->element(page)), childOrder(whole->element(page))) << page;
    EXPECT_EQ(form->GB0->width(), 1380);
    for (Page *hidden : {form->GB1, form->GB2, form->GB3, form->GB4, form->GB5}) {
        EXPECT_EQ(hidden->width(), 0) << hidden->objectName().toStdString();
        // A page is put away by its width of 0, not by hide(): isVisibleTo() would be false for a
        // page hidden explicitly.
        EXPECT_TRUE(hidden->isVisibleTo(form.get())) << hidden->objectName().toStdString();
    }
}

// Counts what the window paints once a condition holds.
class PaintsOnceBuilt : public QObject
{
public:
    PaintsOnceBuilt(QWidget *window, std::function<bool()> built)
        : m_window(window)
        , m_built(std::move(built))
    {
        // Installed on the application, the filter sees events for all its widgets, so
        // eventFilter() has to pick out those of the one window.
        qApp->installEventFilter(this);
    }
    ~PaintsOnceBuilt() override { qApp->removeEventFilter(this); }
    // Names in the order of painting; a widget painted twice is listed twice.
    QStringList painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        // The condition is asked last, at the moment of each paint in the window, so paints of the
        // first frame made before it holds are not counted.
        if (event->type() == QEvent::Paint && widget && widget->window() == m_window && m_built())
            painted << widget->objectName();
        // False lets the event go on to its widget, so watching does not change what is painted.
        return false;
    }

private:
    QWidget *m_window;
    std::function<bool()> m_built;
};

// Built hidden, the other pages leave the first frame as it is: nothing is
// painted again for them (a page stacked while it still had its size had its
// whole rectangle repainted, the title page's pixels over again).
TEST_F(TitleFirst, pagesBuiltAfterTheFirstFramePaintNothing)
{
    const auto form = start();
    // Declared after the form, the counter is destroyed before it; its condition refers to the
    // form and must not outlive it.
    PaintsOnceBuilt paints(form.get(), [&] { return form->GB1 != nullptr; });
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->GB5 != nullptr; }));
    QCoreApplication::processEvents();
    // Qt puts off repaints by posting UpdateRequest events; delivering them now makes any repaint
    // still due show up in the list before it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    EXPECT_EQ(paints.painted.join(' ').toStdString(), "");
}

// A click that comes before the first frame finds every page there.
TEST_F(TitleFirst, buttonPressedBeforeTheFirstFrameShowsItsPage)
{
    const auto form = start();
    // Nothing has been shown and no events have run yet, so the click itself must get the missing
    // pages built before it can open GB3.
    form->Button1->click();
    ASSERT_TRUE(form->GB3);
    EXPECT_EQ(form->GB3->width(), 1380);
    EXPECT_EQ(form->GB0->width(), 0);
    EXPECT_EQ(form->moduleState().Exp2Direction, 1);
}

TEST_F(Shell, eachButtonShowsItsPageAndOnlyThat)
{
    // GB0 is shown at the start, so its button comes after others, where it has something to
    // change. Btn_vopr comes twice to open a page that was already shown and left.
    const QList<std::pair<QPushButton *, Page *>> buttons {
        {form->Btn_teor, form->GB1},
        {form->Btn_exp1, form->GB2},
        {form->Button1, form->GB3},
        {form->Btn_vopr, form->GB4},
        {form->Btn_otch, form->GB5},
        {form->Btn_tit, form->GB0},
        {form->Btn_vopr, form->GB4},
    };
    for (const auto &[button, page] : buttons) {
        click(button);
        EXPECT_EQ(shownPage(), page) << button->objectName().toStdString();
        EXPECT_EQ(pagesShown(), 1);
        // Showing and hiding go by width alone; the height must stay as it is.
        EXPECT_EQ(page->height(), 746);
    }
}

TEST_F(Shell, anyClickSequenceLeavesExactlyOnePageShown)
{
    // The fixed seed gives the same 60 clicks on each run, so a failure can be repeated. The same
    // button may come up twice running, and its page must then stay shown. Btn_close is left out,
    // as it would close the window.
    QRandomGenerator random(20261222);
    const QList<QPushButton *> buttons {
        form->Btn_tit, form->Btn_teor, form->Btn_exp1, form->Button1, form->Btn_vopr, form->Btn_otch};
    for (int i = 0; i < 60; ++i) {
        click(buttons[random.bounded(int(buttons.size()))]);
        ASSERT_EQ(pagesShown(), 1);
    }
}

TEST_F(Shell, pagesKeepTheirPlacesCaptionsAndColours)
{
    struct Expected
    {
        Page *page;
        QPoint place;
        const char *caption;
    };
    for (const Expected &e :
        {Expected {form->GB0, {8, 8}, "Лабораторная работа"}, Expected {form->GB1, {8, 8}, "Ход работы"},
            Expected {form->GB2, {0, 8}, "Опыт 1"}, Expected {form->GB3, {8, 0}, "Опыт 2"},
            Expected {form->GB4, {8, 8}, "Контрольные вопросы"}, Expected {form->GB5, {8, 8}, "Отчёт"}}) {
        EXPECT_EQ(e.page->pos(), e.place);
        EXPECT_EQ(e.page->title(), QString::fromUtf8(e.caption));
        EXPECT_EQ(e.page->font().pixelSize(), 16);
    }
    EXPECT_FALSE(form->GB2->parentColor());
    // Must be read before the click: GB3 takes its parent's colour until it is first opened, and
    // opening it turns that off.
    EXPECT_TRUE(form->GB3->parentColor());
    click(form->Button1);
    EXPECT_FALSE(form->GB3->parentColor());
    EXPECT_FALSE(form->GB3->parentBackground());
}

// "отчёт" comes after "вопросы", as it stands in the column; the six buttons
// keep their order around it.
TEST_F(Shell, tabCyclesTheButtonsWithZadanie2Last)
{
    EXPECT_EQ(QApplication::focusWidget(), form->Btn_tit);
    // Eight presses for seven buttons: the seventh returns to Btn_tit, where the focus began, and
    // the eighth shows the cycle starting over.
    const QList<QPushButton *> order {form->Btn_teor, form->Btn_exp1, form->Btn_vopr, form->Btn_otch, form->Btn_close,
        form->Button1, form->Btn_tit, form->Btn_teor};
    for (QPushButton *next : order) {
        key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

// Each key is pressed on a button whose page is not yet shown, so a key that did nothing would
// fail. Key_Return is the main Enter key, Key_Enter the one on the keypad.
TEST_F(Shell, spaceAndEnterClickTheFocusedButton)
{
    form->Btn_vopr->setFocus();
    key(Qt::Key_Space);
    EXPECT_EQ(shownPage(), form->GB4);
    form->Btn_exp1->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(shownPage(), form->GB2);
    form->Btn_teor->setFocus();
    key(Qt::Key_Enter);
    EXPECT_EQ(shownPage(), form->GB1);
}

TEST_F(Shell, otherCharactersAreIgnored)
{
    for (Qt::Key k : {Qt::Key_A, Qt::Key_Q, Qt::Key_1, Qt::Key_F4, Qt::Key_Backspace})
        key(k);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(shownPage(), form->GB0);
}

// The fixture already brings in testing::Test, so the parameter is added through
// WithParamInterface; TestWithParam would bring in that base a second time.
class ShellEscape : public FormFixture, public testing::WithParamInterface<const char *>
{
};

TEST_P(ShellEscape, escapeClosesWhicheverButtonHasTheFocus)
{
    form->element(GetParam())->setFocus();
    key(Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    // Escape closes the window but leaves the form alive; the display's old size is looked for
    // after the form is destroyed.
    form.reset();
    EXPECT_EQ(log->requests.last(), QSize(1920, 1080));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ShellEscape,
    testing::Values("Btn_tit", "Btn_teor", "Btn_exp1", "Button1", "Btn_vopr", "Btn_otch", "Btn_close"),
    [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

TEST_F(Shell, vykhodClosesAtOnce)
{
    click(form->Btn_close);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Shell, needlesAndLeadsAreDrawnAtRest)
{
    // The bitmaps themselves.
    const Canvas &ammeter = form->Img_str->canvas();
    // This is the needle's tip, yet it keeps the background: the line stops one pixel short of its
    // end point. The upright needle below shows the same, inked from y = 1 to 78 and bare at its
    // tip, y = 0.
    EXPECT_EQ(ammeter.pixel(4, 40), Needle::Background);
    EXPECT_EQ(ammeter.pixel(0, 78), Needle::Background);
    const Canvas &milliammeter = form->Image11->canvas();
    for (int y = 1; y < 79; ++y)
        ASSERT_EQ(milliammeter.pixel(72, y), Needle::Ink);
    EXPECT_EQ(milliammeter.pixel(72, 0), Needle::Background);
    const Canvas &leads = form->Img_shnur->canvas();
    for (int x = 35; x <= 44; ++x)
        EXPECT_NE(leads.pixel(x, 200), Needle::Background);
    EXPECT_EQ(form->Img_r1->Left(), 246);
    EXPECT_EQ(form->Img_r2->Left(), 305);

    // What the pupil sees: the upright needle is painted black and the
    // overlay's blue is nowhere to be seen.
    click(form->Button1);
    // The overlay's corner lies at (397, 65) on the page, so its column 72 is at 397 + 72 = 469,
    // and 65 + 30 is a point partway up the needle. The page must be opened first, as it has no
    // width until then.
    EXPECT_EQ(painted(form->GB3, {469, 65 + 30}), Needle::Ink);
    EXPECT_NE(painted(form->GB3, {469 + 30, 65 + 30}), Needle::Background);
    EXPECT_NE(painted(form->GB3, {397, 65 + 78}), Needle::Background);
}

} // namespace
