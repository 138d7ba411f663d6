// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/ResultsTable.h"

#include "notebook/Accessibility.h"
#include "notebook/Notebook.h"
#include "notebook/rules/Graph.h"
#include "notebook/rules/Values.h"
#include "toolkit/Fonts.h"
#include "toolkit/PictureElement.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

using Notes::MeasurementCount;
using Notes::Quantity;

namespace {

// The bench table's picture (696, 88 on the page) and its cells, in the
// picture's own pixels: the grid's lines lie between them.
constexpr QPoint BenchTableAt {44, 0};
// The picture's own x positions. Each cell starts one pixel past a grid line: 201 + 94 = 295 is
// the line, and the next cell begins at 296. cellRect adds the shift by BenchTableAt.
constexpr int BenchColumnLeft[MeasurementCount] = {201, 296, 391, 486, 581};
constexpr int BenchColumnWidth[MeasurementCount] = {94, 94, 94, 94, 92};
// Only the top and height of the two rows are read. cellRect takes left and width from the column
// arrays.
constexpr QRect BenchCurrentRow {0, 57, 0, 28};
constexpr QRect BenchForceRow {0, 86, 0, 27};
constexpr QSize BenchSize {44 + 675, 134};
// The arrow and the hint are in the widget's coordinates, so they get no shift by BenchTableAt.
// The arrow fits in the 44 pixels left of the picture, and the hint starts at 117, below the force
// cells that end at 86 + 27 = 113.
constexpr QRect BenchArrow {0, 67, 35, 35};
constexpr QRect BenchHint {44, 117, 675, 17};

// The report's own table: a caption with the arrow, then the grid.
constexpr QSize ReportSize {660, 120};
// These sizes must stay within ReportSize: 160 + 5 * 99 = 655 of 660 across, and 26 + 24 + 26 + 26
// = 102 down, just above the hint at 104.
constexpr int ReportHeadingWidth = 160;
constexpr int ReportColumnWidth = 99;
constexpr int ReportCaptionHeight = 26;
constexpr int ReportRowHeight[3] = {24, 26, 26}; // the measurement numbers, I, F
constexpr QRect ReportArrow {0, 0, 24, 24};
constexpr QRect ReportHint {0, 104, 660, 16};

const QColor Ink(0, 0, 0);
const QColor Wrong(200, 0, 0);
const QColor Marked(0, 90, 200); // the frame of the cell being typed in

QString quantityWords(Quantity quantity)
{
    return quantity == Quantity::Current ? QStringLiteral("сила тока I в амперах")
                                         : QStringLiteral("сила F в ньютонах");
}

QString rowLetter(Quantity quantity)
{
    return quantity == Quantity::Current ? QStringLiteral("I") : QStringLiteral("F");
}

// Cells are numbered by measurement first: the measurement is index / 2, and the parity gives the
// quantity. Index 5 is the force of measurement 2, shown as F3. cell() does the reverse, so the
// two must change together.
Quantity quantityAt(int index)
{
    return index % 2 == 0 ? Quantity::Current : Quantity::Force;
}

} // namespace

// One cell: the text as typed, centred, on whatever lies beneath; a thin
// frame while it is typed in.
class ResultsTable::Cell : public QLineEdit
{
public:
    explicit Cell(QWidget *table)
        : QLineEdit(table)
    {
        setFrame(false);
        setAlignment(Qt::AlignCenter);
        // Recovery::read refuses a file with a longer cell, so the limit here must not exceed the
        // one it checks.
        setMaxLength(Notes::CellLength);
        setFont(Fonts::font(17));
        setTextMargins(0, 0, 0, 0);
        setColour(Ink);
    }

    // The transparent base lets the bench picture or the painted grid show through the cell.
    // Starting from the current palette keeps its other colours.
    void setColour(const QColor &colour)
    {
        QPalette p = palette();
        p.setColor(QPalette::Base, Qt::transparent);
        p.setColor(QPalette::Text, colour);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The text is painted first so that the focus frame lies over it.
        QLineEdit::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(Marked, 2));
        // A pen two pixels wide reaches one pixel to each side of its path, so the inset of one
        // keeps the whole frame inside the cell.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

// The series must be 0 or 1, as it indexes both the arrows and the record. The cells are created
// in index order, which is also Qt's default Tab order and so the one the report follows.
ResultsTable::ResultsTable(Notebook &notebook, Look look, int series, QWidget *page)
    : QWidget(page)
    , m_notebook(notebook)
    , m_look(look)
    , m_series(series)
{
    // Before anything of the table is announced, which makes its interface.
    installRecordAccessibility();
    for (int index = 0; index < int(m_cells.size()); ++index) {
        auto *cell = new Cell(this);
        const int measurement = index / 2;
        const Quantity quantity = quantityAt(index);
        cell->setObjectName(rowLetter(quantity) + QString::number(measurement + 1));
        cell->setGeometry(cellRect(measurement, quantity));
        // On the bench Tab stays among the buttons until a cell is clicked
        // (or the table's key pressed); in the report every cell is a stop.
        cell->setFocusPolicy(look == Look::OnTheBench ? Qt::ClickFocus : Qt::StrongFocus);
        cell->setAccessibleName(QStringLiteral("%1, опыт %2").arg(quantityWords(quantity)).arg(measurement + 1));
        cell->installEventFilter(this);
        // textEdited comes only from the user's typing, not from setText, so refresh can fill a
        // cell without writing back to the notebook. m_series is read when the signal arrives, so
        // after showSeries the same cells write to the new series.
        connect(cell, &QLineEdit::textEdited, &notebook, [this, measurement, quantity](const QString &text) {
            m_notebook.setText(Notes::Cell {m_series, measurement, quantity}, text);
        });
        m_cells[index] = cell;
    }
    m_arrow = new PictureElement(this);
    m_arrow->setGeometry(look == Look::OnTheBench ? BenchArrow : ReportArrow);
    m_arrow->setStretch(look == Look::InTheReport);
    m_arrow->setTransparent(true);
    // Hidden until setArrows supplies the pictures; refresh keeps it so while the pointers are
    // null.
    m_arrow->hide();
    connect(&notebook, &Notebook::changed, this, &ResultsTable::refresh);
    refresh();
}

// The cells go after this table's own part is gone: they no longer report
// their focus to it.
ResultsTable::~ResultsTable()
{
    for (Cell *cell : m_cells)
        cell->removeEventFilter(this);
}

QSize ResultsTable::sizeFor(Look look)
{
    return look == Look::OnTheBench ? BenchSize : ReportSize;
}

// Only the addresses are kept, so both elements must outlive their use by refresh. Their order
// follows the series numbers: clockwise is series 0.
void ResultsTable::setArrows(const PictureElement &clockwise, const PictureElement &counterClockwise)
{
    m_arrows[0] = &clockwise;
    m_arrows[1] = &counterClockwise;
    refresh();
}

// The cells are reused: refresh loads them with the other series' texts, and the focus stays where
// it was.
void ResultsTable::showSeries(int series)
{
    if (series == m_series)
        return;
    m_series = series;
    refresh();
}

// The measurement counts from 0 to 4 and is not checked. Measurement 2 with Force gives 2 * 2 + 1
// = 5.
QLineEdit *ResultsTable::cell(int measurement, Quantity quantity) const
{
    return m_cells[measurement * 2 + (quantity == Quantity::Current ? 0 : 1)];
}

// The search goes I1, F1, I2 and so on, so a measurement with only its current filled in is
// completed first. A cell holding just a space counts as filled.
void ResultsTable::enter()
{
    for (int index = 0; index < int(m_cells.size()); ++index)
        if (m_cells[index]->text().isEmpty())
            return focusCell(index, false);
    focusCell(0, false);
}

// The result is 655 by 76 with its top at 26. QRect's bottom() is then 101, while the closing line
// is drawn at 102.
QRect ResultsTable::gridRect() const
{
    int height = 0;
    for (int row : ReportRowHeight)
        height += row;
    return {0, ReportCaptionHeight, ReportHeadingWidth + MeasurementCount * ReportColumnWidth, height};
}

QRect ResultsTable::hintRect() const
{
    return m_look == Look::OnTheBench ? BenchHint : ReportHint;
}

// For the force of measurement 1 the bench gives left 296 + 44 = 340, top 86, size 94 by 27. The
// report gives left 160 + 99 + 1 = 260, top 26 + 24 + 26 + 1 = 77, size 98 by 25.
QRect ResultsTable::cellRect(int measurement, Quantity quantity) const
{
    if (m_look == Look::OnTheBench) {
        const QRect row = quantity == Quantity::Current ? BenchCurrentRow : BenchForceRow;
        return QRect(BenchColumnLeft[measurement], row.top(), BenchColumnWidth[measurement], row.height())
            .translated(BenchTableAt);
    }
    // Inside the grid's lines: one pixel off every side.
    const int top = gridRect().top() + ReportRowHeight[0] + (quantity == Quantity::Current ? 0 : ReportRowHeight[1]);
    const int height = ReportRowHeight[quantity == Quantity::Current ? 1 : 2];
    return {ReportHeadingWidth + measurement * ReportColumnWidth + 1, top + 1, ReportColumnWidth - 1, height - 1};
}

int ResultsTable::indexOf(const QObject *cell) const
{
    for (int index = 0; index < int(m_cells.size()); ++index)
        if (m_cells[index] == cell)
            return index;
    return -1;
}

// Without cursorAtEnd the whole text is selected, so typing replaces it. In a filled cell the next
// Left or Right then goes to the line edit, because moveByKey does not leave a cell that has a
// selection.
void ResultsTable::focusCell(int index, bool cursorAtEnd)
{
    Cell *cell = m_cells[index];
    cell->setFocus(Qt::OtherFocusReason);
    cell->setCursorPosition(cursorAtEnd ? int(cell->text().size()) : 0);
    if (!cursorAtEnd)
        cell->selectAll();
}

// The keys that move from cell to cell; true when the key was one of them.
bool ResultsTable::moveByKey(int index, int key, Qt::KeyboardModifiers modifiers)
{
    const int count = int(m_cells.size());
    const bool onTheBench = m_look == Look::OnTheBench;
    // Shift is left out on purpose: Shift+Tab arrives with it and must still count as plain.
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    Cell *cell = m_cells[index];
    const bool atStart = cell->cursorPosition() == 0 && !cell->hasSelectedText();
    const bool atEnd = cell->cursorPosition() == cell->text().size() && !cell->hasSelectedText();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Wraps round: from F5, index 9, (9 + 1) % 10 leads back to I1.
        focusCell((index + 1) % count, false);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // In the report the key is left to Qt, so Tab can go on from the last cell to the rest of
        // the page.
        if (!onTheBench || !plain)
            return false;
        const bool back = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
        // Stepping back adds count - 1 instead of subtracting 1, which keeps the remainder from
        // going negative: from 0, (0 + 9) % 10 = 9.
        focusCell((index + (back ? count - 1 : 1)) % count, false);
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (plain && quantityAt(index) == (key == Qt::Key_Up ? Quantity::Force : Quantity::Current))
            focusCell(key == Qt::Key_Up ? index - 1 : index + 1, false);
        return plain;
    case Qt::Key_Left:
        // Steps of two keep the quantity, and indices 0 and 1 have no neighbour on the left. The
        // cursor lands at the end, so pressing Left again walks through that text.
        if (!plain || !atStart || index < 2)
            return false;
        focusCell(index - 2, true);
        return true;
    case Qt::Key_Right:
        // Indices 8 and 9 are the last measurement, from which the key stays with the line edit.
        if (!plain || !atEnd || index + 2 >= count)
            return false;
        focusCell(index + 2, false);
        return true;
    default:
        return false;
    }
}

// Returning true keeps the event from the cell, which happens only for keys that moveByKey
// consumed. Focus and mouse events are watched and then handled by the cell as usual.
bool ResultsTable::eventFilter(QObject *watched, QEvent *event)
{
    const int index = indexOf(watched);
    if (index < 0)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        return moveByKey(index, key->key(), key->modifiers());
    }
    // Selecting at once would be undone, since the press that gave the focus goes on to place the
    // text cursor. The cell is therefore remembered until the button is released. Focus gained in
    // another way clears it.
    case QEvent::FocusIn:
        // A cell clicked into is all selected, as a spreadsheet's is: what
        // is typed replaces the reading; a second click edits inside it.
        m_selectOnRelease
            = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason ? m_cells[index] : nullptr;
        refresh(); // the arrow, and which cell's hint is shown
        break;
    case QEvent::FocusOut:
        refresh();
        break;
    case QEvent::MouseButtonRelease:
        // A drag that has already selected part of the text keeps its selection. Clearing the
        // pointer afterwards lets a second click, which brings no FocusIn, place the cursor.
        if (m_selectOnRelease == m_cells[index] && !m_cells[index]->hasSelectedText())
            m_cells[index]->selectAll();
        m_selectOnRelease = nullptr;
        break;
    default:
        break;
    }
    return false;
}

// Everything shown comes from the record: the texts, their colours, the
// arrow and the hint.
void ResultsTable::refresh()
{
    const Notes::Record &record = m_notebook.record();
    bool written = false, typing = false;
    QString hint, focusedHint;
    const QString seriesWords = Notes::Graph::legendOf(m_series);
    for (int index = 0; index < int(m_cells.size()); ++index) {
        const Notes::Cell at {m_series, index / 2, quantityAt(index)};
        Cell *cell = m_cells[index];
        const QString &text = record.text(at);
        // setText moves the cursor to the end, so calling it for an unchanged text would disturb
        // typing in the middle of a reading.
        if (cell->text() != text)
            cell->setText(text);
        const Notes::Problem problem = Notes::valueOf(text, at.quantity).problem;
        cell->setColour(problem == Notes::Problem::None ? Ink : Wrong);
        QString said = Notes::hintFor(problem, at.quantity);
        if (!said.isEmpty()) {
            said = QStringLiteral("%1, опыт %2: %3").arg(rowLetter(at.quantity)).arg(at.measurement + 1).arg(said);
            // Keeps the first problem in cell order, but the focused cell's own problem takes
            // precedence over it below.
            if (hint.isEmpty())
                hint = said;
            if (cell->hasFocus())
                focusedHint = said;
        }
        // The row and measurement are left out here because the cell's accessible name already
        // says them.
        cell->setAccessibleDescription(
            said.isEmpty() ? seriesWords : seriesWords + QStringLiteral(". ") + Notes::hintFor(problem, at.quantity));
        typing = typing || cell->hasFocus();
    }
    // Both series are searched, so on the bench the arrow stays when an empty series is shown and
    // the other has readings.
    for (int s = 0; s < Notes::SeriesCount; ++s)
        for (int m = 0; m < MeasurementCount; ++m)
            written = written || !record.text(Notes::Cell {s, m, Quantity::Current}).isEmpty()
                || !record.text(Notes::Cell {s, m, Quantity::Force}).isEmpty();
    const QString shownHint = focusedHint.isEmpty() ? hint : focusedHint;
    if (shownHint != m_hint) {
        m_hint = shownHint;
        update(hintRect());
    }
    // On the bench the arrow comes once the table is in use; in the report
    // it always names the series.
    const PictureElement *arrow = m_arrows[m_series];
    const bool arrowShown = arrow && (m_look == Look::InTheReport || written || typing);
    // Compares addresses, so the picture is copied when the series changes and not at every
    // keystroke.
    if (arrow && m_arrowShows != arrow) {
        m_arrow->copyPictureFrom(*arrow);
        m_arrowShows = arrow;
    }
    m_arrow->setVisible(arrowShown);
}

void ResultsTable::paintGrid(QPainter &painter)
{
    const QRect grid = gridRect();
    painter.setPen(QPen(Ink, 1));
    painter.setFont(Fonts::font(16));
    painter.drawText(QRect(ReportArrow.right() + 8, 0, width(), ReportCaptionHeight - 2), Qt::AlignVCenter,
        Notes::Graph::captionOf(m_series));
    int y = grid.top();
    const QString headings[3]
        = {QStringLiteral("Номер опыта"), Notes::headingOf(Quantity::Current), Notes::headingOf(Quantity::Force)};
    // Each pass draws the line above its row; the line below the last row follows the loop. The
    // reading rows get only their headings, as the cells are child widgets that paint themselves
    // on top.
    for (int row = 0; row < 3; ++row) {
        painter.drawLine(grid.left(), y, grid.right(), y);
        painter.drawText(
            QRect(grid.left() + 6, y, ReportHeadingWidth - 6, ReportRowHeight[row]), Qt::AlignVCenter, headings[row]);
        if (row == 0)
            for (int m = 0; m < MeasurementCount; ++m)
                painter.drawText(
                    QRect(ReportHeadingWidth + m * ReportColumnWidth, y, ReportColumnWidth, ReportRowHeight[0]),
                    Qt::AlignCenter, QString::number(m + 1));
        y += ReportRowHeight[row];
    }
    painter.drawLine(grid.left(), y, grid.right(), y);
    // Seven lines: the left edge, then 160, 259 and so on up to 160 + 5 * 99 = 655.
    for (int column = 0; column <= MeasurementCount + 1; ++column) {
        const int x = column == 0 ? grid.left() : ReportHeadingWidth + (column - 1) * ReportColumnWidth;
        painter.drawLine(x, grid.top(), x, grid.bottom() + 1);
    }
}

// On the bench only the hint is painted, so the table's picture beneath stays visible.
void ResultsTable::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_look == Look::InTheReport)
        paintGrid(painter);
    if (m_hint.isEmpty())
        return;
    painter.setPen(Wrong);
    painter.setFont(Fonts::font(14));
    painter.drawText(hintRect(), Qt::AlignLeft | Qt::AlignVCenter, m_hint);
}
