// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's readings typed with real keys into the table on the bench and
// into the report page: what is kept, what is painted, where the keys go, and
// what a screen reader is told of the cells and the fields.
#include "notebook/ResultsTable.h"
#include "tests/window/FormFixture.h"

#include <QAccessible>
#include <QLineEdit>

namespace {

using Notes::Quantity;

// The helpers fetch widgets by object name at the moment of the call, and measurements count from
// 0 here while the hints, accessible names and object names count from 1: cell(1, ...) is the one
// the hint calls "опыт 2". Checks go by two ways, through the record the notebook keeps and
// through pixels grabbed from the window.
class Record : public FormFixture
{
protected:
    ResultsTable *table(const char *name) const { return form->element<ResultsTable>(name); }
    ResultsTable *bench() const { return table("Tbl_rez"); }
    QLineEdit *benchCell(int measurement, Quantity quantity) const { return bench()->cell(measurement, quantity); }
    const Notes::Record &record() const { return form->notebook().record(); }
    QWidget *focused() const { return QApplication::focusWidget(); }

    // What the window paints over a rectangle of a widget.
    QImage paintedOver(const QWidget *widget, QRect rect) const
    {
        // The grab is made from the whole form, not from the widget, so the page behind it and
        // whatever lies over it are in the picture too. That is why the rectangle is first moved
        // into window coordinates. RGB32 has no transparency, which lets pixels be compared
        // directly with an opaque qRgb white.
        return form->grab(rect.translated(widget->mapTo(form.get(), QPoint(0, 0))))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The pixel that stands out most from the white page.
    static QRgb inkOf(const QImage &image)
    {
        // White is the start value and the comparison is strict, so an all-white image gives white
        // back and the first of equally dark pixels wins.
        QRgb ink = qRgb(255, 255, 255);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < qGray(ink))
                    ink = image.pixel(x, y);
        return ink;
    }
    // Exact despite the detour through grey: qGray rounds down, so even 255, 255, 254 comes out as
    // 254 and counts as ink.
    static bool blank(const QImage &image) { return inkOf(image) == qRgb(255, 255, 255); }

    // The hint line under the bench table, and the place of the arrow left of it.
    QImage benchHint() const { return paintedOver(bench(), {44, 117, 675, 17}); }
    // Both rectangles are in the table's own coordinates and do not overlap: the arrow's ends at x
    // 34, y 101, the hint's begins at x 44, y 117. A hint therefore cannot be mistaken for an
    // arrow.
    QImage benchArrow() const { return paintedOver(bench(), {0, 67, 35, 35}); }
};

// ---- the table on the bench -------------------------------------------------------

struct CellCase
{
    // Becomes the end of the test's name, so it must be unique among the cases and hold nothing
    // but letters, digits or underscores.
    const char *name;
    Quantity quantity;
    const char *typed;
    // Differs from what is typed only in the case where the cell cuts the text short; a wrong
    // reading is kept as it was typed.
    const char *kept;
    const char *hint; // empty: the reading is one the meter shows
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same namespace
// as CellCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const CellCase &row, std::ostream *out)
{
    *out << row.name;
}

class BenchCell : public Record, public testing::WithParamInterface<CellCase>
{
};

TEST_P(BenchCell, keepsWhatIsTypedPaintsItAndHintsAtWhatIsWrong)
{
    const CellCase &row = GetParam();
    click(form->Btn_exp1);
    // Taken before anything is typed, to be compared with the same place at the end, when the
    // reading and perhaps a hint have been painted.
    const QImage header = paintedOver(form->GB2, {696, 88, 675, 56});
    QLineEdit *cell = benchCell(1, row.quantity);
    click(cell);
    type(QString::fromUtf8(row.typed));

    // Series 0 because the current has not been reversed, index 1 because the cell clicked belongs
    // to the second measurement.
    const Notes::Measurement &second = record().series[0][1];
    EXPECT_EQ(row.quantity == Quantity::Current ? second.current : second.force, QString::fromUtf8(row.kept));
    EXPECT_EQ(bench()->hint(), QString::fromUtf8(row.hint));
    key(Qt::Key_Escape); // the cell's frame goes; what is typed stays
    ASSERT_TRUE(form->isVisible());
    const QRgb ink = inkOf(paintedOver(cell, cell->rect()));
    // The darkest pixel stands for the colour of the text, since smoothed edges are lighter. Red
    // needs a strong red channel with little green, which black fails; black needs all three
    // channels below 90, which red fails.
    if (*row.hint) {
        EXPECT_GT(qRed(ink), 150) << "a wrong reading is painted in red";
        EXPECT_LT(qGreen(ink), 80);
        EXPECT_FALSE(blank(benchHint())) << "the hint is painted under the table";
    } else {
        EXPECT_LT(qMax(qRed(ink), qMax(qGreen(ink), qBlue(ink))), 90) << "a reading is painted in black";
        EXPECT_TRUE(blank(benchHint()));
    }
    EXPECT_EQ(paintedOver(form->GB2, {696, 88, 675, 56}), header) << "the table's picture stays as it was";
}

// Comma and point both serve as the decimal sign. The limits are tried just outside, such as 3,1
// for a meter ending at 3. The last case is cut to eight characters, and what remains, 1,234567,
// lies within 0 to 3 and so brings no hint.
INSTANTIATE_TEST_SUITE_P(Readings, BenchCell,
    testing::Values(CellCase {"currentWithAComma", Quantity::Current, "0,5", "0,5", ""},
        CellCase {"forceWithAPoint", Quantity::Force, "1.25", "1.25", ""},
        CellCase {"wholeNewtons", Quantity::Force, "3", "3", ""},
        CellCase {"unitTypedAlong", Quantity::Current, "0,5А", "0,5А", "I, опыт 2: только цифры и запятая"},
        CellCase {"twoCommas", Quantity::Force, "1,2,3", "1,2,3", "F, опыт 2: только цифры и запятая"},
        CellCase {"beyondTheAmmeter", Quantity::Current, "2,5", "2,5", "I, опыт 2: амперметр показывает от 0 до 2 А"},
        CellCase {"belowTheAmmeter", Quantity::Current, "-0,1", "-0,1", "I, опыт 2: амперметр показывает от 0 до 2 А"},
        CellCase {
            "beyondTheDynamometer", Quantity::Force, "3,1", "3,1", "F, опыт 2: динамометр показывает от 0 до 3 Н"},
        CellCase {"longerThanACell", Quantity::Force, "1,23456789", "1,234567", ""}),
    [](const testing::TestParamInfo<CellCase> &info) { return std::string(info.param.name); });

// Tab, Return and Down go through the cells measurement by measurement, current before force; Up
// and Shift+Tab go the same way back. Left and Right instead keep to one quantity and change the
// measurement, but only from the end of the text they point to.
TEST_F(Record, keysMoveFromCellToCellAndNeverWorkTheBench)
{
    click(form->Btn_exp1);
    click(benchCell(0, Quantity::Current));
    type(QStringLiteral("0,4"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), benchCell(0, Quantity::Force));
    type(QStringLiteral("1,2"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), benchCell(1, Quantity::Current));
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), benchCell(1, Quantity::Force));
    key(Qt::Key_Up);
    EXPECT_EQ(focused(), benchCell(1, Quantity::Current));
    type(QStringLiteral("0,8"));
    // After "0,8" the cursor stands at 3; Left takes it to 2 and Right back to 3, so the focus
    // stays. The next Right finds no more text and leaves the cell.
    key(Qt::Key_Left); // inside the text: the cursor moves
    key(Qt::Key_Right);
    EXPECT_EQ(focused(), benchCell(1, Quantity::Current));
    key(Qt::Key_Right); // at its end: the next measurement
    EXPECT_EQ(focused(), benchCell(2, Quantity::Current));
    // This cell is empty, so its cursor is at the start and at the end at once, and a single Left
    // is enough to go back.
    key(Qt::Key_Left); // at its start: back
    EXPECT_EQ(focused(), benchCell(1, Quantity::Current));
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), benchCell(0, Quantity::Force));
    // The experiment's letters and keys are typed, not worked.
    type(QStringLiteral("к"));
    key(Qt::Key_End);
    key(Qt::Key_PageUp);
    EXPECT_EQ(state().Exp1Switch, 0);
    // 510 is where the slider stands at the start, so none of the keys above has moved it.
    EXPECT_EQ(form->Img_polz->Left(), 510);
    const auto &kept = record().series[0];
    EXPECT_EQ(kept[0].current, QStringLiteral("0,4"));
    // The letter has replaced the "1,2" typed earlier instead of joining it: coming back to a
    // filled cell and typing overwrites it. That it is no number does not keep it out of the
    // record.
    EXPECT_EQ(kept[0].force, QStringLiteral("к"));
    EXPECT_EQ(kept[1].current, QStringLiteral("0,8"));

    // Esc leaves the table, and only then the bench's keys work again.
    key(Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(focused(), form->Btn_exp1);
    // The same letter that went into the cell a moment ago now closes the switch, and one Right
    // moves the slider by 10, from 510 to 520.
    type(QStringLiteral("к"));
    EXPECT_EQ(state().Exp1Switch, 1);
    key(Qt::Key_Right);
    EXPECT_EQ(form->Img_polz->Left(), 520);
}

TEST_F(Record, buttonsTabPastTheTableWhichItsLetterOpens)
{
    click(form->Btn_exp1);
    // The cells are left out of the Tab order of this page as long as the focus is on its buttons,
    // so a pupil working the bench by keyboard is not led through ten cells.
    for (int i = 0; i < 8; ++i) {
        key(Qt::Key_Tab);
        EXPECT_TRUE(qobject_cast<QPushButton *>(focused())) << i;
    }
    type(QStringLiteral("т"));
    EXPECT_EQ(focused(), benchCell(0, Quantity::Current));
    type(QStringLiteral("0,3"));
    // Needed before the next letter, which would otherwise be typed into the cell as text.
    key(Qt::Key_Escape);
    // In the Latin layout, the same key: N. The first empty cell now.
    type(QStringLiteral("n"));
    EXPECT_EQ(focused(), benchCell(0, Quantity::Force));
}

TEST_F(Record, pressOnTheBenchLeavesTheCellForTheBenchsKeys)
{
    click(form->Btn_exp1);
    click(benchCell(0, Quantity::Current));
    click(form->Img_vkl);
    EXPECT_EQ(state().Exp1Switch, 1);
    EXPECT_EQ(focused(), form->Btn_exp1);
    // In an empty cell Right would go to the next measurement; the slider moving shows that the
    // key now reaches the bench.
    key(Qt::Key_Right);
    EXPECT_EQ(form->Img_polz->Left(), 520);
}

TEST_F(Record, reversedCurrentHasItsOwnSeriesWithItsArrow)
{
    click(form->Btn_exp1);
    EXPECT_TRUE(blank(benchArrow())) << "nothing beside the table before it is used";
    click(benchCell(0, Quantity::Current));
    type(QStringLiteral("0,4"));
    const QRgb clockwise = inkOf(benchArrow());
    EXPECT_GT(qGreen(clockwise), qRed(clockwise)) << "the green arrow of the current as it was";

    // Reversing the current switches the bench table to the other series. The same ten cells then
    // show that series' readings, which is why the first one is empty although "0,4" is still in
    // the record.
    click(form->SpeedButton1);
    EXPECT_EQ(bench()->series(), 1);
    EXPECT_TRUE(benchCell(0, Quantity::Current)->text().isEmpty());
    const QRgb counterClockwise = inkOf(benchArrow());
    EXPECT_GT(qRed(counterClockwise), qGreen(counterClockwise)) << "the orange arrow of the reversed current";
    click(benchCell(0, Quantity::Current));
    type(QStringLiteral("0,6"));
    EXPECT_EQ(record().series[1][0].current, QStringLiteral("0,6"));
    EXPECT_EQ(record().series[0][0].current, QStringLiteral("0,4"));

    key(Qt::Key_Escape); // then the bench's key for the current
    type(QStringLiteral("н"));
    // Direction and series are numbered differently: direction 1 goes with series 0. The key
    // brings the first series back, and its "0,4" with it.
    EXPECT_EQ(state().Exp1Direction, 1);
    EXPECT_EQ(benchCell(0, Quantity::Current)->text(), QStringLiteral("0,4"));
    // The report has a table for each series, so both readings show there whichever way the
    // current runs at the bench.
    EXPECT_EQ(table("Tbl_ser1")->cell(0, Quantity::Current)->text(), QStringLiteral("0,4"));
    EXPECT_EQ(table("Tbl_ser2")->cell(0, Quantity::Current)->text(), QStringLiteral("0,6"));
}

TEST_F(Record, cellLeftWithNothingWrittenLeavesTheBenchAsItWas)
{
    click(form->Btn_exp1);
    const QImage before = paintedOver(bench(), bench()->rect());
    click(benchCell(3, Quantity::Force));
    // Without this check the comparison below would also pass if entering the cell painted nothing
    // at all.
    EXPECT_NE(paintedOver(bench(), bench()->rect()), before) << "the cell typed in is marked";
    key(Qt::Key_Escape);
    EXPECT_EQ(paintedOver(bench(), bench()->rect()), before);
}

// The cells are where the table's picture has its empty cells: inside them
// the picture is see-through, and its grid lines run just outside.
TEST_F(Record, benchCellsLieInTheCellsOfTheTablesPicture)
{
    const auto *picture = form->element<PictureElement>("Image7");
    const QImage image = picture->picture().shown(true);
    for (int m = 0; m < Notes::MeasurementCount; ++m)
        for (Quantity q : {Quantity::Current, Quantity::Force}) {
            // The cell is mapped to the page and then shifted by the picture's position, which
            // gives pixel coordinates within the picture. This holds while the picture sits
            // directly on GB2 and is not scaled.
            const QRect cell = QRect(benchCell(m, q)->mapTo(form->GB2, QPoint(0, 0)), benchCell(m, q)->size())
                                   .translated(-picture->pos());
            const std::string name = benchCell(m, q)->objectName().toStdString();
            // QRect's right and bottom are the last pixels inside, hence <=. ASSERT stops at the
            // first opaque pixel instead of reporting thousands.
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << name << " at " << x << "," << y;
            const QPoint middle = cell.center();
            // One pixel beyond the middle of each side: for a cell at x 100 that is 10 wide,
            // right() is 109 and the columns looked at are 99 and 110. A cell moved or resized by
            // a pixel no longer fits between the lines.
            for (QPoint line : {QPoint(cell.left() - 1, middle.y()), QPoint(cell.right() + 1, middle.y()),
                     QPoint(middle.x(), cell.top() - 1), QPoint(middle.x(), cell.bottom() + 1)})
                EXPECT_LT(qGray(image.pixel(line)), 64) << name << ": no grid line at " << line.x() << "," << line.y();
        }
}

TEST_F(Record, entriesSurvivePageChangesAndShowWhereverTheyStand)
{
    click(form->Btn_exp1);
    click(benchCell(4, Quantity::Force));
    type(QStringLiteral("2,2"));
    for (QPushButton *button : {form->Btn_tit, form->Btn_teor, form->Button1, form->Btn_vopr, form->Btn_exp1})
        click(button);
    EXPECT_EQ(benchCell(4, Quantity::Force)->text(), QStringLiteral("2,2"));
    click(form->Btn_otch);
    QLineEdit *inReport = table("Tbl_ser1")->cell(4, Quantity::Force);
    EXPECT_EQ(inReport->text(), QStringLiteral("2,2"));
    // The edit now goes the other way: typed in the report, where it replaces "2,2", and read at
    // the bench. Both tables work on one record, so neither may hold a copy of its own.
    click(inReport);
    type(QStringLiteral("2,4"));
    click(form->Btn_exp1);
    EXPECT_EQ(benchCell(4, Quantity::Force)->text(), QStringLiteral("2,4"));
}

// ---- the report page ------------------------------------------------------------------

TEST_F(Record, reportFieldsTakeWhatIsTypedAndTabVisitsThemAsTheyStand)
{
    click(form->Btn_otch);
    // The full list of stops: 2 fields, 10 cells in each of two tables, 5 text fields and 3
    // buttons, 30 in all. Since the lists are compared whole, an added or missing stop shows as
    // well as a wrong order.
    QStringList expected {QStringLiteral("Edt_fio"), QStringLiteral("Edt_klass")};
    for (const char *series : {"Tbl_ser1", "Tbl_ser2"})
        for (int m = 1; m <= Notes::MeasurementCount; ++m)
            expected << QStringLiteral("%1/I%2").arg(series).arg(m) << QStringLiteral("%1/F%2").arg(series).arg(m);
    expected << QStringLiteral("Mem_vyvod") << QStringLiteral("Mem_nabl") << QStringLiteral("Mem_otv1")
             << QStringLiteral("Mem_otv2") << QStringLiteral("Mem_otv3") << QStringLiteral("Btn_pdf")
             << QStringLiteral("Btn_pech") << QStringLiteral("Btn_close");
    // Cells are called I1 to F5 in both tables, so their names need the table's in front to tell
    // the two apart.
    const auto nameOf = [](const QWidget *widget) {
        if (auto *table = qobject_cast<ResultsTable *>(widget->parentWidget()))
            return table->objectName() + QLatin1Char('/') + widget->objectName();
        return widget->objectName();
    };
    QStringList visited;
    const QHash<QString, QString> typed {{QStringLiteral("Edt_fio"), QStringLiteral("Петров Пётр")},
        {QStringLiteral("Edt_klass"), QStringLiteral("11 А")}, {QStringLiteral("Tbl_ser2/F3"), QStringLiteral("0,5")},
        {QStringLiteral("Mem_vyvod"), QStringLiteral("Сила растёт\nс током")},
        {QStringLiteral("Mem_otv3"), QStringLiteral("левой руки")}};
    // Starting from the page's button makes the first Tab land on the first field.
    form->Btn_otch->setFocus();
    for (int i = 0; i < expected.size(); ++i) {
        // Text is typed between the Tabs, so the walk also shows that a filled field lets the
        // focus go and that Tab in a text field moves on instead of being inserted.
        key(Qt::Key_Tab);
        visited << nameOf(focused());
        if (typed.contains(visited.last()))
            type(typed.value(visited.last()));
    }
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(record().pupil, QStringLiteral("Петров Пётр"));
    EXPECT_EQ(record().schoolClass, QStringLiteral("11 А"));
    EXPECT_EQ(record().series[1][2].force, QStringLiteral("0,5"));
    EXPECT_EQ(record().conclusion, QStringLiteral("Сила растёт\nс током"));
    EXPECT_EQ(record().answers[2], QStringLiteral("левой руки"));

    // Esc leaves a field for the page's button; the window stays.
    click(form->element("Mem_otv1"));
    key(Qt::Key_Escape);
    EXPECT_EQ(focused(), form->Btn_otch);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Record, longTextIsCutWhereItGoesBeyondItsField)
{
    click(form->Btn_otch);
    click(form->element("Mem_otv1"));
    type(QString(Notes::maximumLength(Notes::Field::Answer1) - 2, QLatin1Char('a')));
    // Two places are left for four letters: "b" and "c" fit, "d" and "e" are dropped. The ending
    // "aabc" shows that the cut falls on the new text and not on what stood there before.
    type(QStringLiteral("bcde"));
    EXPECT_EQ(record().answers[0].size(), Notes::maximumLength(Notes::Field::Answer1));
    EXPECT_TRUE(record().answers[0].endsWith(QStringLiteral("aabc")));
}

// ---- what a screen reader is told -------------------------------------------------------

TEST_F(Record, screenReaderReadsEachCellWithItsRowColumnSeriesAndHint)
{
    const auto of = [](QObject *object) { return QAccessible::queryAccessibleInterface(object); };
    click(form->Btn_exp1);
    QAccessibleInterface *group = of(bench());
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    // Five measurements of two quantities. The children run current, force, current, force, so the
    // force of measurement 2 is child 2 * 2 + 1 = 5; an ASSERT because that child is used next.
    ASSERT_EQ(group->childCount(), 10);
    EXPECT_EQ(group->child(5)->object(), benchCell(2, Quantity::Force));
    QAccessibleInterface *cell = of(benchCell(2, Quantity::Force));
    EXPECT_EQ(cell->role(), QAccessible::EditableText);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("сила F в ньютонах, опыт 3"));
    EXPECT_EQ(cell->text(QAccessible::Description), QStringLiteral("ток по часовой стрелке"));
    click(benchCell(2, Quantity::Force));
    type(QStringLiteral("4"));
    // The hint follows the series' direction and comes without the "F, опыт 3" that the painted
    // one starts with, as the cell's name already says it.
    EXPECT_EQ(cell->text(QAccessible::Description),
        QStringLiteral("ток по часовой стрелке. динамометр показывает от 0 до 3 Н"));
    EXPECT_EQ(cell->text(QAccessible::Value), QStringLiteral("4"));
    key(Qt::Key_Escape);
    click(form->SpeedButton1);
    // The interface fetched earlier still serves, because the cell is the same object in both
    // series. Its description follows the switch: the other direction, and no hint, since nothing
    // is written there in the second series.
    EXPECT_EQ(cell->text(QAccessible::Description), QStringLiteral("ток против часовой стрелки"));
    EXPECT_EQ(
        of(benchCell(0, Quantity::Current))->text(QAccessible::Name), QStringLiteral("сила тока I в амперах, опыт 1"));

    click(form->Btn_otch);
    const QHash<QString, QString> names {{QStringLiteral("Edt_fio"), QStringLiteral("фамилия и имя ученика")},
        {QStringLiteral("Mem_nabl"), QStringLiteral("наблюдения к опыту 2")},
        {QStringLiteral("Mem_otv2"), QStringLiteral("ответ на вопрос 2")},
        {QStringLiteral("Btn_pdf"), QStringLiteral("сохранить PDF")}};
    for (auto name = names.begin(); name != names.end(); ++name)
        EXPECT_EQ(of(form->element(qPrintable(name.key())))->text(QAccessible::Name), name.value())
            << name.key().toStdString();
    // The page reads its fields in the order they stand, each question
    // before its answer.
    QAccessibleInterface *page = of(form->GB5);
    QStringList order;
    for (int i = 0; i < page->childCount(); ++i)
        order << page->child(i)->object()->objectName();
    EXPECT_LT(order.indexOf(QStringLiteral("Lbl_vopr2")), order.indexOf(QStringLiteral("Mem_otv2")));
    EXPECT_LT(order.indexOf(QStringLiteral("Mem_otv2")), order.indexOf(QStringLiteral("Lbl_vopr3")));
    // Counts the page's children of all kinds, so a label or field added to the report page means
    // changing this number too.
    EXPECT_EQ(order.size(), 22);
}

} // namespace
