// SPDX-License-Identifier: GPL-3.0-or-later
// The two drawings that handlers repeat: a meter needle and the ring's leads.
#include "app/AccessibleTable.h"
#include "app/Unit1.h"
#include "overlays/rules/Leads.h"
#include "overlays/rules/Needle.h"
#include "toolkit/PictureElement.h"

void TmainForm::DrawNeedle(PictureElement *overlay, int degrees)
{
    const Needle::Tip tip = Needle::tipFor(degrees, NeedleLength);
    NeedleAngle = tip.radians;
    NeedleTipX = tip.x;
    NeedleTipY = tip.y;
    Needle::paint(overlay->canvas(), tip);
    overlay->canvasChanged();
    overlay->setProperty(NeedleDegreesProperty, degrees); // the meter's reading for a screen reader
}

void TmainForm::DrawLeads(int offset)
{
    Leads::paint(Img_shnur->canvas(), offset);
    Img_shnur->canvasChanged();
    Img_shnur->setTransparent(true);
}
