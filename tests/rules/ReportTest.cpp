// SPDX-License-Identifier: GPL-3.0-or-later
// The report on paper, written by Qt's own PDF writer and read back by
// Debian's poppler-utils: every entry is there as text, the graph is lines
// and no picture, the pages are A4, and with every field written to its end
// it still takes two pages, no more.
#include "notebook/rules/Report.h"
#include "tests/window/KnownReport.h"

#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const std::array<QString, 3> Questions {QStringLiteral("1. Какими способами?"),
    QStringLiteral("2. Как изменится движение?"),
    QStringLiteral("3. Направление силы Ампера определяют с помощью правила ...")};

class PrintedReport : public testing::Test
{
protected:
    void SetUp() override
    {
        if (QStringLiteral(LAB11_PDFTOTEXT).isEmpty() || QStringLiteral(LAB11_PDFINFO).isEmpty()
            || QStringLiteral(LAB11_PDFIMAGES).isEmpty())
            GTEST_SKIP() << "pdftotext, pdfinfo or pdfimages is missing (Debian package poppler-utils)";
        ASSERT_TRUE(folder.isValid());
    }

    QString print(const Notes::Record &record)
    {
        const QString path = qEnvironmentVariableIsSet("LAB11_KEEP_PDF")
            ? qEnvironmentVariable("LAB11_KEEP_PDF")
            : folder.filePath(QStringLiteral("report.pdf"));
        QPdfWriter writer(path);
        Notes::printReport(record,
            {QStringLiteral("Наблюдение действия магнитного поля на ток"), Questions,
                QFont(QStringLiteral("Liberation Sans"))},
            writer);
        return path;
    }

    static QString run(const char *tool, const QStringList &arguments)
    {
        QProcess process;
        process.start(QString::fromUtf8(tool), arguments);
        EXPECT_TRUE(process.waitForFinished(30000)) << tool;
        EXPECT_EQ(process.exitCode(), 0) << tool << ": " << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    // As laid out on the page: a table row stays one line.
    static QString text(const QString &pdf)
    {
        return run(LAB11_PDFTOTEXT, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    }
    static int pages(const QString &pdf)
    {
        const QString info = run(LAB11_PDFINFO, {pdf});
        EXPECT_TRUE(info.contains(
            QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)"))))
            << info.toStdString();
        return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    }
    // The words of a text, whatever the lines they were laid out in.
    static QString words(const QString &text) { return text.simplified(); }

    QTemporaryDir folder;
};

TEST_F(PrintedReport, holdsEveryEntryAsText)
{
    const Notes::Record record = knownReport();
    const QString pdf = print(record);
    const QString printed = words(text(pdf));
    QStringList expected {record.pupil, record.schoolClass, QStringLiteral("15.03.2027"),
        QStringLiteral("Наблюдение действия магнитного поля на ток"), record.conclusion, record.observations};
    for (const QString &question : Questions)
        expected << question;
    for (const QString &answer : record.answers)
        expected << answer;
    for (const QString &each : expected)
        EXPECT_TRUE(printed.contains(words(each))) << each.toStdString();
    // Each series' readings in the order of their measurements, on the rows
    // of I and F.
    for (const auto &series : record.series) {
        QStringList currents {QStringLiteral("I, А")}, forces {QStringLiteral("F, Н")};
        for (const Notes::Measurement &m : series) {
            currents << m.current;
            forces << m.force;
        }
        EXPECT_TRUE(printed.contains(currents.join(QLatin1Char(' ')))) << currents.join(' ').toStdString();
        EXPECT_TRUE(printed.contains(forces.join(QLatin1Char(' '))))
            << forces.join(' ').toStdString() << " in " << printed.toStdString();
    }
    EXPECT_EQ(pages(pdf), 1);
    // pdfimages lists a heading line and a rule above the pictures it finds.
    const QStringList images
        = run(LAB11_PDFIMAGES, {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(images.size(), 2) << "the graph is drawn in lines, not as a picture: " << images.join('\n').toStdString();
}

// Every field written to its end in words of ordinary length, every cell
// full: the report takes two pages, and the last answer ends on the second.
TEST_F(PrintedReport, fullestTakesTwoPages)
{
    const auto filled = [](Notes::Field field) {
        QString text;
        for (int word = 0; text.size() < Notes::maximumLength(field); ++word)
            text += QStringLiteral("слово%1 ").arg(word % 10);
        return text.left(Notes::maximumLength(field) - 3) + QStringLiteral("end");
    };
    Notes::Record record;
    for (Notes::Field field : Notes::AllFields)
        record.text(field) = filled(field);
    for (auto &series : record.series)
        for (Notes::Measurement &m : series)
            m = {QStringLiteral("1,234567"), QStringLiteral("2,345678")};
    const QString pdf = print(record);
    EXPECT_EQ(pages(pdf), 2);
    const QString second = run(LAB11_PDFTOTEXT, {QStringLiteral("-f"), QStringLiteral("2"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(words(second).endsWith(QStringLiteral("end"))) << words(second).right(80).toStdString();
}

TEST_F(PrintedReport, emptyIsOnePageAllTheSame)
{
    const QString pdf = print(Notes::Record {});
    EXPECT_EQ(pages(pdf), 1);
    EXPECT_TRUE(words(text(pdf)).contains(QStringLiteral("Контрольные вопросы")));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
