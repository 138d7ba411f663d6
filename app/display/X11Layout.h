// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <optional>
#include <vector>

// How the outputs of an X screen are laid out: which output is primary, and
// for every lit CRTC its place, its mode (so its refresh rate) and rotation.
// Read at start, it is what the display goes back to at the end.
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

// RandR 1.2 or later, needed for outputs and CRTCs.
bool available(Display *display);

std::optional<Layout> read(Display *display);

// The layout with the primary CRTC switched to a mode of exactly width x
// height, at the refresh rate nearest the running one; the CRTCs that stood
// right of or below it move with its edge, so that the outputs stay adjoining.
// Empty when the primary output has no such mode.
std::optional<Layout> withPrimaryMode(Display *display, const Layout &now, unsigned width, unsigned height);

// Sets the CRTCs of the layout, its primary output and its screen size. A
// CRTC lit now but not in the layout is left alone, and the screen grows to
// hold it. Refusals of the server are dropped.
void apply(Display *display, const Layout &layout);

} // namespace x11layout
