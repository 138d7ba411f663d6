// SPDX-License-Identifier: GPL-3.0-or-later
// The bench of experiment 1 on page GB2: a bar magnet on a spring dynamometer
// above a coil, wired through an ammeter, a rheostat, a switch and a supply.
#include "app/Scenes.h"
#include "app/Unit1.h"
#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/rules/Colours.h"

namespace {

using namespace Row;

constexpr const char *TaskText = "1. Изменяйте силу тока, уменьшая сопротивление реостата, и записывайте "
                                 "показания динамометра в таблицу.\n"
                                 "2. Нарисуйте катушку и обозначьте полюсы её магнитного поля.\n"
                                 "3. Постройте график зависимости силы взаимодействия катушки с магнитом "
                                 "от силы тока, сделайте вывод.";

constexpr ElementRow Elements[] = {
    label("Lbl_rez", {888, 224, 424, 192}, TaskText, {"MS Sans Serif", 19, Colours::clBlack}, WordWrap | OpaqueText),
    picture("Image5", {40, 470, 250, 226}, "experiment1/Image5.jpg", AutoSize | Transparent),
    picture("Img_din", {80, 16, 154, 403}, "experiment1/Img_din.gif", AutoSize | Transparent),
    picture("Img_podv", {101, 193, 115, 90}, "experiment1/Img_podv.gif", AutoSize | Transparent),
    picture("Img_magn", {117, 274, 84, 180}, "experiment1/Img_magn.gif", AutoSize | Transparent),
    picture("Img_pruz", {135, 36, 47, 170}, "experiment1/Img_pruz.gif", Stretch | Transparent),
    picture("Img_A", {376, 16, 188, 257}, "experiment1/Img_A.gif", AutoSize | Transparent),
    picture("Img_BP", {675, 504, 155, 193}, "experiment1/Img_BP.gif", AutoSize | Transparent),
    store("Img_kl1", {1200, 696, 105, 25}, "experiment1/Img_kl1.gif", Transparent),
    store("Img_kl0", {1088, 696, 105, 25}, "experiment1/Img_kl0.gif", Transparent),
    picture("Image9", {432, 320, 398, 137}, "experiment1/Image9.gif", AutoSize | Transparent),
    speedButton("SpeedButton1", {584, 16, 337, 26}, "изменить направление тока", {"Arial", 24, Colours::clWindowText},
        &TmainForm::SpeedButton1Click),
    store("Img_npr", {1192, 16, 35, 35}, "experiment1/Img_npr.gif", AutoSize | Transparent),
    store("Img_npo", {1128, 16, 35, 35}, "experiment1/Img_npo.gif", AutoSize | Transparent),
    overlay("Img_str", {397, 65, 143, 79}),
    picture("Img_kr", {420, 128, 98, 21}, "experiment1/Img_kr.gif", AutoSize),
    picture("Img_fon", {73, 153, 787, 570}, "experiment1/Img_f1.gif", AutoSize | Transparent),
    picture("Img_vkl", {432, 544, 166, 153}, "experiment1/Img_kl0.gif", AutoSize | Transparent | HandCursor)
        .onClick(&TmainForm::Img_vklClick),
    picture("Img_polz", {510, 328, 43, 79}, "experiment1/Img_polz.bmp", AutoSize | Transparent | HandCursor)
        .onDrag(&TmainForm::Img_polzMouseDown, &TmainForm::Img_polzMouseMove, &TmainForm::Img_polzMouseUp),
    store("Img_f1", {864, 696, 105, 25}, "experiment1/Img_f1.gif", Transparent),
    store("Img_f2", {976, 696, 105, 25}, "experiment1/Img_f2.gif", Transparent),
    picture("Image7", {696, 88, 675, 115}, "experiment1/Image7.gif", AutoSize | Transparent),
    picture("Img_nt", {928, 16, 35, 35}, "experiment1/Img_npo.gif", AutoSize | Transparent),
};

} // namespace

std::span<const ElementRow> Experiment1Elements()
{
    return Elements;
}

void TmainForm::bindExperiment1()
{
    Img_podv = element<PictureElement>("Img_podv");
    Img_magn = element<PictureElement>("Img_magn");
    Img_pruz = element<PictureElement>("Img_pruz");
    Img_kl1 = element<PictureElement>("Img_kl1");
    Img_kl0 = element<PictureElement>("Img_kl0");
    Img_npr = element<PictureElement>("Img_npr");
    Img_npo = element<PictureElement>("Img_npo");
    Img_str = element<PictureElement>("Img_str");
    Img_fon = element<PictureElement>("Img_fon");
    Img_vkl = element<PictureElement>("Img_vkl");
    Img_polz = element<PictureElement>("Img_polz");
    Img_f1 = element<PictureElement>("Img_f1");
    Img_f2 = element<PictureElement>("Img_f2");
    Img_nt = element<PictureElement>("Img_nt");
    SpeedButton1 = element<SpeedButton>("SpeedButton1");
}
