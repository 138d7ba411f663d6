// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says about the bench of experiment 1, in reading order:
// the dynamometer with the magnet above the coil, the ammeter, the button and
// the task, then the rheostat, the switch and the supply.
#include "app/AccessibleTable.h"
#include "app/Unit1.h"
#include "experiment1/rules/Readings.h"
#include "experiment1/rules/Rules.h"
#include "overlays/NeedleOverlay.h"

namespace {

using Accessible::Role;

// Takes the angle at which the needle is now drawn, not a current worked out afresh, so the spoken
// value follows the picture.
QString ammeterReading(const TmainForm &form)
{
    return Exp1Readings::ammeter(form.Img_str->degrees());
}

// The height of the pointer Img_podv is the source of the reading, so moving that element by other
// means changes what is spoken.
QString dynamometerReading(const TmainForm &form)
{
    return Exp1Readings::dynamometer(form.Img_podv->Top());
}

// Only the value 1 counts as closed; any other value reads as open.
bool circuitClosed(const TmainForm &form)
{
    return form.moduleState().Exp1Switch == 1;
}

// Goes through circuitClosed, as the checked field of the switch does, so the words and the
// checked state cannot disagree.
QString circuit(const TmainForm &form)
{
    return circuitWords(circuitClosed(form));
}

QString direction(const TmainForm &form)
{
    return currentWords(form.moduleState().Exp1Direction == 1);
}

// Works from the left edge of the slider picture, the same coordinate a drag changes.
QString rheostat(const TmainForm &form)
{
    return Exp1Readings::rheostat(form.Img_polz->Left());
}

// The keys for the switch and the current direction are repeated in SwitchKeys and ReverseKeys
// below, so a changed key has to be changed in both places.
constexpr const char *SliderKeys
    = "Стрелки влево и вправо передвигают движок на шаг, Page Up и Page Down — на большой шаг вправо и влево, "
      "Home и End — к левому и правому концу реостата. Чем правее движок, тем больше сила тока. "
      "Клавиша К замыкает и размыкает ключ, клавиша Н меняет направление тока.";
constexpr const char *SwitchKeys = "Клавиша К замыкает и размыкает ключ.";
constexpr const char *ReverseKeys = "Клавиша Н.";

// The state, place and checked fields name functions, not results: the rows are fixed, and the
// words are worked out from the form passed to the function. The needle Img_str has no row of its
// own, since its angle is spoken as the state of Img_A; likewise the position of Img_podv is
// spoken through Img_din. Designated initialisers must keep the order in which AccessibleRow
// declares its fields, and a field left out takes its default.
const AccessibleRow Rows[] = {
    {.element = "Img_din", .role = Role::Meter, .name = "динамометр", .state = dynamometerReading},
    {.element = "Img_pruz", .role = Role::Picture, .name = "пружина динамометра"},
    {.element = "Img_podv", .role = Role::Picture, .name = "указатель динамометра"},
    {.element = "Img_magn", .role = Role::Picture, .name = "полосовой магнит на крючке динамометра"},
    {.element = "Image5", .role = Role::Picture, .name = "катушка"},
    {.element = "Img_A", .role = Role::Meter, .name = "амперметр", .state = ammeterReading},
    {.element = "Img_kr", .role = Role::Decorative},
    {.element = "SpeedButton1", .role = Role::Button, .hint = ReverseKeys},
    {.element = "Img_nt", .role = Role::Picture, .name = "направление тока", .state = direction},
    {.element = "Image7",
        .role = Role::Picture,
        .name = "таблица для записи результатов: физическая величина, сила тока I в амперах и сила F в "
                "ньютонах, номера опытов с 1 по 5"},
    {.element = "Lbl_rez", .role = Role::Text},
    {.element = "Image9", .role = Role::Picture, .name = "реостат"},
    {.element = "Img_polz",
        .role = Role::Slider,
        .name = "движок реостата",
        .hint = SliderKeys,
        .place = rheostat,
        .minimum = Exp1::SliderMin,
        .maximum = Exp1::SliderMax,
        .step = 10},
    {.element = "Img_fon", .role = Role::Picture, .name = "соединительные провода"},
    {.element = "Img_vkl",
        .role = Role::Switch,
        .name = "ключ",
        .hint = SwitchKeys,
        .state = circuit,
        .checked = circuitClosed},
    {.element = "Img_BP", .role = Role::Picture, .name = "источник тока"},
};

} // namespace

// The rows have static storage, so the span may outlive the call and any one form.
std::span<const AccessibleRow> Experiment1Access()
{
    return Rows;
}
