// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says about the set-up of experiment 2, in reading
// order: the stand with the ring, the magnet, the milliammeter, the buttons
// and the task, then the rheostat, the switch and the source.
#include "app/AccessibleTable.h"
#include "app/Unit1.h"
#include "experiment2/rules/Readings.h"
#include "experiment2/rules/Rules.h"
#include "toolkit/OverlayElement.h"

namespace {

using Accessible::Role;

QString milliammeterReading(const TmainForm &form)
{
    return Exp2Readings::milliammeter(form.Image11->property(NeedleDegreesProperty).toInt());
}

QString ring(const TmainForm &form)
{
    return Exp2Readings::ring(form.Img_r1->Left() - Exp2::FrontHalfRestLeft);
}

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

QString direction(const TmainForm &form)
{
    return currentWords(form.moduleState().Exp2Direction != 2);
}

constexpr const char *MagnetKeys
    = "Стрелки влево и вправо передвигают магнит на шаг, Page Up и Page Down — на большой шаг вправо и влево, "
      "Home вдвигает магнит в моток до конца, End выдвигает его. "
      "Клавиша К замыкает и размыкает ключ, Н меняет направление тока, П меняет полюса магнита.";
constexpr const char *SwitchKeys = "Клавиша К замыкает и размыкает ключ.";

const AccessibleRow Rows[] = {
    // element, role, name, hint, state, checked, minimum, maximum, step
    {"Img_sht", Role::Picture, "штатив"},
    {"Img_r1", Role::Meter, "моток проволоки на гибких проводах", nullptr, ring},
    {"Img_r2", Role::Decorative},
    {"Img_mag", Role::Slider, "полосовой магнит", MagnetKeys, poles, nullptr, Exp2::MagnetMin, Exp2::MagnetMax, 10},
    {"Image10", Role::Meter, "миллиамперметр", nullptr, milliammeterReading},
    {"Image6", Role::Decorative},
    {"SpeedButton2", Role::Button, nullptr, "Клавиша Н."},
    {"Img_np", Role::Picture, "направление тока", nullptr, direction},
    {"SpeedButton3", Role::Button, nullptr, "Клавиша П."},
    {"Label31", Role::Text},
    {"Image13", Role::Picture, "реостат"},
    {"Image12", Role::Picture, "движок реостата"},
    {"Img_ff", Role::Picture, "соединительные провода"},
    {"Img_k", Role::Switch, "ключ", SwitchKeys, circuit, circuitClosed},
    {"Image14", Role::Picture, "источник тока"},
};

} // namespace

std::span<const AccessibleRow> Experiment2Access()
{
    return Rows;
}
