// SPDX-License-Identifier: GPL-3.0-or-later
// The title page GB0: a framed illustration, the title lettering and the credit.
#include "app/Scenes.h"
#include "app/Unit1.h"
#include "toolkit/rules/Colours.h"

namespace {

using namespace Row;

constexpr ElementRow Elements[] = {
    frame("Shape1", {22, 38, 280, 180}, Colours::clWindowFrame),
    picture("Image1", {24, 40, 276, 176}, "content/Image1.gif", AutoSize),
    picture("Image2", {312, 64, 569, 27}, "content/Image2.gif", AutoSize | Transparent),
    label("Label1", {764, 14, 219, 21}, "Лаврова М. А., г. Кострома, 2008", {16, Colours::clWindowFrame}),
};

} // namespace

const PageRow TitlePage {
    &TmainForm::GB0, "GB0", "Лабораторная работа", 8, 8, 0, Colours::clWindowFrame, PageBackground::Window, Elements};
