// SPDX-License-Identifier: GPL-3.0-or-later
// The title page GB0: a framed illustration, the title lettering and the credit.
#include "app/Scenes.h"
#include "toolkit/rules/Colours.h"

namespace {

const ElementRow Elements[] = {
    // name, kind, left, top, width, height, picture, settings, text, font, pen
    {"Shape1", Kind::Frame, 22, 38, 280, 180, nullptr, NoSettings, nullptr, {}, Colours::clWindowFrame},
    {"Image1", Kind::Picture, 24, 40, 276, 176, "content/Image1.gif", AutoSize},
    {"Image2", Kind::Picture, 312, 64, 569, 27, "content/Image2.gif", AutoSize | Transparent},
    {"Label1", Kind::Label, 764, 14, 219, 21, nullptr, NoSettings, "Лаврова М. А., г. Кострома, 2008",
        {"Arial Unicode MS", 16, Colours::clWindowFrame}},
};

} // namespace

std::span<const ElementRow> TitlePageElements()
{
    return Elements;
}
