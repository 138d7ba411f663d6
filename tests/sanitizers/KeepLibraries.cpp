// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the program of the sanitizer build only. A library that is
// unloaded before the program ends (a graphics driver that Qt's Wayland
// platform loads and lets go, say) leaves LeakSanitizer an address in no
// module for a leak of its own, which no suppression can name: here every
// library stays mapped to the end, so that each leak names its library.
#include <dlfcn.h>

extern "C" int dlclose(void *) noexcept
{
    return 0;
}
