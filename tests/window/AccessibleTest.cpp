// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told, asked through Qt's accessibility interfaces
// of the real window on the offscreen platform: the texts are the words that
// are painted, the meters read what their pictures show, and the switch and
// the slider work through their interfaces as a click and a drag do.
#include "tests/window/FormFixture.h"

#include "toolkit/TextLabel.h"

#include <QAccessible>
#include <QRegularExpression>

namespace {

class ScreenReader : public FormFixture
{
protected:
    static QAccessibleInterface *of(QObject *object) { return QAccessible::queryAccessibleInterface(object); }

    static QString description(QObject *object) { return of(object)->text(QAccessible::Description); }

    QString ammeter() const { return description(form->element("Img_A")); }
    QString dynamometer() const { return description(form->element("Img_din")); }
    QString milliammeter() const { return description(form->element("Image10")); }
    QString ring() const { return description(form->Img_r1); }

    void pressSwitch(QObject *picture)
    {
        of(picture)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    void slideTo(QObject *picture, int left) { of(picture)->valueInterface()->setCurrentValue(left); }

    static QString words(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }
};

TEST_F(ScreenReader, everyTextIsReadWholeWithTheWordsThatArePainted)
{
    int texts = 0;
    for (Page *page : pages())
        for (TextLabel *label : page->findChildren<TextLabel *>()) {
            QAccessibleTextInterface *text = of(label)->textInterface();
            ASSERT_NE(text, nullptr) << label->objectName().toStdString();
            const QString read = text->text(0, text->characterCount());
            EXPECT_EQ(read, label->text()) << label->objectName().toStdString();
            EXPECT_EQ(words(read), words(label->lines().join(QString()))) << label->objectName().toStdString();
            ++texts;
        }
    EXPECT_EQ(texts, 27);
}

TEST_F(ScreenReader, onlyTheShownPageAndWhatIsOnItAreVisible)
{
    click(form->Btn_exp1);
    for (Page *page : pages()) {
        QAccessibleInterface *panel = of(page);
        EXPECT_EQ(panel->role(), QAccessible::Grouping);
        EXPECT_EQ(panel->text(QAccessible::Name), page->title());
        const bool shown = page == form->GB2;
        EXPECT_EQ(panel->state().invisible, !shown) << page->title().toStdString();
        ASSERT_GT(panel->childCount(), 0);
        for (int i = 0; i < panel->childCount(); ++i) {
            EXPECT_EQ(panel->child(i)->state().invisible, !shown) << page->title().toStdString() << " " << i;
            EXPECT_FALSE(panel->child(i)->text(QAccessible::Name).isEmpty());
        }
    }
}

struct ReadingCase
{
    const char *name;
    int direction;
    int sliderLeft;
    const char *ammeter;
    const char *dynamometer;
};

void PrintTo(const ReadingCase &row, std::ostream *out)
{
    *out << row.name;
}

class Experiment1Readings : public ScreenReader, public testing::WithParamInterface<ReadingCase>
{
};

TEST_P(Experiment1Readings, followTheNeedleAndThePointerAsASlideOfTheSliderLeavesThem)
{
    const ReadingCase &row = GetParam();
    click(form->Btn_exp1);
    pressSwitch(form->Img_vkl);
    ASSERT_EQ(state().Exp1Switch, 1);
    EXPECT_TRUE(of(form->Img_vkl)->state().checked);
    if (row.direction == 2)
        click(form->SpeedButton1);
    slideTo(form->Img_polz, row.sliderLeft);
    EXPECT_EQ(form->Img_polz->Left(), row.sliderLeft);
    EXPECT_EQ(of(form->Img_polz)->valueInterface()->currentValue().toInt(), row.sliderLeft);
    EXPECT_EQ(ammeter(), QString::fromUtf8(row.ammeter));
    EXPECT_EQ(dynamometer(), QString::fromUtf8(row.dynamometer));
}

INSTANTIATE_TEST_SUITE_P(Scale, Experiment1Readings,
    testing::Values(ReadingCase {"atRest", 1, 510, "0 А", "1 Н"},
        ReadingCase {"needleTurnsOneDegreeFirst", 1, 511, "0,02 А", "1 Н"},
        ReadingCase {"pointerFollowsOnePixelLater", 1, 512, "0,02 А", "1,01 Н"},
        ReadingCase {"midway", 1, 600, "0,9 А", "1,45 Н"}, ReadingCase {"farEnd", 1, 710, "2 А", "2 Н"},
        ReadingCase {"midwayReversed", 2, 600, "0,9 А", "0,55 Н"},
        ReadingCase {"farEndReversed", 2, 710, "2 А", "0 Н"}),
    [](const testing::TestParamInfo<ReadingCase> &info) { return std::string(info.param.name); });

TEST_F(ScreenReader, ammeterReadsTheNeedleNotAnOldDeflection)
{
    click(form->Btn_exp1);
    pressSwitch(form->Img_vkl);
    slideTo(form->Img_polz, 710);
    pressSwitch(form->Img_vkl);
    pressSwitch(form->Img_vkl);
    // Closing again leaves the needle at rest until the slider moves.
    EXPECT_EQ(state().MeterDeflection, 120);
    EXPECT_EQ(ammeter(), QStringLiteral("0 А"));
    EXPECT_EQ(dynamometer(), QStringLiteral("1 Н"));
    EXPECT_FALSE(of(form->Img_vkl)->state().invisible);
}

TEST_F(ScreenReader, sliderSetThroughItsValueEqualsADrag)
{
    click(form->Btn_exp1);
    pressSwitch(form->Img_vkl);
    slideTo(form->Img_polz, 5000);
    EXPECT_EQ(form->Img_polz->Left(), 710);
    EXPECT_EQ(state().MagnetShift, 80);
    EXPECT_EQ(form->Img_magn->Top(), 354);
    EXPECT_EQ(form->Img_pruz->height(), 250);
    EXPECT_EQ(QPoint(state().NeedleTipX, state().NeedleTipY), QPoint(140, 40));
    EXPECT_FALSE(state().Dragging);
}

class SliderActions : public ScreenReader, public testing::WithParamInterface<const char *>
{
};

// A screen reader's increase and decrease actions move as the arrow keys do.
TEST_P(SliderActions, stepAsTheArrowKeysDo)
{
    const bool rheostat = QString::fromLatin1(GetParam()) == QLatin1String("Img_polz");
    click(rheostat ? form->Btn_exp1 : form->Button1);
    QWidget *slider = form->element(GetParam());
    slideTo(slider, rheostat ? 600 : 290);
    const int start = slider->x();
    key(Qt::Key_Right);
    const int step = slider->x() - start;
    ASSERT_GT(step, 0);
    QAccessibleActionInterface *actions = of(slider)->actionInterface();
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(slider->x(), start);
    actions->doAction(QAccessibleActionInterface::increaseAction());
    actions->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(slider->x(), start + 2 * step);
}

INSTANTIATE_TEST_SUITE_P(Draggables, SliderActions, testing::Values("Img_polz", "Img_mag"));

TEST_F(ScreenReader, experiment2ReadsTheMeterAndTheRingsSwing)
{
    click(form->Button1);
    EXPECT_EQ(milliammeter(), QStringLiteral("0 мА"));
    pressSwitch(form->Img_k);
    EXPECT_EQ(milliammeter(), QStringLiteral("50 мА, стрелка вправо"));
    EXPECT_EQ(ring(), QStringLiteral("висит прямо"));
    slideTo(form->Img_mag, 290);
    EXPECT_EQ(ring(), QStringLiteral("отклонился вправо на 15 пикселей"));
    click(form->SpeedButton3);
    slideTo(form->Img_mag, 231);
    EXPECT_EQ(ring(), QStringLiteral("отклонился влево на 30 пикселей"));
    EXPECT_TRUE(description(form->Img_mag).startsWith(QStringLiteral("к мотку обращён северный полюс N")));
    click(form->SpeedButton2);
    EXPECT_EQ(milliammeter(), QStringLiteral("50 мА, стрелка влево"));
    EXPECT_EQ(ring(), QStringLiteral("висит прямо"));
}

} // namespace
