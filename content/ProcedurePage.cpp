// SPDX-License-Identifier: GPL-3.0-or-later
// The procedure page GB1: aim, equipment and steps in grey frames on the left,
// the two set-ups as line drawings on the right.
#include "app/AccessibleTable.h"
#include "app/Scenes.h"
#include "app/Unit1.h"
#include "toolkit/rules/Colours.h"

namespace {

using namespace Row;
using Accessible::Role;

// The three headings stand above the frames, not inside them.
constexpr TextFont Heading {19, Colours::clMaroon};
constexpr TextFont Body {16, Colours::clMenuText};
constexpr TextFont Caption {16, Colours::clWindowFrame};
constexpr QRgb FrameLine = Colours::clGray;
// Flags are joined with |. The body labels take both, since their text may run over several lines;
// headings and captions are one short line each and take OpaqueText alone.
constexpr Settings Wrapped = WordWrap | OpaqueText;

// Rectangles are left, top, width, height. Each frame is listed just before the label that lies
// inside it. The steps under the third heading are stacked with gaps of 3: Shape2 starts at 258
// and is 79 high, so it ends at 337, and Shape6 starts at 340. A text that needs another line
// therefore needs a taller label and frame, and everything below it in the column moved down. Body
// labels are 20 high for each line: Label8, at 60, has room for three. On the right, Image4 ends
// at 348 + 296 = 644, and its caption starts at 648.
constexpr ElementRow Elements[] = {
    label("Label2", {8, 24, 115, 24}, "Цель работы", Heading, OpaqueText),
    frame("Shape3", {8, 52, 649, 50}, FrameLine),
    label("Label5", {16, 56, 464, 20}, "Исследовать взаимодействие тока с постоянным магнитом.", Body, Wrapped),
    label("Label3", {8, 112, 134, 24}, "Оборудование", Heading, OpaqueText),
    frame("Shape4", {8, 140, 649, 70}, FrameLine),
    label("Label6", {16, 144, 591, 40},
        "Источник тока, реостат, ключ, витки проволоки, катушка, полосовой магнит, штатив, динамометр, "
        "амперметр, соединительные провода.",
        Body, Wrapped),
    label("Label4", {8, 230, 106, 24}, "Ход работы", Heading, OpaqueText),
    frame("Shape2", {8, 258, 649, 79}, FrameLine),
    label("Label8", {16, 264, 593, 60},
        "На штативе подвесьте динамометр, к динамометру прикрепите магнит, под магнитом расположите катушку и "
        "соберите  электрическую схему согласно рисунку",
        Body, Wrapped),
    frame("Shape6", {8, 340, 649, 53}, FrameLine),
    label("Label9", {16, 344, 602, 40},
        "Установите бегунок реостата в положение, соответствующее максимальному сопротивлению.", Body, Wrapped),
    frame("Shape7", {8, 396, 649, 29}, FrameLine),
    label("Label13", {12, 400, 119, 20}, "Замкните цепь.", Body, Wrapped),
    frame("Shape5", {8, 428, 649, 61}, FrameLine),
    label("Label21", {12, 432, 565, 40},
        "Изменяйте силу тока, уменьшая сопротивление реостата, и записывайте показания динамометра в таблицу.", Body,
        Wrapped),
    frame("Shape8", {8, 492, 649, 69}, FrameLine),
    label("Label7", {12, 496, 636, 60},
        "Измените направление тока в катушке. Проведите аналогичные измерения, также записывая результаты "
        "измерений в таблицу. Отметьте изменения показаний динамометра.",
        Body, Wrapped),
    frame("Shape9", {8, 564, 649, 37}, FrameLine),
    label("Label10", {12, 568, 474, 20}, "Нарисуйте катушку и обозначьте полюсы её магнитного поля.", Body, Wrapped),
    picture("Image3", {666, 52, 324, 252}, "content/Image3.jpg", AutoSize),
    label("Label27", {666, 312, 101, 20}, "Первый опыт", Caption, OpaqueText),
    picture("Image4", {666, 348, 324, 296}, "content/Image4.jpg", AutoSize),
    label("Label28", {666, 648, 98, 20}, "Второй опыт", Caption, OpaqueText),
};

// What a screen reader says of the page, in reading order.
const AccessibleRow ReaderRows[] = {
    {"Label2", Role::Text},
    {"Label5", Role::Text},
    {"Label3", Role::Text},
    {"Label6", Role::Text},
    {"Label4", Role::Text},
    {"Label8", Role::Text},
    {"Label9", Role::Text},
    {"Label13", Role::Text},
    {"Label21", Role::Text},
    {"Label7", Role::Text},
    {"Label10", Role::Text},
    {"Image3", Role::Picture,
        "рисунок установки первого опыта: на штативе висит динамометр, на нём полосовой магнит, под магнитом "
        "катушка; катушка соединена с амперметром, источником тока, реостатом и ключом"},
    {"Label27", Role::Text},
    {"Image4", Role::Picture,
        "рисунок установки второго опыта: на штативе на гибких проводах висит моток проволоки, в него вдвинут "
        "полосовой магнит; моток соединён с измерительным прибором, реостатом и ключом"},
    {"Label28", Role::Text},
};

} // namespace

// The page, the button and its click handler are given as pointers to members, so this row exists
// without a TmainForm and takes effect only when applied to one. Elements and ReaderRows are in
// the unnamed namespace, so other files reach them only through this row; renaming a member of the
// form means changing both the pointer and the matching string.
const PageRow ProcedurePage {
    .page = &TmainForm::GB1,
    .name = "GB1",
    .caption = "Ход работы",
    .left = 8,
    .top = 8,
    .storedWidth = 0,
    .fontColor = Colours::clWindowFrame,
    .background = PageBackground::Window,
    .elements = Elements,
    .readers = ReaderRows,
    .button = {&TmainForm::Btn_teor, "Btn_teor", "ход работы", 484, &TmainForm::Btn_teorClick},
};
