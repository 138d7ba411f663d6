// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The window description names "MS Sans Serif", "Arial" and "Arial Unicode MS";
// none is on Linux. All three map to the embedded Liberation Sans, whose
// widths wrap every text into the same number of lines as the originals.
namespace Fonts {

// Before the application object: the font configuration holds the embedded
// face only, and the system's configuration and fonts are not read, which
// is most of the cost of a first text. Does nothing where fonts do not come
// through fontconfig.
void useEmbeddedOnly();

// Registers the embedded face once; safe to call again.
void loadEmbedded();

// The embedded face at a character height in pixels.
QFont font(int pixelHeight);

// The height of one text line for a character height, as the original
// faces laid lines out (16 px text takes 20 px lines, 24 px text 29).
int lineHeight(int pixelHeight);

} // namespace Fonts
