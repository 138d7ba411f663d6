// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/rules/Report.h"

#include "notebook/rules/Graph.h"
#include "notebook/rules/Values.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QTextTable>

namespace Notes {
namespace {

// Builds the report as a rich text document measured in the device's own pixels and prints it.
// printReport sets the page first, because the page size and the graph's width are read back from
// the device. A Writer then appends blocks at one cursor from top to bottom. The graph goes in as
// a placeholder character, for which the document's layout asks GraphObject for a size and a
// drawing. Headings are moved over page ends only when all the text is in, since that depends on
// where the blocks came to lie.
constexpr int GraphObjectType = QTextFormat::UserObject + 1;
constexpr double BodyPoints = 10.5;
constexpr double GraphWidthShare = 0.8; // of the page's text width

// The graph as an object in the text: it takes its share of the page width
// and draws itself, scaled from its own frame, with the painter it is given.
class GraphObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    GraphObject(const Record &record, QFont font, double width)
        : m_record(record)
        , m_font(std::move(font))
        , m_width(width)
    {
        // Pixels here are units of the graph's frame: drawObject scales the painter, so the
        // lettering grows with the graph and does not depend on the device's resolution.
        m_font.setPixelSize(14);
    }

    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &) override
    {
        // Keeps the frame's proportions, so both scale factors in drawObject come out equal and
        // circles and letters are not stretched.
        return {m_width, m_width * Graph::FrameSize.height() / Graph::FrameSize.width()};
    }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int, const QTextFormat &) override
    {
        // The painter is shared with the rest of the page: without save and restore the shift and
        // scale would carry over to the text drawn after the graph.
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / Graph::FrameSize.width(), rect.height() / Graph::FrameSize.height());
        Graph::paint(*painter, m_record, m_font);
        painter->restore();
    }

private:
    // A reference, not a copy: the record has to live until the document is printed.
    const Record &m_record;
    QFont m_font;
    double m_width;
};

// Writes the report's blocks one after another at a cursor. The text's
// margins, borders and paddings are given in points; the layout takes its
// lengths at 96 per inch and scales them to the device itself.
class Writer
{
public:
    explicit Writer(QTextDocument &document)
        : m_cursor(&document)
    { }

    void heading(const QString &text, double points = BodyPoints + 2)
    {
        QTextBlockFormat block;
        // At the default 12.5 points this gives 10 points above and 3.75 below, which is 13.3 and
        // 5 layout units.
        block.setTopMargin(points * 0.8 * m_point);
        block.setBottomMargin(points * 0.3 * m_point);
        QTextCharFormat chars;
        chars.setFontWeight(QFont::Bold);
        chars.setFontPointSize(points);
        paragraph(text, block, chars);
        // After paragraph the cursor stands in the last block written, which is the heading itself
        // as long as its text is one line.
        m_headings << m_cursor.block();
    }

    // A heading that would end a page goes over to the next with what it heads.
    void keepHeadingsWithTheirText(QTextDocument &document)
    {
        // Positions run on through the whole document, so dividing by the page height gives the
        // page number, from 0.
        const double page = document.pageSize().height();
        QAbstractTextDocumentLayout *layout = document.documentLayout();
        // Headings are visited in document order, so a break set for one has already shifted the
        // later ones when they are measured.
        for (QTextBlock heading : std::as_const(m_headings)) {
            const QTextBlock next = heading.next();
            if (!next.isValid())
                continue;
            const int headingPage = int(layout->blockBoundingRect(heading).top() / page);
            // The 1 taken off keeps a text that ends exactly at the page's end on that page: with
            // pages of 1000, a bottom of 1000 gives page 0, not 1. A text that itself runs over
            // the page end also counts as ending on the next.
            const int textPage = int((layout->blockBoundingRect(next).bottom() - 1) / page);
            if (headingPage == textPage)
                continue;
            QTextCursor at(heading);
            // setBlockFormat replaces the whole format, so the break is added to a copy that keeps
            // the heading's margins.
            QTextBlockFormat format = heading.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            at.setBlockFormat(format);
        }
    }

    void text(const QString &text, bool italic = false, double spaceAbove = 0)
    {
        QTextCharFormat chars;
        chars.setFontItalic(italic);
        chars.setFontPointSize(BodyPoints);
        QTextBlockFormat block;
        block.setTopMargin(spaceAbove * m_point);
        block.setBottomMargin(BodyPoints * 0.3 * m_point);
        // Each line the pupil broke stays a line of its own.
        paragraph(text, block, chars);
    }

    void table(const Record &record, int series)
    {
        QTextTableFormat format;
        format.setBorder(0.4 * m_point);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(Qt::black);
        format.setCellPadding(BodyPoints * 0.3 * m_point);
        format.setCellSpacing(0);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        // The heading column takes 30 percent and each measurement 14, which fills the width
        // exactly with five measurements: 30 + 5 x 14 = 100.
        QList<QTextLength> widths {QTextLength(QTextLength::PercentageLength, 30)};
        for (int m = 0; m < MeasurementCount; ++m)
            widths << QTextLength(QTextLength::PercentageLength, 14);
        format.setColumnWidthConstraints(widths);
        QTextTable *table = m_cursor.insertTable(3, 1 + MeasurementCount, format);
        QTextCharFormat chars;
        chars.setFontPointSize(BodyPoints);
        const auto put = [&](int row, int column, const QString &text) {
            // A new cell holds one empty block, so it is formatted and filled in place.
            QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
            QTextBlockFormat centred;
            centred.setAlignment(column == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
            cell.setBlockFormat(centred);
            cell.insertText(text, chars);
        };
        put(0, 0, QStringLiteral("Номер опыта"));
        const Quantity rows[] = {Quantity::Current, Quantity::Force};
        for (int r = 0; r < 2; ++r)
            put(r + 1, 0, headingOf(rows[r]));
        for (int m = 0; m < MeasurementCount; ++m) {
            put(0, m + 1, QString::number(m + 1));
            // The entry is printed as the pupil typed it, not as a parsed number, so one that is
            // no valid reading still shows.
            for (int r = 0; r < 2; ++r)
                put(r + 1, m + 1, record.text(Cell {series, m, rows[r]}).trimmed());
        }
        // The next paragraph goes into the block that follows the table.
        m_cursor.movePosition(QTextCursor::End);
        // The block after the table is already there and empty; without this, paragraph would
        // insert another and leave a blank line.
        m_first = true;
    }

    void graph()
    {
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignHCenter);
        block.setTopMargin(BodyPoints * 0.5 * m_point);
        m_cursor.insertBlock(block);
        QTextCharFormat object;
        // The layout finds the handler by this type, so it must be the one printReport registers.
        object.setObjectType(GraphObjectType);
        m_cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
    }

private:
    void paragraph(const QString &text, const QTextBlockFormat &block, const QTextCharFormat &chars)
    {
        // An empty text still yields one empty line, so an unanswered question keeps a block of
        // its own and a heading always has one after it.
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            // A new document already holds one empty block, which the first line takes over.
            if (m_first)
                m_cursor.setBlockFormat(block);
            else
                m_cursor.insertBlock(block);
            m_first = false;
            m_cursor.insertText(line, chars);
        }
    }

    // Layout units in a point: 10.5 points make 14 units. Font sizes are set in points and do not
    // need it.
    static constexpr double m_point = 96.0 / 72.0;
    QTextCursor m_cursor;
    bool m_first = true;
    QList<QTextBlock> m_headings;
};

QString dateOf(const Record &record)
{
    return (record.date.isValid() ? record.date : QDate::currentDate()).toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

void printReport(const Record &record, const ReportTexts &texts, QPagedPaintDevice &device)
{
    // Must come before width() and height() are read. The margins leave 175 x 267 mm of the sheet,
    // so the graph is 140 mm wide.
    device.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter));

    // Laid out for the device itself, in its own pixels: one page of the
    // document is the printable part of one sheet.
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setPageSize(QSizeF(device.width(), device.height()));
    // The device's page layout already holds the margins; a document margin would add to them.
    document.setDocumentMargin(0);
    QFont font = texts.font;
    font.setPointSizeF(BodyPoints);
    document.setDefaultFont(font);
    // The layout does not own its handler, so the graph stays a local that lasts until printing is
    // over.
    GraphObject graph(record, font, device.width() * GraphWidthShare);
    document.documentLayout()->registerHandler(GraphObjectType, &graph);

    Writer out(document);
    out.heading(QStringLiteral("Лабораторная работа «%1»").arg(texts.title), BodyPoints + 4);
    const QString who = QStringLiteral("Ученик: %1    Класс: %2    Дата: %3");
    // One call with three arguments fills the places in a single pass, so a name that contains
    // "%2" is not filled in again.
    out.text(who.arg(record.pupil.trimmed(), record.schoolClass.trimmed(), dateOf(record)));
    out.heading(QStringLiteral("Опыт 1. Результаты измерений"));
    for (int series = 0; series < SeriesCount; ++series) {
        out.text(Graph::captionOf(series), true, BodyPoints * 0.6);
        out.table(record, series);
    }
    out.heading(QStringLiteral("График зависимости силы F от силы тока I"));
    out.graph();
    out.heading(QStringLiteral("Вывод"));
    out.text(record.conclusion);
    out.heading(QStringLiteral("Опыт 2. Наблюдения"));
    out.text(record.observations);
    out.heading(QStringLiteral("Контрольные вопросы"));
    for (int q = 0; q < 3; ++q) {
        out.text(texts.questions[q], true);
        out.text(record.answers[q]);
    }
    out.keepHeadingsWithTheirText(document);
    // With a page size set, print keeps the document's own pages instead of laying the text out
    // anew.
    document.print(&device);
}

} // namespace Notes

#include "Report.moc"
