// SPDX-License-Identifier: GPL-3.0-or-later
// Experiment 2 at work: entering the page, the switch, the two buttons and
// the magnet drag that swings the ring on its leads.
#include "app/Unit1.h"
#include "experiment2/rules/Rules.h"
#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"

void TmainForm::coilAtRest()
{
    DrawLeads(0);
    Img_r1->setLeft(Exp2::FrontHalfRestLeft);
    Img_r2->setLeft(Exp2::BackHalfRestLeft);
}

// "задание 2": the experiment goes back to rest first, then its page is shown.
// The magnet stays wherever the pupil left it.
void TmainForm::Button1Click()
{
    Exp2Switch = 0;
    Exp2Direction = 1;
    MagnetPoles = 1;
    Img_k->copyPictureFrom(*Img_kl0);
    Img_np->copyPictureFrom(*Img_npo);
    Img_ff->copyPictureFrom(*Img_ff1);
    Img_mag->copyPictureFrom(*Img_mag1);
    DrawNeedle(Image11, 0);
    coilAtRest();
    ShowPage(GB3);
    GB3->setParentColor(false);
    GB3->setParentBackground(false);
}

void TmainForm::Img_kClick()
{
    if (Exp2Switch == 0) {
        Exp2Switch = 1;
        Img_k->copyPictureFrom(*Img_kl1);
    } else {
        Exp2Switch = 0;
        Img_k->copyPictureFrom(*Img_kl0);
    }
    Img_mag->setLeft(Exp2::MagnetMax);
    DrawNeedle(Image11, Exp2::needleAngle(Exp2Switch, Exp2Direction));
    coilAtRest();
}

void TmainForm::SpeedButton2Click()
{
    if (Exp2Direction == 1) {
        Exp2Direction = 2;
        Img_np->copyPictureFrom(*Img_npr);
        Img_ff->copyPictureFrom(*Img_ff2);
    } else {
        Exp2Direction = 1;
        Img_np->copyPictureFrom(*Img_npo);
        Img_ff->copyPictureFrom(*Img_ff1);
    }
    Img_mag->setLeft(Exp2::MagnetMax);
    DrawNeedle(Image11, Exp2::needleAngle(Exp2Switch, Exp2Direction));
    coilAtRest();
}

void TmainForm::SpeedButton3Click()
{
    Img_mag->setLeft(Exp2::MagnetMax);
    if (MagnetPoles == 1) {
        MagnetPoles = 2;
        Img_mag->copyPictureFrom(*Img_mag2);
    } else {
        MagnetPoles = 1;
        Img_mag->copyPictureFrom(*Img_mag1);
    }
    coilAtRest();
}

void TmainForm::Img_magMouseDown(Qt::MouseButton, int x, int)
{
    Dragging = true;
    MagnetGrabX = x;
}

void TmainForm::Img_magMouseUp(Qt::MouseButton, int, int)
{
    Dragging = false;
}

// With the switch closed every move over the magnet redraws the ring, even
// without a drag and even when the offset has not changed.
void TmainForm::Img_magMouseMove(int x, int)
{
    if (Dragging)
        Img_mag->setLeft(Exp2::clampMagnet(Img_mag->Left() + x - MagnetGrabX));
    if (Exp2Switch != 1)
        return;
    CoilSwing = Exp2::coilSwing(Img_mag->Left());
    const int offset = Exp2::coilOffset(Exp2Direction, MagnetPoles, CoilSwing);
    Img_r1->setLeft(Exp2::FrontHalfRestLeft + offset);
    Img_r2->setLeft(Exp2::BackHalfRestLeft + offset);
    DrawLeads(offset);
}
