// SPDX-License-Identifier: GPL-3.0-or-later
// The procedure page GB1: aim, equipment and steps in grey frames on the left,
// the two set-ups as line drawings on the right.
#include "app/Scenes.h"
#include "toolkit/rules/Colours.h"

namespace {

constexpr FontSpec Heading {"MS Sans Serif", 19, Colours::clMaroon};
constexpr FontSpec Body {"MS Sans Serif", 16, Colours::clMenuText};
constexpr FontSpec Caption {"MS Sans Serif", 16, Colours::clWindowFrame};
constexpr QRgb FrameLine = Colours::clGray;
constexpr unsigned Wrapped = WordWrap | OpaqueText;

const ElementRow Elements[] = {
    // name, kind, left, top, width, height, picture, settings, text, font, pen
    {"Label2", Kind::Label, 8, 24, 115, 24, nullptr, OpaqueText, "Цель работы", Heading},
    {"Shape3", Kind::Frame, 8, 52, 649, 50, nullptr, NoSettings, nullptr, {}, FrameLine},
    {"Label5", Kind::Label, 16, 56, 464, 20, nullptr, Wrapped, "Исследовать взаимодействие тока с постоянным магнитом.",
        Body},
    {"Label3", Kind::Label, 8, 112, 134, 24, nullptr, OpaqueText, "Оборудование", Heading},
    {"Shape4", Kind::Frame, 8, 140, 649, 70, nullptr, NoSettings, nullptr, {}, FrameLine},
    {"Label6", Kind::Label, 16, 144, 591, 40, nullptr, Wrapped,
        "Источник тока, реостат, ключ, витки проволоки, катушка, полосовой магнит, штатив, динамометр, "
        "амперметр, соединительные провода.",
        Body},
    {"Label4", Kind::Label, 8, 230, 106, 24, nullptr, OpaqueText, "Ход работы", Heading},
    {"Shape2", Kind::Frame, 8, 258, 649, 79, nullptr, NoSettings, nullptr, {}, FrameLine},
    {"Label8", Kind::Label, 16, 264, 593, 60, nullptr, Wrapped,
        "На штативе подвесьте динамометр, к динамометру прикрепите магнит, под магнитом расположите катушку и "
        "соберите  электрическую схему согласно рисунку",
        Body},
    {"Shape6", Kind::Frame, 8, 340, 649, 53, nullptr, NoSettings, nullptr, {}, FrameLine},
    {"Label9", Kind::Label, 16, 344, 602, 40, nullptr, Wrapped,
        "Установите бегунок реостата в положение, соответствующее максимальному сопротивлению.", Body},
    {"Shape7", Kind::Frame, 8, 396, 649, 29, nullptr, NoSettings, nullptr, {}, FrameLine},
    {"Label13", Kind::Label, 12, 400, 119, 20, nullptr, Wrapped, "Замкните цепь.", Body},
    {"Shape5", Kind::Frame, 8, 428, 649, 61, nullptr, NoSettings, nullptr, {}, FrameLine},
    {"Label21", Kind::Label, 12, 432, 565, 40, nullptr, Wrapped,
        "Изменяйте силу тока, уменьшая сопротивление реостата, и записывайте показания динамометра в таблицу.", Body},
    {"Shape8", Kind::Frame, 8, 492, 649, 69, nullptr, NoSettings, nullptr, {}, FrameLine},
    {"Label7", Kind::Label, 12, 496, 636, 60, nullptr, Wrapped,
        "Измените направление тока в катушке. Проведите аналогичные измерения, также записывая результаты "
        "измерений в таблицу. Отметьте изменения показаний динамометра.",
        Body},
    {"Shape9", Kind::Frame, 8, 564, 649, 37, nullptr, NoSettings, nullptr, {}, FrameLine},
    {"Label10", Kind::Label, 12, 568, 474, 20, nullptr, Wrapped,
        "Нарисуйте катушку и обозначьте полюсы её магнитного поля.", Body},
    {"Image3", Kind::Picture, 666, 52, 324, 252, "content/Image3.jpg", AutoSize},
    {"Label27", Kind::Label, 666, 312, 101, 20, nullptr, OpaqueText, "Первый опыт", Caption},
    {"Image4", Kind::Picture, 666, 348, 324, 296, "content/Image4.jpg", AutoSize},
    {"Label28", Kind::Label, 666, 648, 98, 20, nullptr, OpaqueText, "Второй опыт", Caption},
};

} // namespace

std::span<const ElementRow> ProcedurePageElements()
{
    return Elements;
}
