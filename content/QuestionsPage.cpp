// SPDX-License-Identifier: GPL-3.0-or-later
// The questions page GB4: three control questions, each in its grey-outlined box.
#include "app/AccessibleTable.h"
#include "app/Scenes.h"
#include "app/Unit1.h"
#include "content/WorkTexts.h"
#include "toolkit/rules/Colours.h"

namespace {

using namespace Row;
using Accessible::Role;

constexpr TextFont Question {24, Colours::clWindowText};
constexpr Settings Wrapped = WordWrap | OpaqueText;

// Shape21 is listed first but is the lowest box, the one around Label26. From the top the boxes
// span 72 to 153, 160 to 289 and 296 to 377, with gaps of 7. The middle one is taller because
// Label25 is 116 high, twice the 58 of the other two labels. The wording comes from
// ControlQuestions, so a longer question there may need a larger label and box here.
constexpr ElementRow Elements[] = {
    box("Shape21", {24, 296, 700, 81}, Colours::clGray),
    box("Shape10", {24, 72, 700, 81}, Colours::clGray),
    label("Label44", {32, 80, 621, 58}, ControlQuestions[0], Question, Wrapped),
    box("Shape20", {24, 160, 700, 129}, Colours::clGray),
    label("Label25", {40, 168, 604, 116}, ControlQuestions[1], Question, Wrapped),
    label("Label26", {40, 304, 635, 58}, ControlQuestions[2], Question, Wrapped),
};

// What a screen reader says of the page, in reading order.
const AccessibleRow ReaderRows[] = {
    {"Label44", Role::Text},
    {"Label25", Role::Text},
    {"Label26", Role::Text},
};

} // namespace

// The control questions reach the page through Elements; ReaderRows names only the labels and
// repeats none of their text.
const PageRow QuestionsPage {
    .page = &TmainForm::GB4,
    .name = "GB4",
    .caption = "Контрольные вопросы",
    .left = 8,
    .top = 8,
    .storedWidth = 0,
    .fontColor = Colours::clWindowFrame,
    .background = PageBackground::Window,
    .elements = Elements,
    .readers = ReaderRows,
    .button = {&TmainForm::Btn_vopr, "Btn_vopr", "вопросы", 580, &TmainForm::Btn_voprClick},
};
