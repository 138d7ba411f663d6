// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says about the bench of experiment 1, in reading order:
// the dynamometer with the magnet above the coil, the ammeter, the button and
// the task, then the rheostat, the switch and the supply.
#include "app/AccessibleTable.h"
#include "app/Unit1.h"
#include "experiment1/rules/Readings.h"
#include "experiment1/rules/Rules.h"
#include "toolkit/OverlayElement.h"

namespace {

using Accessible::Role;

QString ammeterReading(const TmainForm &form)
{
    return Exp1Readings::ammeter(form.Img_str->property(NeedleDegreesProperty).toInt());
}

QString dynamometerReading(const TmainForm &form)
{
    return Exp1Readings::dynamometer(form.Img_podv->Top());
}

bool circuitClosed(const TmainForm &form)
{
    return form.moduleState().Exp1Switch == 1;
}

QString circuit(const TmainForm &form)
{
    return circuitWords(circuitClosed(form));
}

QString direction(const TmainForm &form)
{
    return currentWords(form.moduleState().Exp1Direction == 1);
}

constexpr const char *SliderKeys
    = "Стрелки влево и вправо передвигают движок на шаг, Page Up и Page Down — на большой шаг вправо и влево, "
      "Home и End — к левому и правому концу реостата. Чем правее движок, тем больше сила тока. "
      "Клавиша К замыкает и размыкает ключ, клавиша Н меняет направление тока.";
constexpr const char *SwitchKeys = "Клавиша К замыкает и размыкает ключ.";
constexpr const char *ReverseKeys = "Клавиша Н.";
constexpr const char *TableKeys = "Клавиша Т открывает таблицу; Tab, Enter и стрелки переходят от клетки к клетке, "
                                  "Esc возвращает к опыту.";

const AccessibleRow Rows[] = {
    // element, role, name, hint, state, checked, minimum, maximum, step
    {"Img_din", Role::Meter, "динамометр", nullptr, dynamometerReading},
    {"Img_pruz", Role::Picture, "пружина динамометра"},
    {"Img_podv", Role::Picture, "указатель динамометра"},
    {"Img_magn", Role::Picture, "полосовой магнит на крючке динамометра"},
    {"Image5", Role::Picture, "катушка"},
    {"Img_A", Role::Meter, "амперметр", nullptr, ammeterReading},
    {"Img_kr", Role::Decorative},
    {"SpeedButton1", Role::Button, nullptr, ReverseKeys},
    {"Img_nt", Role::Picture, "направление тока", nullptr, direction},
    {"Image7", Role::Picture,
        "таблица для записи результатов: физическая величина, сила тока I в амперах и сила F в ньютонах, "
        "номера опытов с 1 по 5"},
    {"Tbl_rez", Role::Standard, "клетки таблицы результатов", TableKeys},
    {"Lbl_rez", Role::Text},
    {"Image9", Role::Picture, "реостат"},
    {"Img_polz", Role::Slider, "движок реостата", SliderKeys, nullptr, nullptr, Exp1::SliderMin, Exp1::SliderMax, 10},
    {"Img_fon", Role::Picture, "соединительные провода"},
    {"Img_vkl", Role::Switch, "ключ", SwitchKeys, circuit, circuitClosed},
    {"Img_BP", Role::Picture, "источник тока"},
};

} // namespace

std::span<const AccessibleRow> Experiment1Access()
{
    return Rows;
}
