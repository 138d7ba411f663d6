// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up of experiment 2 on page GB3: a ring of wire turns hanging on two
// flexible leads from a stand, a bar magnet on the ring's axis, and a circuit
// of a centre-zero milliammeter, a rheostat, a source and a switch.
#include "app/AccessibleTable.h"
#include "app/Scenes.h"
#include "app/Unit1.h"
#include "experiment2/rules/Readings.h"
#include "experiment2/rules/Rules.h"
#include "overlays/NeedleOverlay.h"
#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/rules/Colours.h"

namespace {

using namespace Row;
using Accessible::Role;

// Shown by the Label31 row. Each of the five tasks begins after a \n; the other breaks between
// literals leave no trace in the text, so the space before a closing quote has to stay.
constexpr const char *TaskText
    = "1. Поднесите к мотку проволоки магнит и понаблюдайте за движением витков проволоки. Запишите свои "
      "наблюдения.\n"
      "2. Поверните магнит и поднесите его к виткам проволоки другим полюсом. Наблюдения запишите.\n"
      "3. Измените направление тока в витках проволоки и поднесите к ним магнит сначала одним полюсом, затем "
      "другим.\n"
      "4. Покажите направление тока в витках проволоки.\n"
      "5. Объясните результаты опытов.";

// Shared by SpeedButton2 and SpeedButton3, so their captions keep one size and colour.
constexpr TextFont ButtonFont {24, Colours::clWindowText};

// The left edges 246, 305 and 350 of Img_r1, Img_r2 and Img_mag repeat FrontHalfRestLeft,
// BackHalfRestLeft and MagnetMax from Rules.h and have to change with them. At rest the front
// half, 59 px wide from 246, ends at 305 where the back half begins, so the two must move by one
// offset or the ring comes apart. The rows list the back half, then the magnet, then the front
// half; keep this order. Img_k and Img_np load files of experiment 1, and Image12, the rheostat's
// slider, has no handler, so the current has one strength here.
constexpr ElementRow Elements[] = {
    picture("Image10", {376, 16, 188, 255}, "experiment2/Image10.gif", AutoSize | Transparent),
    needle("Image11", {397, 65, 143, 79}, Colours::clBlack, Colours::clBlue, Transparent).boundTo(&TmainForm::Image11),
    picture("Image13", {610, 142, 398, 137}, "experiment2/Image13.gif", AutoSize | Transparent),
    picture("Image14", {859, 464, 155, 193}, "experiment2/Image14.gif", AutoSize | Transparent),
    picture("Img_r2", {305, 470, 34, 120}, "experiment2/Img_r2.gif", AutoSize | Transparent)
        .boundTo(&TmainForm::Img_r2),
    overlay("Img_shnur", {260, 72, 80, 400}, Colours::clBlack, Colours::clBlue, Transparent)
        .boundTo(&TmainForm::Img_shnur),
    picture("Img_sht", {8, 24, 309, 710}, "experiment2/Img_sht.gif", AutoSize | Transparent),
    picture("Img_np", {968, 40, 35, 35}, "experiment1/Img_npo.gif", AutoSize | Transparent).boundTo(&TmainForm::Img_np),
    picture("Image6", {420, 128, 98, 21}, "experiment2/Image6.gif", AutoSize),
    picture("Img_ff", {176, 38, 864, 595}, "experiment2/Img_ff1.gif", AutoSize | Transparent)
        .boundTo(&TmainForm::Img_ff),
    store("Img_ff1", {1040, 560, 105, 105}, "experiment2/Img_ff1.gif").boundTo(&TmainForm::Img_ff1),
    store("Img_ff2", {1160, 560, 105, 105}, "experiment2/Img_ff2.gif").boundTo(&TmainForm::Img_ff2),
    picture("Image12", {778, 150, 43, 79}, "experiment2/Image12.bmp", AutoSize | Transparent),
    picture("Img_k", {616, 568, 166, 153}, "experiment1/Img_kl0.gif", AutoSize | Transparent | HandCursor)
        .boundTo(&TmainForm::Img_k)
        .onClick(&TmainForm::Img_kClick),
    speedButton(
        "SpeedButton2", {610, 40, 345, 28}, "изменить направление тока", ButtonFont, &TmainForm::SpeedButton2Click)
        .boundTo(&TmainForm::SpeedButton2),
    speedButton(
        "SpeedButton3", {610, 88, 345, 28}, "поменять полюса магнита", ButtonFont, &TmainForm::SpeedButton3Click)
        .boundTo(&TmainForm::SpeedButton3),
    store("Img_mag1", {1056, 528, 105, 105}, "experiment2/Img_mag1.gif", Transparent).boundTo(&TmainForm::Img_mag1),
    store("Img_mag2", {1168, 528, 105, 105}, "experiment2/Img_mag2.gif", Transparent).boundTo(&TmainForm::Img_mag2),
    label("Label31", {1048, 48, 313, 336}, TaskText, {21, Colours::clWindowText}, WordWrap | OpaqueText),
    picture("Img_mag", {350, 508, 253, 40}, "experiment2/Img_mag1.gif", AutoSize | Transparent | HandCursor)
        .boundTo(&TmainForm::Img_mag)
        .onDrag(&TmainForm::Img_magMouseDown, &TmainForm::Img_magMouseMove, &TmainForm::Img_magMouseUp),
    picture("Img_r1", {246, 470, 59, 120}, "experiment2/Img_r1.gif", AutoSize | Transparent)
        .boundTo(&TmainForm::Img_r1),
};

// Covers this table alone. The stores for the switch and the arrow are bound by the rows of
// experiment 1 and appear here just in BorrowedStores.
static_assert(eachMemberOnce(Elements), "two rows of experiment 2 hold their elements in one member");

// The readings and states a screen reader says after the names.
QString milliammeterReading(const TmainForm &form)
{
    // The angle comes from the overlay Image11, while the words are attached to Image10, the
    // picture of the instrument.
    return Exp2Readings::milliammeter(form.Image11->degrees());
}

// Measured from the rest place, so 0 means hanging straight and the sign tells the side. With the
// switch open the handlers keep it at 0, wherever the magnet is.
QString ring(const TmainForm &form)
{
    return Exp2Readings::ring(form.Img_r1->Left() - Exp2::FrontHalfRestLeft);
}

// MagnetPoles changes in SpeedButton3Click together with the magnet's picture, so words and
// picture stay in step as long as both are set at once.
QString poles(const TmainForm &form)
{
    return form.moduleState().MagnetPoles == 2 ? QStringLiteral("к мотку обращён северный полюс N, синий")
                                               : QStringLiteral("к мотку обращён южный полюс S, красный");
}

// Used twice in the Img_k row, directly as the checked state and through circuit() as words.
bool circuitClosed(const TmainForm &form)
{
    return form.moduleState().Exp2Switch == 1;
}

QString circuit(const TmainForm &form)
{
    return circuitWords(circuitClosed(form));
}

// Exp2Direction is 1 after Button1Click, which makes this true; SpeedButton2Click turns it to 2
// and back.
QString direction(const TmainForm &form)
{
    return currentWords(form.moduleState().Exp2Direction != 2);
}

// Fills the place field, apart from poles() in the state field, because the magnet has two things
// to tell: how deep it is and which pole faces the ring.
QString magnet(const TmainForm &form)
{
    return Exp2Readings::magnet(form.Img_mag->Left());
}

// Has to match Keys below, where an arrow is worth 10 px and a page key 40 px, so the whole track
// of 120 px takes 12 small or 3 large steps. With the circuit closed, the first three small steps
// inwards from 350 swing the ring to 2, 5 and 8 px, as 2.5 and 7.5 round to the even number.
constexpr const char *MagnetKeys
    = "Стрелки влево и вправо передвигают магнит на шаг, Page Up и Page Down — на большой шаг вправо и влево, "
      "Home вдвигает магнит в моток до конца, End выдвигает его. "
      "Клавиша К замыкает и размыкает ключ, Н меняет направление тока, П меняет полюса магнита.";
// Repeats the part of MagnetKeys about the switch, for a listener who is on the switch itself;
// keep the two alike.
constexpr const char *SwitchKeys = "Клавиша К замыкает и размыкает ключ.";

// What a screen reader says about the set-up of experiment 2, in reading
// order: the stand with the ring, the magnet, the milliammeter, the buttons
// and the task, then the rheostat, the switch and the source.
const AccessibleRow ReaderRows[] = {
    {.element = "Img_sht", .role = Role::Picture, .name = "штатив"},
    {.element = "Img_r1", .role = Role::Meter, .name = "моток проволоки на гибких проводах", .state = ring},
    {.element = "Img_r2", .role = Role::Decorative},
    {.element = "Img_mag",
        .role = Role::Slider,
        .name = "полосовой магнит",
        .hint = MagnetKeys,
        .state = poles,
        .place = magnet},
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

// The switch and the direction arrow take their pictures from the stores of
// experiment 1.
constexpr PictureHolder BorrowedStores[]
    = {&TmainForm::Img_kl0, &TmainForm::Img_kl1, &TmainForm::Img_npo, &TmainForm::Img_npr};

// The keys: the magnet moves 10 px a step, 40 a large step.
constexpr PageKeys Keys {.draggable = &TmainForm::Img_mag,
    .track = {Exp2::MagnetMin, Exp2::MagnetMax, 10, 40},
    .circuitSwitch = &TmainForm::Img_k,
    .reverse = &TmainForm::SpeedButton2,
    .poles = &TmainForm::SpeedButton3};

} // namespace

// Joins the tables above to the page GB3. Its button runs Button1Click, which puts the switch,
// direction, poles, needle and ring back to their starting state before it shows the page, but
// leaves the magnet's place alone. Without borrowedStores the row would not tell that this page
// depends on pictures held by elements of experiment 1. Unlike experiment 1, its keys also include
// one for the poles.
const PageRow Experiment2Page {
    .page = &TmainForm::GB3,
    .name = "GB3",
    .caption = "Опыт 2",
    .left = 8,
    .top = 0,
    .storedWidth = 0,
    .fontColor = Colours::clWindowText,
    .background = PageBackground::Window,
    .elements = Elements,
    .readers = ReaderRows,
    .button = {&TmainForm::Button1, "Button1", "задание 2", 548, &TmainForm::Button1Click},
    .keys = &Keys,
    .borrowedStores = BorrowedStores,
};
