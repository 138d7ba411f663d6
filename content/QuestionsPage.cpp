// SPDX-License-Identifier: GPL-3.0-or-later
// The questions page GB4: three control questions, each in its grey-outlined box.
#include "app/Scenes.h"
#include "toolkit/rules/Colours.h"

namespace {

constexpr FontSpec Question {"MS Sans Serif", 24, Colours::clWindowText};
constexpr unsigned Wrapped = WordWrap | OpaqueText;

const ElementRow Elements[] = {
    // name, kind, left, top, width, height, picture, settings, text, font, pen
    {"Shape21", Kind::Box, 24, 296, 700, 81, nullptr, NoSettings, nullptr, {}, Colours::clGray},
    {"Shape10", Kind::Box, 24, 72, 700, 81, nullptr, NoSettings, nullptr, {}, Colours::clGray},
    {"Label44", Kind::Label, 32, 80, 621, 58, nullptr, Wrapped,
        "1. Какими способами можно изменить направление движения проводника с током в магнитном поле?", Question},
    {"Shape20", Kind::Box, 24, 160, 700, 129, nullptr, NoSettings, nullptr, {}, Colours::clGray},
    {"Label25", Kind::Label, 40, 168, 604, 116, nullptr, Wrapped,
        "2. Как изменится движение проводника с током в магнитном поле, если одновременно изменить и "
        "направление тока в нем, и расположение полюсов магнита?",
        Question},
    {"Label26", Kind::Label, 40, 304, 635, 58, nullptr, Wrapped,
        "3. Направление силы Ампера определяют с помощью правила ...", Question},
};

} // namespace

std::span<const ElementRow> QuestionsPageElements()
{
    return Elements;
}
