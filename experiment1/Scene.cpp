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

constexpr const char *TaskText = "1. Изменяйте силу тока, уменьшая сопротивление реостата, и записывайте "
                                 "показания динамометра в таблицу.\n"
                                 "2. Нарисуйте катушку и обозначьте полюсы её магнитного поля.\n"
                                 "3. Постройте график зависимости силы взаимодействия катушки с магнитом "
                                 "от силы тока, сделайте вывод.";

const ElementRow Elements[] = {
    // name, kind, left, top, width, height, picture, settings, text, font, pen, handlers
    {"Lbl_rez", Kind::Label, 888, 224, 424, 192, nullptr, WordWrap | OpaqueText, TaskText,
        {"MS Sans Serif", 19, Colours::clBlack}},
    {"Image5", Kind::Picture, 40, 470, 250, 226, "experiment1/Image5.jpg", AutoSize | Transparent},
    {"Img_din", Kind::Picture, 80, 16, 154, 403, "experiment1/Img_din.gif", AutoSize | Transparent},
    {"Img_podv", Kind::Picture, 101, 193, 115, 90, "experiment1/Img_podv.gif", AutoSize | Transparent},
    {"Img_magn", Kind::Picture, 117, 274, 84, 180, "experiment1/Img_magn.gif", AutoSize | Transparent},
    {"Img_pruz", Kind::Picture, 135, 36, 47, 170, "experiment1/Img_pruz.gif", Stretch | Transparent},
    {"Img_A", Kind::Picture, 376, 16, 188, 257, "experiment1/Img_A.gif", AutoSize | Transparent},
    {"Img_BP", Kind::Picture, 675, 504, 155, 193, "experiment1/Img_BP.gif", AutoSize | Transparent},
    {"Img_kl1", Kind::Store, 1200, 696, 105, 25, "experiment1/Img_kl1.gif", Transparent},
    {"Img_kl0", Kind::Store, 1088, 696, 105, 25, "experiment1/Img_kl0.gif", Transparent},
    {"Image9", Kind::Picture, 432, 320, 398, 137, "experiment1/Image9.gif", AutoSize | Transparent},
    {"SpeedButton1", Kind::SpeedButton, 584, 16, 337, 26, nullptr, NoSettings, "изменить направление тока",
        {"Arial", 24, Colours::clWindowText}, 0, {.click = &TmainForm::SpeedButton1Click}},
    {"Img_npr", Kind::Store, 1192, 16, 35, 35, "experiment1/Img_npr.gif", AutoSize | Transparent},
    {"Img_npo", Kind::Store, 1128, 16, 35, 35, "experiment1/Img_npo.gif", AutoSize | Transparent},
    {"Img_str", Kind::Overlay, 397, 65, 143, 79},
    {"Img_kr", Kind::Picture, 420, 128, 98, 21, "experiment1/Img_kr.gif", AutoSize},
    {"Img_fon", Kind::Picture, 73, 153, 787, 570, "experiment1/Img_f1.gif", AutoSize | Transparent},
    {"Img_vkl", Kind::Picture, 432, 544, 166, 153, "experiment1/Img_kl0.gif", AutoSize | Transparent | HandCursor,
        nullptr, {}, 0, {.click = &TmainForm::Img_vklClick}},
    {"Img_polz", Kind::Picture, 510, 328, 43, 79, "experiment1/Img_polz.bmp", AutoSize | Transparent | HandCursor,
        nullptr, {}, 0,
        {.mouseDown = &TmainForm::Img_polzMouseDown,
            .mouseMove = &TmainForm::Img_polzMouseMove,
            .mouseUp = &TmainForm::Img_polzMouseUp}},
    {"Img_f1", Kind::Store, 864, 696, 105, 25, "experiment1/Img_f1.gif", Transparent},
    {"Img_f2", Kind::Store, 976, 696, 105, 25, "experiment1/Img_f2.gif", Transparent},
    {"Image7", Kind::Picture, 696, 88, 675, 115, "experiment1/Image7.gif", AutoSize | Transparent},
    {"Img_nt", Kind::Picture, 928, 16, 35, 35, "experiment1/Img_npo.gif", AutoSize | Transparent},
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
