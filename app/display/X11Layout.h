// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <optional>
#include <vector>

// How the outputs of an X screen are laid out: which output is primary, and
// for every lit CRTC its place, its mode (so its refresh rate) and rotation.
// Read at start, it is what the display goes back to at the end, as far as
// the program's own change is still there to undo.
namespace x11layout {

struct Crtc
{
    RRCrtc id = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0; // what the pupil sees: a turned CRTC covers height x width
    unsigned height = 0;
    RRMode mode = 0;
    Rotation rotation = RR_Rotate_0;
    std::vector<RROutput> outputs;
};

struct Layout
{
    int screenWidth = 0;
    int screenHeight = 0;
    RROutput primary = 0;
    RRCrtc primaryCrtc = 0; // the CRTC of the primary output, or the first lit one
    std::vector<Crtc> crtcs; // the lit ones only

    const Crtc *crtc(RRCrtc id) const;
};

// The modes an output offers now, the ones it prefers first.
struct Mode
{
    RRMode id = 0;
    unsigned width = 0;
    unsigned height = 0;
};

struct OutputModes
{
    RROutput output = 0;
    std::vector<Mode> modes;
};

using Offered = std::vector<OutputModes>;

// --- what to set, worked out without the server

// The layout with one CRTC in another mode, width x height as the pupil sees
// it; the CRTCs that stood right of or below it move with its edge, so that
// the outputs stay adjoining. The screen is as large as the CRTCs.
Layout withCrtcResized(const Layout &now, RRCrtc id, RRMode mode, unsigned width, unsigned height);

// What undoes the program's own change, found -> set, in the layout as it is
// now: the primary CRTC goes back to the mode found, or to its output's
// preferred mode where that one is gone, and whatever lies right of or below
// it keeps adjoining it. Empty when nothing of the change is left to undo:
// the primary CRTC shows another mode than the one set (or none), so the
// teacher has taken the display over. Outputs added, switched off or put in
// another mode during the run keep that.
std::optional<Layout> undone(const Layout &found, const Layout &set, const Layout &now, const Offered &offered);

// --- the server

// RandR 1.2 or later, needed for outputs and CRTCs.
bool available(Display *display);

std::optional<Layout> read(Display *display);

Offered offered(Display *display);

// The layout with the primary CRTC switched to a mode of exactly width x
// height, at the refresh rate nearest the running one; the CRTCs that stood
// right of or below it move with its edge, so that the outputs stay adjoining.
// Empty when the primary output has no such mode.
std::optional<Layout> withPrimaryMode(Display *display, const Layout &now, unsigned width, unsigned height);

// Sets the CRTCs of the layout, the primary CRTC first, and then the screen
// to the size of what is lit. Should the server refuse the primary CRTC its
// mode, the others are left as they are: nothing is set half-way.
void apply(Display *display, const Layout &layout);

// Undoes the program's change found -> set on the display as it is now.
void putBack(Display *display, const Layout &found, const Layout &set);

} // namespace x11layout
