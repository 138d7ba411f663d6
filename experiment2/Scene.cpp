// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up of experiment 2 on page GB3: a ring of wire turns hanging on two
// flexible leads from a stand, a bar magnet on the ring's axis, and a circuit
// of a centre-zero milliammeter, a rheostat, a source and a switch.
#include "app/Scenes.h"
#include "app/Unit1.h"
#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/rules/Colours.h"

namespace {

constexpr const char *TaskText
    = "1. Поднесите к мотку проволоки магнит и понаблюдайте за движением витков проволоки. Запишите свои "
      "наблюдения.\n"
      "2. Поверните магнит и поднесите его к виткам проволоки другим полюсом. Наблюдения запишите.\n"
      "3. Измените направление тока в витках проволоки и поднесите к ним магнит сначала одним полюсом, затем "
      "другим.\n"
      "4. Покажите направление тока в витках проволоки.\n"
      "5. Объясните результаты опытов.";

constexpr FontSpec ButtonFont {"MS Sans Serif", 24, Colours::clWindowText};

const ElementRow Elements[] = {
    // name, kind, left, top, width, height, picture, settings, text, font, pen, handlers
    {"Image10", Kind::Picture, 376, 16, 188, 255, "experiment2/Image10.gif", AutoSize | Transparent},
    {"Image11", Kind::Overlay, 397, 65, 143, 79},
    {"Image13", Kind::Picture, 610, 142, 398, 137, "experiment2/Image13.gif", AutoSize | Transparent},
    {"Image14", Kind::Picture, 859, 464, 155, 193, "experiment2/Image14.gif", AutoSize | Transparent},
    {"Img_r2", Kind::Picture, 305, 470, 34, 120, "experiment2/Img_r2.gif", AutoSize | Transparent},
    {"Img_shnur", Kind::Overlay, 260, 72, 80, 400},
    {"Img_sht", Kind::Picture, 8, 24, 309, 710, "experiment2/Img_sht.gif", AutoSize | Transparent},
    {"Img_np", Kind::Picture, 968, 40, 35, 35, "experiment1/Img_npo.gif", AutoSize | Transparent},
    {"Image6", Kind::Picture, 420, 128, 98, 21, "experiment2/Image6.gif", AutoSize},
    {"Img_ff", Kind::Picture, 176, 38, 864, 595, "experiment2/Img_ff1.gif", AutoSize | Transparent},
    {"Img_ff1", Kind::Store, 1040, 560, 105, 105, "experiment2/Img_ff1.gif"},
    {"Img_ff2", Kind::Store, 1160, 560, 105, 105, "experiment2/Img_ff2.gif"},
    {"Image12", Kind::Picture, 778, 150, 43, 79, "experiment2/Image12.bmp", AutoSize | Transparent},
    {"Img_k", Kind::Picture, 616, 568, 166, 153, "experiment1/Img_kl0.gif", AutoSize | Transparent | HandCursor,
        nullptr, {}, 0, {.click = &TmainForm::Img_kClick}},
    {"SpeedButton2", Kind::SpeedButton, 610, 40, 345, 28, nullptr, NoSettings, "изменить направление тока", ButtonFont,
        0, {.click = &TmainForm::SpeedButton2Click}},
    {"SpeedButton3", Kind::SpeedButton, 610, 88, 345, 28, nullptr, NoSettings, "поменять полюса магнита", ButtonFont, 0,
        {.click = &TmainForm::SpeedButton3Click}},
    {"Img_mag1", Kind::Store, 1056, 528, 105, 105, "experiment2/Img_mag1.gif", Transparent},
    {"Img_mag2", Kind::Store, 1168, 528, 105, 105, "experiment2/Img_mag2.gif", Transparent},
    {"Label31", Kind::Label, 1048, 48, 313, 336, nullptr, WordWrap | OpaqueText, TaskText,
        {"MS Sans Serif", 21, Colours::clWindowText}},
    {"Img_mag", Kind::Picture, 350, 508, 253, 40, "experiment2/Img_mag1.gif", AutoSize | Transparent | HandCursor,
        nullptr, {}, 0,
        {.mouseDown = &TmainForm::Img_magMouseDown,
            .mouseMove = &TmainForm::Img_magMouseMove,
            .mouseUp = &TmainForm::Img_magMouseUp}},
    {"Img_r1", Kind::Picture, 246, 470, 59, 120, "experiment2/Img_r1.gif", AutoSize | Transparent},
};

} // namespace

std::span<const ElementRow> Experiment2Elements()
{
    return Elements;
}

void TmainForm::bindExperiment2()
{
    Image11 = element<PictureElement>("Image11");
    Img_r2 = element<PictureElement>("Img_r2");
    Img_shnur = element<PictureElement>("Img_shnur");
    Img_np = element<PictureElement>("Img_np");
    Img_ff = element<PictureElement>("Img_ff");
    Img_ff1 = element<PictureElement>("Img_ff1");
    Img_ff2 = element<PictureElement>("Img_ff2");
    Img_k = element<PictureElement>("Img_k");
    SpeedButton2 = element<SpeedButton>("SpeedButton2");
    SpeedButton3 = element<SpeedButton>("SpeedButton3");
    Img_mag1 = element<PictureElement>("Img_mag1");
    Img_mag2 = element<PictureElement>("Img_mag2");
    Img_mag = element<PictureElement>("Img_mag");
    Img_r1 = element<PictureElement>("Img_r1");
}
