// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader meets in the pupil's record: the report page in
// reading order, and each results table as a group of its cells.
#include "notebook/Accessibility.h"

#include "app/AccessibleTable.h"
#include "content/WorkTexts.h"
#include "notebook/GraphView.h"
#include "notebook/ResultsTable.h"
#include "notebook/rules/Record.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

using Accessible::Role;

const AccessibleRow Rows[] = {
    // element, role, name, hint; an answer's field is described by its question
    {"Lbl_fio", Role::Text},
    {"Edt_fio", Role::Standard, "фамилия и имя ученика"},
    {"Lbl_klass", Role::Text},
    {"Edt_klass", Role::Standard, "класс"},
    {"Lbl_data", Role::Text},
    {"Txt_data", Role::Standard}, // read as the date it shows
    {"Tbl_ser1", Role::Standard, "таблица результатов опыта 1 при токе по часовой стрелке"},
    {"Tbl_ser2", Role::Standard, "таблица результатов опыта 1 при токе против часовой стрелки"},
    {"Grf", Role::Standard, "график зависимости силы F от силы тока I"},
    {"Lbl_vyvod", Role::Text},
    {"Mem_vyvod", Role::Standard, "вывод"},
    {"Lbl_nabl", Role::Text},
    {"Mem_nabl", Role::Standard, "наблюдения к опыту 2"},
    {"Lbl_vopr1", Role::Text},
    {"Mem_otv1", Role::Standard, "ответ на вопрос 1", ControlQuestions[0]},
    {"Lbl_vopr2", Role::Text},
    {"Mem_otv2", Role::Standard, "ответ на вопрос 2", ControlQuestions[1]},
    {"Lbl_vopr3", Role::Text},
    {"Mem_otv3", Role::Standard, "ответ на вопрос 3", ControlQuestions[2]},
    {"Btn_pdf", Role::Standard, "сохранить PDF", "Записывает отчёт в файл PDF, место выбирается в окне."},
    {"Btn_pech", Role::Standard, "печать", "Печатает отчёт на принтере."},
    {"Lbl_sost", Role::Standard, "сообщение об отчёте"},
};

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

std::span<const AccessibleRow> ReportPageAccess()
{
    return Rows;
}

void installRecordAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(recordInterfaces);
    installed = true;
}
