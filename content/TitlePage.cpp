// SPDX-License-Identifier: GPL-3.0-or-later
// The title page GB0: a framed illustration, the title lettering and the credit.
#include "app/AccessibleTable.h"
#include "app/Scenes.h"
#include "app/Unit1.h"
#include "toolkit/rules/Colours.h"

namespace {

using namespace Row;
using Accessible::Role;

constexpr ElementRow Elements[] = {
    frame("Shape1", {22, 38, 280, 180}, Colours::clWindowFrame),
    picture("Image1", {24, 40, 276, 176}, "content/Image1.gif", AutoSize),
    picture("Image2", {312, 64, 569, 27}, "content/Image2.gif", AutoSize | Transparent),
    label("Label1", {764, 14, 219, 21}, "Лаврова М. А., г. Кострома, 2008", {16, Colours::clWindowFrame}),
};

// What a screen reader says of the page, in reading order.
const AccessibleRow ReaderRows[] = {
    {"Image2", Role::Text, "Наблюдение действия магнитного поля на ток"},
    {"Label1", Role::Text},
    {"Image1", Role::Picture,
        "иллюстрация: батарея, от её полюсов провода идут к катушке с током, вокруг катушки линии магнитного "
        "поля"},
};

} // namespace

const PageRow TitlePage {
    .page = &TmainForm::GB0,
    .name = "GB0",
    .caption = "Лабораторная работа",
    .left = 8,
    .top = 8,
    .storedWidth = 0,
    .fontColor = Colours::clWindowFrame,
    .background = PageBackground::Window,
    .elements = Elements,
    .readers = ReaderRows,
    .button = {&TmainForm::Btn_tit, "Btn_tit", "титульный лист", 452, &TmainForm::Btn_titClick},
};
