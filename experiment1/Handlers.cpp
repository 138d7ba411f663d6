// SPDX-License-Identifier: GPL-3.0-or-later
// Experiment 1 at work: the switch, the rheostat slider and the reverse button.
#include "app/Unit1.h"
#include "experiment1/rules/Rules.h"
#include "toolkit/PictureElement.h"

namespace {

// The spring's top edge stays fixed, so its lower end follows the magnet through the height alone.
void place(PictureElement *magnet, PictureElement *pointer, PictureElement *spring, const Exp1::Positions &at)
{
    magnet->setTop(at.magnetTop);
    pointer->setTop(at.pointerTop);
    spring->setHeight(at.springHeight);
}

} // namespace

// Either way the slider returns to the left end. Closing leaves the magnet, spring and needle
// alone, because at SliderMin the shift and the deflection are both 0 and the parts already stand
// at rest.
void TmainForm::Img_vklClick()
{
    if (Exp1Switch == 0) {
        Exp1Switch = 1;
        Img_vkl->copyPictureFrom(*Img_kl1);
        Img_polz->setLeft(Exp1::SliderMin);
        return;
    }
    Exp1Switch = 0;
    Img_vkl->copyPictureFrom(*Img_kl0);
    Img_polz->setLeft(Exp1::SliderMin);
    place(Img_magn, Img_podv, Img_pruz, Exp1::AtRest);
    // SpeedButton1Click places the magnet by this value without asking the slider, so an old shift
    // would displace it after the next closing.
    MagnetShift = 0;
    DrawNeedle(Img_str, Exp1::NeedleRestAngle);
}

void TmainForm::Img_polzMouseDown(Qt::MouseButton, int x, int)
{
    Dragging = true;
    SliderGrabX = x;
}

void TmainForm::Img_polzMouseUp(Qt::MouseButton, int, int)
{
    Dragging = false;
}

void TmainForm::Img_polzMouseMove(int x, int)
{
    if (!Dragging)
        return;
    // Left 560, grabbed at 12 and now at 30, gives 578.
    Img_polz->setLeft(Exp1::clampSlider(Img_polz->Left() + x - SliderGrabX));
    if (Exp1Switch != 1)
        return;
    // Read back after clamping, so the shift stays within 0..80.
    const int left = Img_polz->Left();
    MagnetShift = Exp1::magnetShift(left);
    place(Img_magn, Img_podv, Img_pruz, Exp1::closedCircuit(Exp1Direction, MagnetShift));
    MeterDeflection = Exp1::meterDeflection(left);
    DrawNeedle(Img_str, Exp1::NeedleRestAngle - MeterDeflection);
}

void TmainForm::SpeedButton1Click()
{
    if (Exp1Direction == 1) {
        Exp1Direction = 2;
        Img_nt->copyPictureFrom(*Img_npr);
        Img_fon->copyPictureFrom(*Img_f2);
    } else {
        Exp1Direction = 1;
        Img_nt->copyPictureFrom(*Img_npo);
        Img_fon->copyPictureFrom(*Img_f1);
    }
    // Turning from direction 1 to 2 at MagnetShift 40 takes the magnet from 314 to 234. The needle
    // stays, as its angle depends on the slider alone.
    if (Exp1Switch == 1)
        place(Img_magn, Img_podv, Img_pruz, Exp1::closedCircuit(Exp1Direction, MagnetShift));
}
