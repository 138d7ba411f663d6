// SPDX-License-Identifier: GPL-3.0-or-later
// The bench of experiment 1 on page GB2: a bar magnet on a spring dynamometer
// above a coil, wired through an ammeter, a rheostat, a switch and a supply.
#include "app/AccessibleTable.h"
#include "app/Scenes.h"
#include "app/Unit1.h"
#include "experiment1/rules/Readings.h"
#include "experiment1/rules/Rules.h"
#include "notebook/BenchTable.h"
#include "overlays/NeedleOverlay.h"
#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/rules/Colours.h"

namespace {

using namespace Row;
using Accessible::Role;

// Shown by the Lbl_rez row. The adjacent literals join into one string, so a piece that breaks off
// in mid-sentence ends in a space to keep the words apart; \n starts the next numbered task.
constexpr const char *TaskText = "1. Изменяйте силу тока, уменьшая сопротивление реостата, и записывайте "
                                 "показания динамометра в таблицу.\n"
                                 "2. Нарисуйте катушку и обозначьте полюсы её магнитного поля.\n"
                                 "3. Постройте график зависимости силы взаимодействия катушки с магнитом "
                                 "от силы тока, сделайте вывод.";

// The four numbers in braces are left, top, width and height. The scene starts with the circuit
// open and the current in direction 1: Img_vkl loads Img_kl0, Img_nt loads Img_npo and Img_fon
// loads Img_f1. The tops of Img_magn and Img_podv, the height of Img_pruz and the left of Img_polz
// repeat the rest values in Rules.h; change both together, or the parts jump when the handlers
// first place them. Img_pruz has Stretch instead of AutoSize because place() changes its height.
// The store rows keep the pictures that the handlers copy from.
constexpr ElementRow Elements[] = {
    label("Lbl_rez", {888, 224, 424, 192}, TaskText, {19, Colours::clBlack}, WordWrap | OpaqueText),
    picture("Image5", {40, 470, 250, 226}, "experiment1/Image5.jpg", AutoSize | Transparent),
    picture("Img_din", {80, 16, 154, 403}, "experiment1/Img_din.gif", AutoSize | Transparent),
    picture("Img_podv", {101, 193, 115, 90}, "experiment1/Img_podv.gif", AutoSize | Transparent)
        .boundTo(&TmainForm::Img_podv),
    picture("Img_magn", {117, 274, 84, 180}, "experiment1/Img_magn.gif", AutoSize | Transparent)
        .boundTo(&TmainForm::Img_magn),
    picture("Img_pruz", {135, 36, 47, 170}, "experiment1/Img_pruz.gif", Stretch | Transparent)
        .boundTo(&TmainForm::Img_pruz),
    picture("Img_A", {376, 16, 188, 257}, "experiment1/Img_A.gif", AutoSize | Transparent),
    picture("Img_BP", {675, 504, 155, 193}, "experiment1/Img_BP.gif", AutoSize | Transparent),
    store("Img_kl1", {1200, 696, 105, 25}, "experiment1/Img_kl1.gif", Transparent).boundTo(&TmainForm::Img_kl1),
    store("Img_kl0", {1088, 696, 105, 25}, "experiment1/Img_kl0.gif", Transparent).boundTo(&TmainForm::Img_kl0),
    picture("Image9", {432, 320, 398, 137}, "experiment1/Image9.gif", AutoSize | Transparent),
    speedButton("SpeedButton1", {584, 16, 337, 26}, "изменить направление тока", {24, Colours::clWindowText},
        &TmainForm::SpeedButton1Click)
        .boundTo(&TmainForm::SpeedButton1),
    store("Img_npr", {1192, 16, 35, 35}, "experiment1/Img_npr.gif", AutoSize | Transparent)
        .boundTo(&TmainForm::Img_npr),
    store("Img_npo", {1128, 16, 35, 35}, "experiment1/Img_npo.gif", AutoSize | Transparent)
        .boundTo(&TmainForm::Img_npo),
    needle("Img_str", {397, 65, 143, 79}, Colours::clBlack, Colours::clBlue, Transparent).boundTo(&TmainForm::Img_str),
    picture("Img_kr", {420, 128, 98, 21}, "experiment1/Img_kr.gif", AutoSize),
    picture("Img_fon", {73, 153, 787, 570}, "experiment1/Img_f1.gif", AutoSize | Transparent)
        .boundTo(&TmainForm::Img_fon),
    picture("Img_vkl", {432, 544, 166, 153}, "experiment1/Img_kl0.gif", AutoSize | Transparent | HandCursor)
        .boundTo(&TmainForm::Img_vkl)
        .onClick(&TmainForm::Img_vklClick),
    picture("Img_polz", {510, 328, 43, 79}, "experiment1/Img_polz.bmp", AutoSize | Transparent | HandCursor)
        .boundTo(&TmainForm::Img_polz)
        .onDrag(&TmainForm::Img_polzMouseDown, &TmainForm::Img_polzMouseMove, &TmainForm::Img_polzMouseUp),
    store("Img_f1", {864, 696, 105, 25}, "experiment1/Img_f1.gif", Transparent).boundTo(&TmainForm::Img_f1),
    store("Img_f2", {976, 696, 105, 25}, "experiment1/Img_f2.gif", Transparent).boundTo(&TmainForm::Img_f2),
    picture("Image7", {696, 88, 675, 115}, "experiment1/Image7.gif", AutoSize | Transparent),
    picture("Img_nt", {928, 16, 35, 35}, "experiment1/Img_npo.gif", AutoSize | Transparent).boundTo(&TmainForm::Img_nt),
    // The pupil's readings, typed into the cells of Image7; the arrow of the
    // series stands left of it, the hint under it.
    widget("Tbl_rez", {652, 88, 719, 134}, makeBenchTable),
};

// Checked at compile time, so Elements has to stay constexpr. One member can point at only one
// element, and the handlers reach the elements through these members.
static_assert(eachMemberOnce(Elements), "two rows of experiment 1 hold their elements in one member");

// The readings and states a screen reader says after the names.
QString ammeterReading(const TmainForm &form)
{
    // Taken from the needle itself and not from MeterDeflection, which opening the switch leaves
    // unchanged.
    return Exp1Readings::ammeter(form.Img_str->degrees());
}

// The magnet's weight is part of the reading: at rest the pointer's top is 193, which gives (193 +
// 28 - 141) / 80 = 1 N with no current.
QString dynamometerReading(const TmainForm &form)
{
    return Exp1Readings::dynamometer(form.Img_podv->Top());
}

// The same test, Exp1Switch equal to 1, lets the slider move the magnet in Img_polzMouseMove.
bool circuitClosed(const TmainForm &form)
{
    return form.moduleState().Exp1Switch == 1;
}

// Built on circuitClosed, which also fills the checked field of the Img_vkl row, so the words and
// the checked state agree.
QString circuit(const TmainForm &form)
{
    return circuitWords(circuitClosed(form));
}

// True stands for direction 1, in which the magnet is pulled down and Img_nt shows the picture of
// Img_npo.
QString direction(const TmainForm &form)
{
    return currentWords(form.moduleState().Exp1Direction == 1);
}

// Needs no look at the switch: the slider can be dragged with the circuit open too, and its place
// then still tells the resistance.
QString rheostat(const TmainForm &form)
{
    return Exp1Readings::rheostat(form.Img_polz->Left());
}

// The words must match Keys below: the arrows move by its 10 px step, Page Up and Page Down by its
// 50 px step, Home and End go to SliderMin and SliderMax. With the circuit closed, 10 px are worth
// 6 degrees of the needle, or 0.1 A, and 4 px of the magnet.
constexpr const char *SliderKeys
    = "Стрелки влево и вправо передвигают движок на шаг, Page Up и Page Down — на большой шаг вправо и влево, "
      "Home и End — к левому и правому концу реостата. Чем правее движок, тем больше сила тока. "
      "Клавиша К замыкает и размыкает ключ, клавиша Н меняет направление тока.";
// SliderKeys contains the same sentence; a change of key has to reach both.
constexpr const char *SwitchKeys = "Клавиша К замыкает и размыкает ключ.";
// Names just the key, since the button's caption already says what it does.
constexpr const char *ReverseKeys = "Клавиша Н.";
// Keys below sets nothing for the table, so this text has to follow the table's own handling of
// keys.
constexpr const char *TableKeys = "Клавиша Т открывает таблицу; Tab, Enter и стрелки переходят от клетки к клетке, "
                                  "Esc возвращает к опыту.";

// What a screen reader says about the bench of experiment 1, in reading order:
// the dynamometer with the magnet above the coil, the ammeter, the button and
// the task, then the rheostat, the switch and the supply.
const AccessibleRow ReaderRows[] = {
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
    {.element = "Tbl_rez", .role = Role::Standard, .name = "клетки таблицы результатов", .hint = TableKeys},
    {.element = "Lbl_rez", .role = Role::Text},
    {.element = "Image9", .role = Role::Picture, .name = "реостат"},
    {.element = "Img_polz", .role = Role::Slider, .name = "движок реостата", .hint = SliderKeys, .place = rheostat},
    {.element = "Img_fon", .role = Role::Picture, .name = "соединительные провода"},
    {.element = "Img_vkl",
        .role = Role::Switch,
        .name = "ключ",
        .hint = SwitchKeys,
        .state = circuit,
        .checked = circuitClosed},
    {.element = "Img_BP", .role = Role::Picture, .name = "источник тока"},
};

// The keys: the slider rides the rheostat 10 px a step, 50 a large step.
constexpr PageKeys Keys {.draggable = &TmainForm::Img_polz,
    .track = {Exp1::SliderMin, Exp1::SliderMax, 10, 50},
    .circuitSwitch = &TmainForm::Img_vkl,
    .reverse = &TmainForm::SpeedButton1};

} // namespace

// Ties the tables above to the page GB2. The designated initialisers must keep the order in which
// PageRow declares its fields. Keys is passed by address and so needs its static storage. As a
// const at namespace scope, the row can be used by other files only if an earlier declaration
// makes it extern.
const PageRow Experiment1Page {
    .page = &TmainForm::GB2,
    .name = "GB2",
    .caption = "Опыт 1",
    .left = 0,
    .top = 8,
    .storedWidth = 1380,
    .fontColor = Colours::clWindowFrame,
    .background = PageBackground::OwnWhite,
    .elements = Elements,
    .readers = ReaderRows,
    .button = {&TmainForm::Btn_exp1, "Btn_exp1", "задание 1", 516, &TmainForm::Btn_exp1Click},
    .keys = &Keys,
};
