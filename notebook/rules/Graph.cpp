// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/rules/Graph.h"

#include "notebook/rules/Values.h"

#include <QPainter>

#include <algorithm>

namespace Notes::Graph {
namespace {

// Also the margin of the clip in paint, so a larger mark widens that as well.
constexpr double MarkSize = 9.0;
const QColor MinorGrid(226, 226, 226);
const QColor MajorGrid(178, 178, 178);

// "0,5": a tick's label as the scales print it.
QString tickLabel(double value)
{
    // Three significant digits without trailing zeros: 0.5 gives "0,5", 2.0 gives "2", and 1.234
    // gives "1,23". spoken uses it for readings too.
    return QString::number(value, 'g', 3).replace(QLatin1Char('.'), QLatin1Char(','));
}

void paintGrid(QPainter &painter)
{
    const double left = PlotArea.left(), right = PlotArea.right();
    const double top = PlotArea.top(), bottom = PlotArea.bottom();
    // A tenth of an ampere and a tenth of a newton, as on graph paper; a
    // darker line every half.
    for (int tenth = 0; tenth <= 20; ++tenth) {
        // Ten steps to the ampere, 30 units each: tenth 5 lies at 52 + 150 = 202, the darker line
        // of 0,5 А.
        const double x = left + tenth * UnitsPerAmpere / 10.0;
        painter.setPen(QPen(tenth % 5 == 0 ? MajorGrid : MinorGrid, 1.0));
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    }
    for (int tenth = 0; tenth <= 30; ++tenth) {
        // Frame y grows downwards, so forces are subtracted from the bottom: 1 Н lies at 392 - 120
        // = 272.
        const double y = bottom - tenth * UnitsPerNewton / 10.0;
        painter.setPen(QPen(tenth % 5 == 0 ? MajorGrid : MinorGrid, 1.0));
        painter.drawLine(QPointF(left, y), QPointF(right, y));
    }
}

void paintAxes(QPainter &painter, const QFont &font)
{
    const double left = PlotArea.left(), bottom = PlotArea.bottom();
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(QPointF(left, bottom), QPointF(PlotArea.right() + 4, bottom));
    painter.drawLine(QPointF(left, bottom), QPointF(left, PlotArea.top() - 4));
    painter.setFont(font);
    // The font must have its size set in pixels; for one set in points pixelSize() returns -1 and
    // the label boxes would collapse.
    const double line = font.pixelSize() * 1.25;
    for (int half = 0; half <= 4; ++half) {
        const double x = left + half * UnitsPerAmpere / 2.0;
        painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + 4));
        painter.drawText(QRectF(x - 30, bottom + 6, 60, line), Qt::AlignHCenter | Qt::AlignTop, tickLabel(half / 2.0));
    }
    // The labels end 8 units left of the axis, clear of the ticks that reach out 4.
    for (int half = 0; half <= 6; ++half) {
        const double y = bottom - half * UnitsPerNewton / 2.0;
        painter.drawLine(QPointF(left - 4, y), QPointF(left, y));
        painter.drawText(
            QRectF(0, y - line / 2, left - 8, line), Qt::AlignRight | Qt::AlignVCenter, tickLabel(half / 2.0));
    }
    // The quantities at the ends of their axes.
    QFont italic = font;
    italic.setItalic(true);
    painter.setFont(italic);
    painter.drawText(QRectF(PlotArea.right() + 8, bottom - line, FrameSize.width() - PlotArea.right() - 8, line),
        Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("I, А"));
    painter.drawText(QRectF(4, 0, left + 40, line), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("F, Н"));
}

// Drawn without an outline, so the mark is exactly MarkSize across. The painter is left with no
// pen, and whoever draws text or lines next must set one, as paintLegend and paint do.
void paintMark(QPainter &painter, int series, QPointF centre)
{
    const QRectF box(centre.x() - MarkSize / 2, centre.y() - MarkSize / 2, MarkSize, MarkSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colourOf(series));
    if (series == 0)
        painter.drawEllipse(box);
    else
        painter.drawRect(box);
}

void paintLegend(QPainter &painter, const QFont &font)
{
    painter.setFont(font);
    const double line = font.pixelSize() * 1.25;
    double x = PlotArea.left() + 80;
    for (int series = 0; series < SeriesCount; ++series) {
        paintMark(painter, series, QPointF(x, line / 2));
        painter.setPen(Qt::black);
        const QString text = legendOf(series);
        painter.drawText(QRectF(x + 10, 0, 400, line), Qt::AlignLeft | Qt::AlignVCenter, text);
        // Moves on by the gap after the mark, the measured text and a space of 40, so the second
        // entry follows the first whatever the font.
        x += 10 + painter.fontMetrics().horizontalAdvance(text) + 40;
    }
}

} // namespace

// 1 А and 1.5 Н give x = 52 + 300 = 352 and y = 392 - 180 = 212. Nothing is limited to the plot
// area here; paint clips instead.
QPointF at(Point point)
{
    return {PlotArea.left() + point.current * UnitsPerAmpere, PlotArea.bottom() - point.force * UnitsPerNewton};
}

// A measurement with one cell empty or unreadable is skipped, so an index in the list need not be
// the measurement's number. The points keep the order of the table and are not sorted by current.
QList<Point> pointsOf(const Record &record, int series)
{
    QList<Point> points;
    for (int m = 0; m < MeasurementCount; ++m) {
        const CellValue current = valueOf(record.text(Cell {series, m, Quantity::Current}), Quantity::Current);
        const CellValue force = valueOf(record.text(Cell {series, m, Quantity::Force}), Quantity::Force);
        if (current.value && force.value)
            points.append({*current.value, *force.value});
    }
    return points;
}

// Points (0.5, 0.6), (1, 1) and (1.5, 1.4) have both means 1, spread 0.5 and together 0.4. The
// slope is then 0.8, and the line runs from (0.5, 0.6) to (1.5, 1.4).
std::optional<Line> fittedLine(const QList<Point> &points)
{
    if (points.size() < 2)
        return std::nullopt;
    double meanI = 0, meanF = 0;
    for (const Point &p : points) {
        meanI += p.current;
        meanF += p.force;
    }
    meanI /= points.size();
    meanF /= points.size();
    double spread = 0, together = 0;
    for (const Point &p : points) {
        spread += (p.current - meanI) * (p.current - meanI);
        together += (p.current - meanI) * (p.force - meanF);
    }
    // Guards the division below. The small limit instead of zero also catches equal currents whose
    // differences from the mean are only rounding.
    if (spread < 1e-12)
        return std::nullopt; // every reading at one current: no line through them
    const double slope = together / spread;
    // Only the currents of these two points are used; the forces at the ends come from the line.
    // The size check above ensures that both iterators can be read.
    const auto [lowest, highest] = std::minmax_element(
        points.begin(), points.end(), [](const Point &a, const Point &b) { return a.current < b.current; });
    // The fitted line passes through the point of the means and is not forced through the origin.
    const auto on = [&](double current) { return Point {current, meanF + slope * (current - meanI)}; };
    return Line {on(lowest->current), on(highest->current)};
}

QColor colourOf(int series)
{
    return series == 0 ? QColor(0, 130, 50) : QColor(210, 90, 0);
}

QString legendOf(int series)
{
    return series == 0 ? QStringLiteral("ток по часовой стрелке") : QStringLiteral("ток против часовой стрелки");
}

QString captionOf(int series)
{
    QString caption = legendOf(series);
    // Indexing the first character relies on legendOf returning a text that is not empty.
    caption[0] = caption[0].toUpper();
    return caption;
}

QString spoken(const Record &record)
{
    const auto number = [](double value) { return tickLabel(value); };
    QStringList said;
    for (int series = 0; series < SeriesCount; ++series) {
        const QList<Point> points = pointsOf(record, series);
        QStringList where;
        for (const Point &p : points)
            where << QStringLiteral("%1 А и %2 Н").arg(number(p.current), number(p.force));
        QString words = legendOf(series) + QStringLiteral(": ");
        words += points.isEmpty() ? QStringLiteral("точек нет")
                                  : QStringLiteral("точки ") + where.join(QStringLiteral("; "));
        // The same test decides in paint whether a line is drawn, so the words and the picture
        // agree.
        if (fittedLine(points))
            words += QStringLiteral(", через них проведена прямая");
        said << words;
    }
    return said.join(QStringLiteral(". ")) + QLatin1Char('.');
}

void paint(QPainter &painter, const Record &record, const QFont &font)
{
    // Saving the state keeps the clip, pen, brush and antialiasing from leaking into the rest of
    // the page.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintGrid(painter);
    paintAxes(painter, font);
    paintLegend(painter, font);
    // Set only now because the labels and the legend lie outside the plot area. The margin lets a
    // mark centred on the edge show whole.
    painter.setClipRect(PlotArea.adjusted(-MarkSize, -MarkSize, MarkSize, MarkSize));
    for (int series = 0; series < SeriesCount; ++series) {
        const QList<Point> points = pointsOf(record, series);
        if (const std::optional<Line> line = fittedLine(points)) {
            painter.setPen(QPen(colourOf(series), 2.0, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(at(line->from), at(line->to));
        }
        // The marks come after the line so that it does not cover them.
        for (const Point &p : points)
            paintMark(painter, series, at(p));
    }
    painter.restore();
}

} // namespace Notes::Graph
