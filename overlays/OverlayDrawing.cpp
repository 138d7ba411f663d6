// SPDX-License-Identifier: GPL-3.0-or-later
// The two drawings that handlers repeat: a meter needle and the ring's leads.
#include "app/AccessibleTable.h"
#include "app/Unit1.h"
#include "overlays/rules/Leads.h"
#include "overlays/rules/Needle.h"
#include "toolkit/OverlayElement.h"

void TmainForm::DrawNeedle(OverlayElement *overlay, int degrees)
{
    const Needle::Tip tip = Needle::tipFor(degrees, NeedleLength);
    NeedleAngle = tip.radians;
    NeedleTipX = tip.x;
    NeedleTipY = tip.y;
    overlay->redraw([&tip](Canvas &canvas) { Needle::paint(canvas, tip); });
    overlay->setProperty(NeedleDegreesProperty, degrees); // the meter's reading for a screen reader
}

void TmainForm::DrawLeads(int offset)
{
    Img_shnur->redraw([offset](Canvas &canvas) { Leads::paint(canvas, offset); });
}
