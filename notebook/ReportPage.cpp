// SPDX-License-Identifier: GPL-3.0-or-later
// The report page GB5: the pupil's name, class and the date, both series of
// readings, the graph, the conclusion, the observations of experiment 2 and
// the answers to the control questions, with the buttons that hand it in.
#include "app/AccessibleTable.h"
#include "app/Scenes.h"
#include "app/Unit1.h"
#include "content/WorkTexts.h"
#include "notebook/Entries.h"
#include "notebook/GraphView.h"
#include "notebook/Notebook.h"
#include "notebook/ResultsTable.h"
#include "toolkit/Fonts.h"
#include "toolkit/rules/Colours.h"

#include <QLabel>
#include <QPushButton>

namespace {

using namespace Row;
using Accessible::Role;
using Notes::Field;

// The field is a template argument so that each use is a plain function taking form and page,
// which a row of Elements can name: lineEntry<Field::Pupil> and lineEntry<Field::SchoolClass> are
// two such functions.
template<Field field> QWidget *lineEntry(TmainForm &form, QWidget *page)
{
    return new LineEntry(form.notebook(), field, page);
}

template<Field field> QWidget *textEntry(TmainForm &form, QWidget *page)
{
    return new TextEntry(form.notebook(), field, page);
}

// ReaderRows ties the series to the current's direction: Tbl_ser1, made with 0, is read as
// clockwise and Tbl_ser2, made with 1, as counter-clockwise. Swapping the numbers here would make
// the spoken names wrong.
template<int series> QWidget *seriesTable(TmainForm &form, QWidget *page)
{
    return new ResultsTable(form.notebook(), ResultsTable::Look::InTheReport, series, page);
}

QWidget *graph(TmainForm &form, QWidget *page)
{
    return new GraphView(form.notebook(), page);
}

QLabel *text(QWidget *page)
{
    auto *label = new QLabel(page);
    // The same size as Plain, so that the date and the status match the captions beside them.
    label->setFont(Fonts::font(16));
    return label;
}

// The day of the first entry, or today's until then.
QWidget *date(TmainForm &form, QWidget *page)
{
    QLabel *label = text(page);
    const Notebook &notebook = form.notebook();
    const auto show = [label, &notebook] {
        const QDate day = notebook.record().date;
        label->setText((day.isValid() ? day : QDate::currentDate()).toString(QStringLiteral("dd.MM.yyyy")));
        // The row of Txt_data in ReaderRows gives no name, so the name has to follow the text each
        // time it changes.
        label->setAccessibleName(label->text());
    };
    // The label is the context of the connection: when it is destroyed the connection goes too,
    // and the lambda can't run on a dead label.
    QObject::connect(&notebook, &Notebook::changed, label, show);
    // Fills the label before any entry is made; the first entry then fixes the date, since the
    // notebook sets it before it emits changed.
    show();
    return label;
}

// What became of the last report saved or printed.
QWidget *status(TmainForm &, QWidget *page)
{
    // Empty at first; saveReport and Btn_pechClick find the label as Lbl_sost and fill it through
    // setStatus. The form is unused and taken only to fit the signature.
    QLabel *label = text(page);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton *button(const char *caption, QWidget *page)
{
    auto *made = new QPushButton(QString::fromUtf8(caption), page);
    made->setFont(Fonts::font(19));
    // FocusWithPage notes this policy and gives it back whenever the page is shown. As it includes
    // focus by click, pressOutsideRecord lets a press on the button take the focus from a field by
    // itself.
    made->setFocusPolicy(Qt::StrongFocus);
    made->setAutoDefault(false);
    return made;
}

QWidget *pdfButton(TmainForm &form, QWidget *page)
{
    QPushButton *made = button("сохранить PDF", page);
    QObject::connect(made, &QPushButton::clicked, &form, &TmainForm::Btn_pdfClick);
    return made;
}

QWidget *printButton(TmainForm &form, QWidget *page)
{
    QPushButton *made = button("печать", page);
    QObject::connect(made, &QPushButton::clicked, &form, &TmainForm::Btn_pechClick);
    return made;
}

constexpr TextFont Plain {16, Colours::clWindowText};

// The names are keys: prepareRecord, saveReport and ReaderRows look elements up by them, so a new
// name has to be changed there too. The numbers are left, top, width and height: the graph ends at
// 16 + 690 = 706, 16 short of the right column at 722, and the first table ends at 64 + 120 = 184,
// 4 above the second. GraphView fixes its own size from FrameSize, so the size in its row must
// agree with that. The Tab order comes from prepareRecord, not from the order of these rows.
constexpr ElementRow Elements[] = {
    label("Lbl_fio", {16, 30, 60, 20}, "Ученик:", Plain),
    widget("Edt_fio", {86, 26, 320, 26}, lineEntry<Field::Pupil>),
    label("Lbl_klass", {420, 30, 50, 20}, "Класс:", Plain),
    widget("Edt_klass", {478, 26, 64, 26}, lineEntry<Field::SchoolClass>),
    label("Lbl_data", {556, 30, 40, 20}, "Дата:", Plain),
    widget("Txt_data", {604, 30, 100, 20}, date),
    widget("Tbl_ser1", {16, 64, 660, 120}, seriesTable<0>),
    widget("Tbl_ser2", {16, 188, 660, 120}, seriesTable<1>),
    widget("Grf", {16, 316, 690, 416}, graph),
    label("Lbl_vyvod", {722, 26, 60, 20}, "Вывод:", Plain),
    widget("Mem_vyvod", {722, 48, 642, 84}, textEntry<Field::Conclusion>),
    label("Lbl_nabl", {722, 142, 200, 20}, "Наблюдения к опыту 2:", Plain),
    widget("Mem_nabl", {722, 164, 642, 84}, textEntry<Field::Observations>),
    label("Lbl_vopr1", {722, 258, 642, 40}, ControlQuestions[0], Plain, WordWrap),
    widget("Mem_otv1", {722, 302, 642, 56}, textEntry<Field::Answer1>),
    label("Lbl_vopr2", {722, 368, 642, 60}, ControlQuestions[1], Plain, WordWrap),
    widget("Mem_otv2", {722, 432, 642, 56}, textEntry<Field::Answer2>),
    label("Lbl_vopr3", {722, 498, 642, 20}, ControlQuestions[2], Plain, WordWrap),
    widget("Mem_otv3", {722, 522, 642, 56}, textEntry<Field::Answer3>),
    widget("Btn_pdf", {722, 600, 200, 30}, pdfButton),
    widget("Btn_pech", {938, 600, 160, 30}, printButton),
    widget("Lbl_sost", {722, 642, 642, 60}, status),
};

// What a screen reader says of the page, in reading order.
const AccessibleRow ReaderRows[] = {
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

} // namespace

// The page and its button are given as pointers to members, so the row is tied to no particular
// form. The button's handler shows GB5, and prepareRecord starts the fields' Tab order from that
// same button. Both it and leaveRecord take a width above 0 to mean that the page is shown.
const PageRow ReportPage {
    .page = &TmainForm::GB5,
    .name = "GB5",
    .caption = "Отчёт",
    .left = 8,
    .top = 8,
    .storedWidth = 0,
    .fontColor = Colours::clWindowFrame,
    .background = PageBackground::Window,
    .elements = Elements,
    .readers = ReaderRows,
    // In the free room above "выход", one step below "вопросы".
    .button = {&TmainForm::Btn_otch, "Btn_otch", "отчёт", 612, &TmainForm::Btn_otchClick},
};
