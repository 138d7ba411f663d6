# SPDX-License-Identifier: GPL-3.0-or-later
"""What the picture checks of both experiment pages know of the kit they
share (kit.svg): where the rheostat's terminals are, and how to tell that
two pages show one instrument."""

# the rheostat's terminals in its picture's own pixels (left, top, right, bottom)
RHEOSTAT_TERMINALS = {
    "rod terminal": (339, 21, 353, 39),
    "left winding end": (18, 76, 42, 103),
    "right winding end": (356, 76, 380, 103),
}

# the power supply's grille and top face in its picture's own pixels
SUPPLY_GRILLE = (3, 0, 153, 56)


def opaque(p):
    return p[3] >= 128


def rheostat_terminals_wired(wiring, wiring_place, rheostat_place):
    """The rheostat's terminals that a wire of the wiring picture reaches:
    some opaque pixel of the wiring within a pixel of the terminal."""
    wl, wt = wiring_place
    rl, rt = rheostat_place
    reached = set()
    for name, (l, t, r, b) in RHEOSTAT_TERMINALS.items():
        for y in range(rt + t - 1, rt + b + 2):
            for x in range(rl + l - 1, rl + r + 2):
                if opaque(wiring.getpixel((x - wl, y - wt))):
                    reached.add(name)
    return reached


def wires_over_grille(wiring, wiring_place, supply_place):
    """Pixels of the wiring that lie over the supply's top face or grille."""
    wl, wt = wiring_place
    sl, st = supply_place
    l, t, r, b = SUPPLY_GRILLE
    return [(x, y) for y in range(st + t, st + b + 1) for x in range(sl + l, sl + r + 1)
            if opaque(wiring.getpixel((x - wl, y - wt)))]


# the power supply's terminals in its picture's own pixels; a wire may lie on the
# supply's front only within this distance of one, where it comes to its plug
SUPPLY_TERMINALS = ((30, 96), (125, 96))
SUPPLY_REACH = 32


def wires_across_supply(wiring, wiring_place, supply, supply_place):
    """Pixels of the wiring that lie on the supply away from its terminals:
    a wire drawn across the instrument instead of round it or behind it."""
    wl, wt = wiring_place
    sl, st = supply_place
    out = []
    for y in range(supply.height):
        for x in range(supply.width):
            if not opaque(supply.getpixel((x, y))):
                continue
            wx, wy = sl + x - wl, st + y - wt
            if not (0 <= wx < wiring.width and 0 <= wy < wiring.height) or not opaque(wiring.getpixel((wx, wy))):
                continue
            if all((x - tx) ** 2 + (y - ty) ** 2 > SUPPLY_REACH ** 2 for tx, ty in SUPPLY_TERMINALS):
                out.append((sl + x, st + y))
    return out


def wired_as_a_rheostat(reached):
    """Through the slider: the rod's terminal and exactly one winding end."""
    return "rod terminal" in reached and len(reached) == 2


def interior_colours(im):
    """Colours of the pixels two or more pixels inside the picture's outline,
    keyed by place: a picture's own colours, apart from its edge, which is
    blended into whatever it lies on."""
    w, h = im.size
    px = im.load()
    out = {}
    near = range(-2, 3)
    for y in range(2, h - 2):
        for x in range(2, w - 2):
            if all(opaque(px[x + dx, y + dy]) for dx in near for dy in near):
                out[(x, y)] = px[x, y][:3]
    return out
