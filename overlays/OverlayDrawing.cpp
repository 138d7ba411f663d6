// SPDX-License-Identifier: GPL-3.0-or-later
// The two drawings that handlers repeat: a meter needle and the ring's leads.
#include "app/Unit1.h"
#include "overlays/NeedleOverlay.h"
#include "overlays/rules/Leads.h"

void TmainForm::DrawNeedle(NeedleOverlay *overlay, int degrees)
{
    overlay->showAngle(degrees, NeedleLength);
}

void TmainForm::DrawLeads(int offset)
{
    Img_shnur->redraw([offset](Canvas &canvas) { Leads::paint(canvas, offset); }, Leads::inked(offset));
}
