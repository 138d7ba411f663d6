// SPDX-License-Identifier: GPL-3.0-or-later
// How a screen reader meets the pupil's record: each results table as a
// group of its cells, the graph as a picture described in words.
#include "notebook/Accessibility.h"

#include "notebook/GraphView.h"
#include "notebook/ResultsTable.h"
#include "notebook/rules/Record.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// A table's cells, in the order Tab and Enter go through them.
class TableInterface : public QAccessibleWidget
{
public:
    explicit TableInterface(ResultsTable *table)
        : QAccessibleWidget(table, QAccessible::Grouping)
    { }

    int childCount() const override { return 2 * Notes::MeasurementCount; }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return QAccessible::queryAccessibleInterface(cellAt(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int index = 0; child && index < childCount(); ++index)
            if (cellAt(index) == child->object())
                return index;
        return -1;
    }

private:
    QLineEdit *cellAt(int index) const
    {
        return static_cast<ResultsTable *>(widget())->cell(
            index / 2, index % 2 == 0 ? Notes::Quantity::Current : Notes::Quantity::Force);
    }
};

// A table is a group of its cells; the graph a picture, described in words.
QAccessibleInterface *recordInterfaces(const QString &, QObject *object)
{
    if (auto *table = qobject_cast<ResultsTable *>(object))
        return new TableInterface(table);
    if (auto *graph = qobject_cast<GraphView *>(object))
        return new QAccessibleWidget(graph, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installRecordAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(recordInterfaces);
    installed = true;
}
