// SPDX-License-Identifier: GPL-3.0-or-later
// The report page as a pupil hands it in, with real keys and clicks on the
// offscreen window: the graph's marks and lines where the readings put them,
// the report saved through the file dialog and printed through the print
// dialog, and what Debian's pdftotext reads in what was written.
#include "notebook/ResultsTable.h"
#include "notebook/rules/Graph.h"
#include "tests/window/Dialogs.h"
#include "tests/window/FormFixture.h"
#include "tests/window/KnownReport.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using Notes::Quantity;

class Report : public FormFixture
{
protected:
    ResultsTable *table(int series) const { return form->element<ResultsTable>(series == 0 ? "Tbl_ser1" : "Tbl_ser2"); }

    void typeInto(QWidget *field, const QString &text)
    {
        click(field);
        type(text);
    }

    // The readings of a series, typed into the report's table.
    void typeSeries(int series, const QList<std::pair<const char *, const char *>> &readings)
    {
        for (int m = 0; m < readings.size(); ++m) {
            typeInto(table(series)->cell(m, Quantity::Current), QString::fromUtf8(readings[m].first));
            typeInto(table(series)->cell(m, Quantity::Force), QString::fromUtf8(readings[m].second));
        }
    }

    // A whole report as a pupil writes it: the readings at the bench, the
    // current reversed for the second series, then the report's fields.
    void writeKnownReport()
    {
        const Notes::Record known = knownReport();
        click(form->Btn_exp1);
        for (int series = 0; series < 2; ++series) {
            if (series == 1)
                click(form->SpeedButton1);
            click(form->element<ResultsTable>("Tbl_rez")->cell(0, Quantity::Current));
            for (const Notes::Measurement &m : known.series[series]) {
                type(m.current);
                key(Qt::Key_Tab);
                type(m.force);
                key(Qt::Key_Tab);
            }
            key(Qt::Key_Escape);
        }
        click(form->Btn_otch);
        typeInto(form->element("Edt_fio"), known.pupil);
        typeInto(form->element("Edt_klass"), known.schoolClass);
        typeInto(form->element("Mem_vyvod"), known.conclusion);
        typeInto(form->element("Mem_nabl"), known.observations);
        for (int q = 0; q < 3; ++q)
            typeInto(form->element(qPrintable(QStringLiteral("Mem_otv%1").arg(q + 1))), known.answers[q]);
    }

    static QString pdfText(const QString &pdf)
    {
        QProcess process;
        process.start(QStringLiteral(LAB11_PDFTOTEXT), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(process.waitForFinished(30000));
        return QString::fromUtf8(process.readAllStandardOutput()).simplified();
    }

    void expectEveryEntryIn(const QString &pdf)
    {
        const QString printed = pdfText(pdf);
        const Notes::Record known = knownReport();
        QStringList expected {known.pupil, known.schoolClass,
            QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), known.conclusion, known.observations};
        for (const QString &answer : known.answers)
            expected << answer;
        for (const QString &each : expected)
            EXPECT_TRUE(printed.contains(each.simplified())) << each.toStdString();
        for (const auto &series : known.series) {
            QStringList currents {QStringLiteral("I, А")}, forces {QStringLiteral("F, Н")};
            for (const Notes::Measurement &m : series) {
                currents << m.current;
                forces << m.force;
            }
            EXPECT_TRUE(printed.contains(currents.join(QLatin1Char(' ')))) << currents.join(' ').toStdString();
            EXPECT_TRUE(printed.contains(forces.join(QLatin1Char(' ')))) << forces.join(' ').toStdString();
        }
    }

    void skipWithoutPoppler()
    {
        if (QStringLiteral(LAB11_PDFTOTEXT).isEmpty())
            GTEST_SKIP() << "pdftotext is missing (Debian package poppler-utils)";
    }

    QTemporaryDir folder;
};

// ---- the graph ---------------------------------------------------------------------------

struct Reading
{
    double current;
    double force;
};

struct GraphCase
{
    const char *name = "";
    QList<std::pair<const char *, const char *>> first = {}, second = {}; // as typed into each series
    QList<Reading> firstMarks = {}, secondMarks = {}; // the marks each series must show there
    QList<Reading> firstLine = {}, secondLine = {}; // points its line passes through
    QList<Reading> bare = {}; // nothing of either series there
    bool graphEmpty = false; // no mark or line at all
};

void PrintTo(const GraphCase &row, std::ostream *out)
{
    *out << row.name;
}

class GraphPixels : public Report, public testing::WithParamInterface<GraphCase>
{
protected:
    // The page pixel of a reading: the graph stands at 16, 316 on the page;
    // I = 0, F = 0 lies 52 right of its left and 392 below its top, and an
    // ampere spans 300 pixels, a newton 120.
    static QPoint pixelOf(Reading r) { return {int(16 + 52 + r.current * 300), int(316 + 392 - r.force * 120)}; }

    static int distance(QRgb a, QColor b)
    {
        return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue());
    }
};

TEST_P(GraphPixels, marksAndLinesLandWhereTheReadingsPutThem)
{
    const GraphCase &row = GetParam();
    click(form->Btn_otch);
    QWidget *graph = form->element("Grf");
    const QImage empty = graph->grab().toImage();
    typeSeries(0, row.first);
    typeSeries(1, row.second);
    click(form->Btn_otch); // the last cell left, its frame gone
    const QImage painted = form->grab().toImage();
    EXPECT_EQ(graph->grab().toImage() == empty, row.graphEmpty);
    const auto at = [&](Reading r) { return painted.pixel(form->GB5->pos() + pixelOf(r)); };
    const QList<Reading> *marks[] = {&row.firstMarks, &row.secondMarks};
    const QList<Reading> *lines[] = {&row.firstLine, &row.secondLine};
    for (int series = 0; series < 2; ++series) {
        const QColor colour = Notes::Graph::colourOf(series);
        for (const Reading &r : *marks[series]) {
            EXPECT_EQ(at(r) | 0xff000000u, colour.rgb())
                << "series " << series << " mark at " << r.current << " А, " << r.force << " Н";
            // Circles for the first series, squares for the second: the
            // mark's corner is filled in a square only.
            const QRgb corner = painted.pixel(form->GB5->pos() + pixelOf(r) + QPoint(3, 3));
            EXPECT_EQ(distance(corner, colour) < 40, series == 1) << "series " << series << " mark's corner";
        }
        for (const Reading &r : *lines[series])
            EXPECT_LT(distance(at(r), colour), 120)
                << "series " << series << " line at " << r.current << " А, " << r.force << " Н";
    }
    for (const Reading &r : row.bare)
        for (int series = 0; series < 2; ++series)
            EXPECT_GT(distance(at(r), Notes::Graph::colourOf(series)), 200)
                << "something of series " << series << " at " << r.current << " А, " << r.force << " Н";
}

INSTANTIATE_TEST_SUITE_P(Readings, GraphPixels,
    testing::Values(GraphCase {.name = "originAtTheCorner", .first = {{"0", "0"}}, .firstMarks = {{0, 0}}},
        GraphCase {.name = "topOfBothScales", .second = {{"2", "3"}}, .secondMarks = {{2, 3}}},
        GraphCase {.name = "onePointNoLine",
            .first = {{"1", "1,5"}},
            .firstMarks = {{1, 1.5}},
            .bare = {{1.2, 1.5}, {0.8, 1.5}}},
        GraphCase {.name = "twoReadingsJoined",
            .first = {{"0,5", "1,2"}, {"1.5", "1.8"}},
            .firstMarks = {{0.5, 1.2}, {1.5, 1.8}},
            .firstLine = {{1.0, 1.5}, {0.75, 1.35}},
            .bare = {{1.75, 1.95}, {0.25, 1.05}}},
        // Least squares: F = 1.5 + 0.75 / 6.5 (I - 2.5 / 3); first to last
        // would run 10 pixels higher at 1.5 А.
        GraphCase {.name = "lineIsTheBestFitNotFirstToLast",
            .second = {{"0", "1"}, {"0,5", "2"}, {"2", "1,5"}},
            .secondMarks = {{0, 1}, {0.5, 2}, {2, 1.5}},
            .secondLine = {{1.0, 1.5 + 0.75 / 6.5 / 6}, {1.5, 1.5 + 0.75 / 6.5 * 4 / 6}},
            .bare = {{1.5, 1.5 + 0.75 / 6.5 * 4 / 6 + 0.08}, {1.0, 1.75}}},
        GraphCase {.name = "seriesMarkedApart",
            .first = {{"1", "2"}},
            .second = {{"1", "1"}},
            .firstMarks = {{1, 2}},
            .secondMarks = {{1, 1}}},
        GraphCase {.name = "incompleteAndWrongReadingsLeftOut",
            .first = {{"1", ""}, {"1,5", "3,5"}, {"", "2"}, {"0,5А", "1"}},
            .graphEmpty = true}),
    [](const testing::TestParamInfo<GraphCase> &info) { return std::string(info.param.name); });

// ---- handing it in ---------------------------------------------------------------------

TEST_F(Report, savedPdfHoldsTheNameEveryValueAndEveryAnswer)
{
    skipWithoutPoppler();
    writeKnownReport();
    ASSERT_EQ(form->notebook().record().series, knownReport().series);
    ASSERT_TRUE(QFile::exists(Notebook::keptFile()));
    const QString pdf = folder.filePath(QStringLiteral("отчёт Ивановой"));
    chooseFileInNextDialog(pdf);
    click(form->element("Btn_pdf"));
    ASSERT_TRUE(QFile::exists(pdf + QStringLiteral(".pdf"))) << "the name chosen, with .pdf added";
    expectEveryEntryIn(pdf + QStringLiteral(".pdf"));
    EXPECT_EQ(form->element<QLabel>("Lbl_sost")->text(), QStringLiteral("Отчёт сохранён: %1.pdf").arg(pdf));
    EXPECT_FALSE(form->notebook().hasUnsavedEntries());
    EXPECT_FALSE(QFile::exists(Notebook::keptFile())) << "saved entries are no longer kept";
}

TEST_F(Report, fileDialogCancelledWritesNothing)
{
    click(form->Btn_otch);
    typeInto(form->element("Edt_fio"), QStringLiteral("Петров"));
    whenShown<QFileDialog>([](QFileDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    click(form->element("Btn_pdf"));
    EXPECT_TRUE(form->notebook().hasUnsavedEntries());
    EXPECT_TRUE(QFile::exists(Notebook::keptFile()));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// The print dialog's own printer for a file: what a printer would get.
TEST_F(Report, printDialogPrintsEveryEntry)
{
    skipWithoutPoppler();
    writeKnownReport();
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    whenShown<QPrintDialog>([printed](QPrintDialog *dialog) {
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        if (!printers || !file) {
            ADD_FAILURE() << "the print dialog has no printer list or file name";
            dialog->reject();
            return;
        }
        printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)", always the last
        file->setText(printed);
        dialog->accept();
    });
    click(form->element("Btn_pech"));
    ASSERT_TRUE(QFile::exists(printed));
    expectEveryEntryIn(printed);
    EXPECT_EQ(form->element<QLabel>("Lbl_sost")->text(), QStringLiteral("Отчёт отправлен на печать."));
    EXPECT_TRUE(form->notebook().hasUnsavedEntries()) << "a printed report is not a saved one";
}

} // namespace
