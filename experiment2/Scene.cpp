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

using namespace Row;

constexpr const char *TaskText
    = "1. Поднесите к мотку проволоки магнит и понаблюдайте за движением витков проволоки. Запишите свои "
      "наблюдения.\n"
      "2. Поверните магнит и поднесите его к виткам проволоки другим полюсом. Наблюдения запишите.\n"
      "3. Измените направление тока в витках проволоки и поднесите к ним магнит сначала одним полюсом, затем "
      "другим.\n"
      "4. Покажите направление тока в витках проволоки.\n"
      "5. Объясните результаты опытов.";

constexpr FontSpec ButtonFont {"MS Sans Serif", 24, Colours::clWindowText};

constexpr ElementRow Elements[] = {
    picture("Image10", {376, 16, 188, 255}, "experiment2/Image10.gif", AutoSize | Transparent),
    overlay("Image11", {397, 65, 143, 79}),
    picture("Image13", {610, 142, 398, 137}, "experiment2/Image13.gif", AutoSize | Transparent),
    picture("Image14", {859, 464, 155, 193}, "experiment2/Image14.gif", AutoSize | Transparent),
    picture("Img_r2", {305, 470, 34, 120}, "experiment2/Img_r2.gif", AutoSize | Transparent),
    overlay("Img_shnur", {260, 72, 80, 400}),
    picture("Img_sht", {8, 24, 309, 710}, "experiment2/Img_sht.gif", AutoSize | Transparent),
    picture("Img_np", {968, 40, 35, 35}, "experiment1/Img_npo.gif", AutoSize | Transparent),
    picture("Image6", {420, 128, 98, 21}, "experiment2/Image6.gif", AutoSize),
    picture("Img_ff", {176, 38, 864, 595}, "experiment2/Img_ff1.gif", AutoSize | Transparent),
    store("Img_ff1", {1040, 560, 105, 105}, "experiment2/Img_ff1.gif"),
    store("Img_ff2", {1160, 560, 105, 105}, "experiment2/Img_ff2.gif"),
    picture("Image12", {778, 150, 43, 79}, "experiment2/Image12.bmp", AutoSize | Transparent),
    picture("Img_k", {616, 568, 166, 153}, "experiment1/Img_kl0.gif", AutoSize | Transparent | HandCursor)
        .onClick(&TmainForm::Img_kClick),
    speedButton(
        "SpeedButton2", {610, 40, 345, 28}, "изменить направление тока", ButtonFont, &TmainForm::SpeedButton2Click),
    speedButton(
        "SpeedButton3", {610, 88, 345, 28}, "поменять полюса магнита", ButtonFont, &TmainForm::SpeedButton3Click),
    store("Img_mag1", {1056, 528, 105, 105}, "experiment2/Img_mag1.gif", Transparent),
    store("Img_mag2", {1168, 528, 105, 105}, "experiment2/Img_mag2.gif", Transparent),
    label(
        "Label31", {1048, 48, 313, 336}, TaskText, {"MS Sans Serif", 21, Colours::clWindowText}, WordWrap | OpaqueText),
    picture("Img_mag", {350, 508, 253, 40}, "experiment2/Img_mag1.gif", AutoSize | Transparent | HandCursor)
        .onDrag(&TmainForm::Img_magMouseDown, &TmainForm::Img_magMouseMove, &TmainForm::Img_magMouseUp),
    picture("Img_r1", {246, 470, 59, 120}, "experiment2/Img_r1.gif", AutoSize | Transparent),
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
