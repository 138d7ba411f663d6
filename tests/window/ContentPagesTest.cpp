// SPDX-License-Identifier: GPL-3.0-or-later
// The reading pages and the experiments' task texts: every wrapped text takes
// the original number of lines and stays clear of its frame.
#include "tests/window/FormFixture.h"

#include <ostream>

#include "toolkit/Shape.h"
#include "toolkit/TextLabel.h"

namespace {

struct WrappedText
{
    const char *label;
    int lines;
    const char *frame; // the frame or box around it, if any
};

void PrintTo(const WrappedText &t, std::ostream *out)
{
    *out << t.label;
}

const WrappedText Texts[] = {
    {"Label5", 1, "Shape3"},
    {"Label6", 2, "Shape4"},
    {"Label8", 3, "Shape2"},
    {"Label9", 2, "Shape6"},
    {"Label13", 1, "Shape7"},
    {"Label21", 2, "Shape5"},
    {"Label7", 3, "Shape8"},
    {"Label10", 1, "Shape9"},
    {"Label44", 2, "Shape10"},
    {"Label25", 4, "Shape20"},
    {"Label26", 2, "Shape21"},
    {"Lbl_rez", 8, nullptr},
};

class WrappedTexts : public FormFixture, public testing::WithParamInterface<WrappedText>
{
};

TEST_P(WrappedTexts, wrapIntoTheOriginalLineCountInsideTheirFrames)
{
    const WrappedText t = GetParam();
    auto *label = form->element<TextLabel>(t.label);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->lines().size(), t.lines) << label->lines().join(QStringLiteral(" | ")).toStdString();
    const QFontMetricsF metrics(label->font());
    for (const QString &line : label->lines())
        EXPECT_LE(metrics.horizontalAdvance(line), label->width()) << line.toStdString();
    if (t.frame) {
        const QRect frame = form->element(t.frame)->geometry();
        const QRect inside = frame.adjusted(1, 1, -1, -1); // clear of the one-pixel outline
        EXPECT_TRUE(inside.contains(label->geometry())) << t.label;
        EXPECT_TRUE(label->geometry().top() > frame.top() && label->geometry().bottom() < frame.bottom());
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, WrappedTexts, testing::ValuesIn(Texts),
    [](const testing::TestParamInfo<WrappedText> &info) { return info.param.label; });

using ContentPages = FormFixture;

TEST_F(ContentPages, textsAreKeptAsStoredWithTheDoubledSpace)
{
    auto *step1 = form->element<TextLabel>("Label8");
    EXPECT_TRUE(step1->text().contains(QStringLiteral("соберите  электрическую")));
    EXPECT_FALSE(step1->text().endsWith(QLatin1Char('.')));
    EXPECT_TRUE(form->element<TextLabel>("Label26")->text().endsWith(QStringLiteral("правила ...")));
}

// The five-point task of experiment 2 grows downwards with its lines; it must
// stay on the page and clear of the wiring and the switch to its left.
TEST_F(ContentPages, experiment2TaskTextStaysOnItsPage)
{
    auto *task = form->element<TextLabel>("Label31");
    EXPECT_EQ(task->lines().size(), 18);
    EXPECT_LT(task->geometry().bottom(), 746);
    EXPECT_GE(task->x(), form->element("Img_ff")->geometry().right());
}

} // namespace
