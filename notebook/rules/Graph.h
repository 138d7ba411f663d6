// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notebook/rules/Record.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

class QPainter;

// The graph of the force F against the current I from the pupil's own
// readings: both series, each with its own mark and colour, on axes that
// span the meters' scales (0 to 2 А, 0 to 3 Н), and a straight line fitted
// through each series that has two or more points.
//
// It is drawn in a frame of its own units, 690 x 416; the report page shows
// it at that size, and the printed report scales it to the page.
namespace Notes::Graph {

constexpr QSizeF FrameSize {690, 416};
// From I = 0, F = 0 at its bottom left to 2 А, 3 Н at its top right.
constexpr QRectF PlotArea {52, 32, 600, 360};
constexpr double UnitsPerAmpere = PlotArea.width() / 2.0; // 300
constexpr double UnitsPerNewton = PlotArea.height() / 3.0; // 120

struct Point
{
    double current;
    double force;

    friend bool operator==(const Point &, const Point &) = default;
};

// The frame point of a reading.
QPointF at(Point point);

// The measurements of a series whose two cells both hold a reading.
QList<Point> pointsOf(const Record &record, int series);

// The least-squares line F = a + b I, drawn across the currents measured;
// none with fewer than two different currents.
struct Line
{
    Point from;
    Point to;
};
std::optional<Line> fittedLine(const QList<Point> &points);

// Series 0 (the current clockwise) green circles, series 1 orange squares.
QColor colourOf(int series);
// "ток по часовой стрелке"; as a caption, "Ток по часовой стрелке".
QString legendOf(int series);
QString captionOf(int series);

// The graph in words, for a screen reader: each series' points and whether
// a line is drawn through them.
QString spoken(const Record &record);

// Draws the whole graph into the frame at the painter's origin. The font's
// pixel size is in frame units.
void paint(QPainter &painter, const Record &record, const QFont &font);

} // namespace Notes::Graph
