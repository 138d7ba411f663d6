// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says about the set-up of experiment 2, in reading
// order: the stand with the ring, the magnet, the milliammeter, the buttons
// and the task, then the rheostat, the switch and the source.
#include "app/AccessibleTable.h"
#include "app/Unit1.h"
#include "experiment2/rules/Readings.h"
#include "experiment2/rules/Rules.h"
#include "overlays/NeedleOverlay.h"

namespace {

using Accessible::Role;

QString milliammeterReading(const TmainForm &form)
{
    // The closed circuit puts the needle at -30 or 30, so the words are 50 mA with a side; the
    // open one puts it at 0.
    return Exp2Readings::milliammeter(form.Image11->degrees());
}

// The front half alone is enough, because the handlers move both halves by the same offset. Its
// left edge at 276 means 30 px to the right.
QString ring(const TmainForm &form)
{
    return Exp2Readings::ring(form.Img_r1->Left() - Exp2::FrontHalfRestLeft);
}

// Only 2 means the north pole; any other value is spoken as the south pole, the state that
// Button1Click sets.
QString poles(const TmainForm &form)
{
    return form.moduleState().MagnetPoles == 2 ? QStringLiteral("к мотку обращён северный полюс N, синий")
                                               : QStringLiteral("к мотку обращён южный полюс S, красный");
}

bool circuitClosed(const TmainForm &form)
{
    return form.moduleState().Exp2Switch == 1;
}

QString circuit(const TmainForm &form)
{
    return circuitWords(circuitClosed(form));
}

// Any value but 2 counts as the first direction.
QString direction(const TmainForm &form)
{
    return currentWords(form.moduleState().Exp2Direction != 2);
}

// The smaller the left edge, the deeper the magnet: 350 is beside the ring, 230 fully inside.
QString magnet(const TmainForm &form)
{
    return Exp2Readings::magnet(form.Img_mag->Left());
}

// Home pushes the magnet in because it goes to the left end of the track, and Page Up draws it out
// because it goes right.
constexpr const char *MagnetKeys
    = "Стрелки влево и вправо передвигают магнит на шаг, Page Up и Page Down — на большой шаг вправо и влево, "
      "Home вдвигает магнит в моток до конца, End выдвигает его. "
      "Клавиша К замыкает и размыкает ключ, Н меняет направление тока, П меняет полюса магнита.";
constexpr const char *SwitchKeys = "Клавиша К замыкает и размыкает ключ.";

// The order of the rows is the order of reading. ReaderRows in Scene.cpp carries the same elements
// and words, so changes of wording concern both; here the magnet's row also states its range and
// step. Img_r2 is decorative, as Img_r1 already speaks for the whole ring.
const AccessibleRow Rows[] = {
    {.element = "Img_sht", .role = Role::Picture, .name = "штатив"},
    {.element = "Img_r1", .role = Role::Meter, .name = "моток проволоки на гибких проводах", .state = ring},
    {.element = "Img_r2", .role = Role::Decorative},
    {.element = "Img_mag",
        .role = Role::Slider,
        .name = "полосовой магнит",
        .hint = MagnetKeys,
        .state = poles,
        .place = magnet,
        .minimum = Exp2::MagnetMin,
        .maximum = Exp2::MagnetMax,
        .step = 10},
    {.element = "Image10", .role = Role::Meter, .name = "миллиамперметр", .state = milliammeterReading},
    {.element = "Image6", .role = Role::Decorative},
    {.element = "SpeedButton2", .role = Role::Button, .hint = "Клавиша Н."},
    {.element = "Img_np", .role = Role::Picture, .name = "направление тока", .state = direction},
    {.element = "SpeedButton3", .role = Role::Button, .hint = "Клавиша П."},
    {.element = "Label31", .role = Role::Text},
    {.element = "Image13", .role = Role::Picture, .name = "реостат"},
    {.element = "Image12", .role = Role::Picture, .name = "движок реостата"},
    {.element = "Img_ff", .role = Role::Picture, .name = "соединительные провода"},
    {.element = "Img_k",
        .role = Role::Switch,
        .name = "ключ",
        .hint = SwitchKeys,
        .state = circuit,
        .checked = circuitClosed},
    {.element = "Image14", .role = Role::Picture, .name = "источник тока"},
};

} // namespace

// The span copies nothing and stays valid for the whole run, since Rows has static storage.
std::span<const AccessibleRow> Experiment2Access()
{
    return Rows;
}
