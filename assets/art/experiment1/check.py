# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the generated experiment-1 pictures: formats, sizes and the geometry
the page relies on (mark rows, needle pivot, wire ends on terminals).

    /usr/bin/python3 assets/art/experiment1/check.py [pictures-dir]
Prints "N passed, 0 failed" and exits 0 when every check holds.
"""
import math
import os
import struct
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import circuit as circuit_reader  # noqa: E402
import kitcheck  # noqa: E402
import meter  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PICS = (sys.argv[1] if len(sys.argv) > 1 else
        os.path.join(os.path.dirname(os.path.dirname(HERE)), "pictures", "experiment1"))
SLIDER_GROUND = (237, 28, 36)

# element: file, size, has a transparent colour, page place
PICTURES = {
    "Image5": ("Image5.jpg", (250, 226), False, (40, 470)),
    "Img_din": ("Img_din.gif", (154, 403), True, (80, 16)),
    "Img_podv": ("Img_podv.gif", (115, 90), True, (101, 193)),
    "Img_magn": ("Img_magn.gif", (84, 180), True, (117, 274)),
    "Img_pruz": ("Img_pruz.gif", (26, 172), True, (135, 36)),
    "Img_A": ("Img_A.gif", (188, 257), True, (376, 16)),
    "Img_BP": ("Img_BP.gif", (155, 193), True, (675, 504)),
    "Img_kl1": ("Img_kl1.gif", (166, 153), True, (432, 544)),
    "Img_kl0": ("Img_kl0.gif", (166, 153), True, (432, 544)),
    "Image9": ("Image9.gif", (398, 137), True, (432, 320)),
    "Img_npr": ("Img_npr.gif", (35, 35), True, (928, 16)),
    "Img_npo": ("Img_npo.gif", (35, 35), True, (928, 16)),
    "Img_kr": ("Img_kr.gif", (98, 21), False, (420, 128)),
    "Img_f1": ("Img_f1.gif", (787, 570), True, (73, 153)),
    "Img_f2": ("Img_f2.gif", (787, 570), True, (73, 153)),
    "Img_polz": ("Img_polz.bmp", (43, 79), True, (510, 328)),
    "Image7": ("Image7.gif", (675, 115), True, (696, 88)),
}

results = []


def check(name):
    def wrap(fn):
        try:
            fn()
            results.append((name, None))
        except Exception as e:  # a missing file fails its check, not the run
            results.append((name, "%s: %s" % (type(e).__name__, e)))
        return fn
    return wrap


def path(name):
    return os.path.join(PICS, PICTURES[name][0])


def rgba(name):
    """The picture as the page shows it: see-through pixels have alpha 0."""
    im = Image.open(path(name))
    if name == "Img_polz":
        im = im.convert("RGB")
        out = Image.new("RGBA", im.size)
        out.putdata([(0, 0, 0, 0) if p == SLIDER_GROUND else p + (255,) for p in im.getdata()])
        return out
    return im.convert("RGBA")


def gif_blocks(data):
    """Yields (kind, payload) for the blocks of a GIF: 'image' gives the descriptor flags."""
    assert data[:6] in (b"GIF87a", b"GIF89a")
    flags = data[10]
    pos = 13 + (3 * (2 << (flags & 7)) if flags & 0x80 else 0)
    while pos < len(data):
        b = data[pos]
        if b == 0x3B:
            return
        if b == 0x21:
            label = data[pos + 1]
            pos += 2
            body = b""
            while data[pos]:
                body += data[pos + 1: pos + 1 + data[pos]]
                pos += 1 + data[pos]
            pos += 1
            yield ("ext%02x" % label, body)
        elif b == 0x2C:
            iflags = data[pos + 9]
            yield ("image", iflags)
            pos += 10
            if iflags & 0x80:
                pos += 3 * (2 << (iflags & 7))
            pos += 1
            while data[pos]:
                pos += 1 + data[pos]
            pos += 1
        else:
            raise AssertionError("stray byte in GIF at %d" % pos)


def opaque(im, x, y):
    return im.getpixel((x, y))[3] >= 128


def dark(p, limit=300):
    return p[3] >= 128 and sum(p[:3]) < limit


def redish(p):
    return p[3] >= 128 and p[0] > 150 and p[1] < 110 and p[2] < 110


def page_px(name, x, y):
    """The picture's pixel at page point (x, y)."""
    im = IM[name]
    left, top = PICTURES[name][3]
    return im.getpixel((x - left, y - top))


IM = {}


def opaque_page(name, x, y):
    return page_px(name, x, y)[3] >= 128

# a point of each transparent picture that must be see-through (default: top-left corner)
SEE_THROUGH = {"Image7": (400, 60)}


@check("every picture exists with its size")
def _sizes():
    for name, (fname, size, _, _) in PICTURES.items():
        im = Image.open(path(name))
        assert im.size == size, "%s is %s, not %s" % (name, im.size, size)
        IM[name] = rgba(name)


@check("GIFs are GIF89a, one frame, not interlaced, transparent colour where required")
def _gifs():
    for name, (fname, _, transparent, _) in PICTURES.items():
        if not fname.endswith(".gif"):
            continue
        data = open(path(name), "rb").read()
        assert data[:6] == b"GIF89a", name + " is not GIF89a"
        blocks = list(gif_blocks(data))
        images = [p for k, p in blocks if k == "image"]
        assert len(images) == 1, "%s has %d frames" % (name, len(images))
        assert not images[0] & 0x40, name + " is interlaced"
        gce = [p for k, p in blocks if k == "extf9"]
        has_key = bool(gce) and bool(gce[0][0] & 1)
        assert has_key == transparent, "%s transparent colour: %s" % (name, has_key)
        if transparent:
            im = IM[name]
            pt = SEE_THROUGH.get(name, (0, 0))
            assert im.getpixel(pt)[3] == 0, "%s has no see-through ground at %s" % (name, pt)


@check("coil photo is a baseline JFIF JPEG with three components")
def _jpeg():
    data = open(path("Image5"), "rb").read()
    assert data[:2] == b"\xff\xd8" and data[6:11] == b"JFIF\x00", "not JFIF"
    pos, sof = 2, None
    while pos < len(data) - 4:
        assert data[pos] == 0xFF, "bad marker stream"
        marker = data[pos + 1]
        length = struct.unpack(">H", data[pos + 2:pos + 4])[0]
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            sof = (marker, data[pos + 9])
            break
        pos += 2 + length
    assert sof == (0xC0, 3), "frame is %s, wanted baseline with 3 components" % (sof,)


@check("slider is a 24-bit bitmap on pure red with no reddish fringe")
def _bmp():
    data = open(path("Img_polz"), "rb").read()
    assert data[:2] == b"BM" and struct.unpack("<H", data[28:30])[0] == 24, "not 24-bit"
    im = Image.open(path("Img_polz")).convert("RGB")
    assert im.getpixel((0, 78)) == SLIDER_GROUND, "bottom-left pixel is not the ground red"
    for p in im.getdata():
        if p != SLIDER_GROUND:
            assert not (p[0] > 120 and p[0] > p[1] + 60 and p[0] > p[2] + 60), \
                "reddish edge pixel %s" % (p,)
    # the slider rides on the rod (page row ~350) and reaches down to the winding
    s = IM["Img_polz"]
    assert opaque(s, 21, 22) and opaque(s, 21, 77), "slider body or contact missing"


@check("ammeter scale: 0, 1 and 2 marks at 60 degrees left, upright, 60 degrees right")
def _ammeter_scale():
    im = IM["Img_A"]
    px, py = 93, 128
    for deg in (60, 30, 0, -30, -60):
        a = math.radians(deg)
        hits = 0
        for r in range(73, 86):
            x, y = px - r * math.sin(a), py - r * math.cos(a)
            if dark(im.getpixel((round(x), round(y))), 450):
                hits += 1
        assert hits >= 11, "mark at %d degrees: %d of 13 dark" % (deg, hits)
        # inside the scale's arc the dial is light, so the needle shows
        for r in range(40, 71):
            x, y = px - r * math.sin(a), py - r * math.cos(a)
            assert not dark(im.getpixel((round(x), round(y))), 500), \
                "dial not clear at %d degrees, radius %d" % (deg, r)


@check("ammeter: no lettering under any needle position from -60 to 60 degrees")
def _ammeter_lettering():
    problems = meter.lettering_under_needle(IM["Img_A"], PICTURES["Img_A"][3])
    assert not problems, "; ".join(problems[:5])


@check("ammeter: the needle's tip at each long mark lies on the mark")
def _ammeter_tips():
    problems = meter.tips_off_marks(IM["Img_A"], PICTURES["Img_A"][3], (60, 30, 0, -30, -60))
    assert not problems, "; ".join(problems)


@check("cover plate is the ammeter's own plate, opaque")
def _plate():
    a = Image.open(path("Img_A")).convert("RGB").crop((44, 112, 142, 133))
    k = Image.open(path("Img_kr"))
    assert "transparency" not in k.info, "Img_kr has a transparent colour"
    assert k.convert("RGB").tobytes() == a.tobytes(), "Img_kr differs from the ammeter's plate"
    assert all(p[3] == 255 for p in IM["Img_A"].crop((44, 112, 142, 133)).getdata())


@check("dynamometer: long marks on rows 125, 205, 285, 365, short every 8 rows")
def _dynamometer():
    im = IM["Img_din"]
    for row in range(125, 366, 8):
        long_ = (row - 125) % 80 == 0
        for col in (46, 108):           # next to the slot, where every mark reaches
            assert dark(im.getpixel((col, row))), "no mark at row %d col %d" % (row, col)
            assert not dark(im.getpixel((col, row - 1))) and not dark(im.getpixel((col, row + 1))), \
                "mark at row %d is not one row thick" % row
        for col in (26, 130):           # only whole newtons reach this far
            assert dark(im.getpixel((col, row))) == long_, "mark length wrong on row %d" % row
    for row in (60, 200, 380):
        assert im.getpixel((78, row))[:3] == (255, 255, 255), "slot not white at row %d" % row


def grey(p):
    return p[3] >= 128 and max(p[:3]) - min(p[:3]) < 30 and 60 < sum(p[:3]) / 3 < 235


@check("dynamometer: hangs by a ring from a stub of the stand's arm above the plate")
def _dynamometer_hangs():
    im = IM["Img_din"]
    at = lambda x, y: im.getpixel((x - 80, y - 16))   # page point
    for x in range(82, 176, 4):
        assert grey(at(x, 20)), "no arm above the plate at page column %d" % x
    assert all(grey(at(158, y)) for y in (26, 27)), "no ring between the arm and the plate"
    assert not any(grey(at(x, 26)) for x in (100, 120, 200)), "the arm is not a thin rod"
    plate = [y for y in range(16, 60) if at(100, y)[3] >= 128 and not grey(at(100, y))]
    assert plate[0] >= 27, "the plate reaches up to page row %d, where the arm is" % plate[0]


@check("pointer: a fine dark reading edge on row 28 from scale to scale, rod from top to bottom")
def _pointer():
    im = IM["Img_podv"]
    for col in list(range(31, 49)) + list(range(67, 83)):   # either side of the sleeve
        p = im.getpixel((col, 28))
        assert dark(p, 200), "reading edge not dark at col %d: %s" % (col, p[:3])
        assert redish(im.getpixel((col, 27))) or col in (31, 82), "no red pointer above col %d" % col
        assert not opaque(im, col, 29), "pointer reaches below row 28 at col %d" % col
    for row in (0, 45, 89):
        assert opaque(im, 57, row), "rod missing at row %d" % row


@check("pointer: stops at the scales' inner lines, covering no mark at any reading")
def _pointer_clear():
    im = IM["Img_podv"]
    ink = [(x, y) for y in range(im.height) for x in range(im.width) if opaque(im, x, y)]
    for top in range(193 - 80, 193 + 81):
        for x, y in ink:
            p = page_px("Img_din", x + 101, y + top)
            assert not dark(p, 250), "pointer at top %d covers a mark at page %d,%d" % (top, x + 101, y + top)
    left, right = min(x for x, _ in ink) + 101, max(x for x, _ in ink) + 101
    assert left <= 132 and right >= 183, "the pointer's tips at page columns %d and %d fall short" % (left, right)


@check("spring fills its picture from the top row to the bottom row")
def _spring():
    im = IM["Img_pruz"]
    for row in range(172):
        assert any(opaque(im, x, row) for x in range(26)), "blank row %d" % row
    assert any(opaque(im, 0, y) or opaque(im, 1, y) for y in range(172)), "spring too narrow"
    assert any(opaque(im, 25, y) or opaque(im, 24, y) for y in range(172)), "spring too narrow"


def runs(flags):
    """Lengths of the runs of True in a sequence."""
    out, n = [], 0
    for v in list(flags) + [False]:
        if v:
            n += 1
        elif n:
            out.append(n)
            n = 0
    return out


@check("spring reads as a spring at every height from 90 to 250: thick turns, kept apart")
def _spring_stretched():
    im = IM["Img_pruz"]
    for height in range(90, 251):
        shown = im.resize((47, height), Image.BILINEAR)   # as the page stretches it, smoothly
        for x in (11, 23, 35):
            column = [opaque(shown, x, y) for y in range(height)]
            wire, gaps = runs(column), runs(not v for v in column)
            assert len(wire) >= 8, "%d high: %d turns cross column %d" % (height, len(wire), x)
            assert min(wire) >= 3, "%d high: a turn %d rows thin at column %d" % (height, min(wire), x)
            assert min(gaps[1:-1]) >= 2, "%d high: turns touch at column %d" % (height, x)


@check("spring, rod and magnet hang on one line; the magnet's halves are blue N and red S")
def _hanging():
    # spring's lower end (page 206) lies over the rod, the rod's end (282) reaches the hook
    assert opaque(IM["Img_podv"], 158 - 101, 0)
    assert opaque(IM["Img_magn"], 158 - 117, 282 - 274 - 5), "no hook at the rod's end"
    m = IM["Img_magn"]
    top, bottom = m.getpixel((30, 60)), m.getpixel((30, 140))
    assert top[2] > top[0] + 40, "upper half not blue"
    assert bottom[0] > bottom[2] + 80, "lower half not red"
    assert opaque(m, 41, 179), "magnet does not reach its bottom row"


@check("magnet: hangs within the dynamometer's slot, clear of both scales")
def _magnet_in_slot():
    m = IM["Img_magn"]
    columns = [x + 117 for x in range(m.width) if any(opaque(m, x, y) for y in range(m.height))]
    assert 135 <= columns[0] and columns[-1] <= 181, \
        "magnet over page columns %d..%d, the slot is 134..182" % (columns[0], columns[-1])


@check("magnet: at full current its lower end lies inside the coil's bore")
def _magnet_in_bore():
    m, coil = IM["Img_magn"], IM["Image5"]
    top = 274 + 80
    for x in range(m.width):
        rows = [y for y in range(m.height) if opaque(m, x, y)]
        if not rows or rows[-1] < m.height - 1:
            continue   # the hook, not the magnet's end
        below = [coil.getpixel((x + 117 - 40, top + rows[-1] + dy - 470)) for dy in (1, 2)]
        assert all(sum(p[:3]) < 150 for p in below), \
            "below the magnet's end at page %d,%d lies %s, not the dark bore" % (x + 117, top + rows[-1], below)


# parts with a dark rim whose outline lies on a paler ground they never
# leave: the rim is blended into it (cut, a stair-stepped rim of one colour)
SOFT_EDGES = {
    "open switch's blade and handle": ("Img_kl0", (40, 10, 125, 78)),
    "pointer's wedge": ("Img_podv", (30, 18, 49, 28)),
}


def blended_share(im, box):
    """Of the outline pixels in box (opaque, next to a see-through one), the
    share that is clearly lighter than the darkest of the part within two
    pixels: its dark rim blended into a paler ground rather than cut."""
    l, t, r, b = box
    edge = blended = 0
    for y in range(t, b + 1):
        for x in range(l, r + 1):
            if not opaque(im, x, y):
                continue
            if all(opaque(im, x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                continue
            near = [sum(im.getpixel((x + dx, y + dy))[:3]) for dx in range(-2, 3) for dy in range(-2, 3)
                    if opaque(im, x + dx, y + dy)]
            edge += 1
            blended += sum(im.getpixel((x, y))[:3]) > min(near) + 90
    return blended / max(edge, 1)


@check("soft edges on the open switch's blade and handle and on the pointer's wedge")
def _soft_edges():
    for part, (name, box) in SOFT_EDGES.items():
        share = blended_share(IM[name], box)
        assert share >= 0.15, "%s: only %d%% of its outline blended" % (part, 100 * share)


@check("rheostat: winding under the slider's centre line from 531 to 731, rod at row 350")
def _rheostat():
    r = IM["Image9"]
    for x in range(531, 732, 10):
        p = page_px("Image9", x, 405)
        assert p[3] == 255 and p[0] > p[2] + 40, "no winding at page column %d" % x
    for x in range(512, 750, 10):
        assert opaque(r, x - 432, 350 - 320), "no rod at page column %d" % x


@check("switch: wire ends on row 56, five rows thick, at both edges, same in both pictures")
def _switch():
    for name in ("Img_kl0", "Img_kl1"):
        im = IM[name]
        for col in (0, 165):
            for row in range(54, 59):
                assert opaque(im, col, row), "%s stub missing at %d,%d" % (name, col, row)
            assert not opaque(im, col, 53) and not opaque(im, col, 59), \
                "%s stub thicker than 5 rows at col %d" % (name, col)
    for box in ((0, 50, 8, 62), (158, 50, 166, 62)):
        a = IM["Img_kl0"].crop(box).tobytes()
        b = IM["Img_kl1"].crop(box).tobytes()
        assert a == b, "wire ends differ between open and closed switch"
    # and they carry the very colours of the wiring they join
    for fon in ("Img_f1", "Img_f2"):
        for y in range(598, 603):
            assert page_px(fon, 434, y) == page_px("Img_kl0", 434, y), \
                "%s and the switch's wire end differ in colour on row %d" % (fon, y)


# wire ends: (page x, y of the wire's last pixel, step outwards, picture the end meets)
WIRE_ENDS = {
    "Img_f1": [((424, 209), (0, -1), "Img_A"), ((514, 209), (0, -1), "Img_A"),
               ((778, 340), (0, 1), "Image9"), ((800, 422), (0, -1), "Image9"),
               ((693, 600), (1, 0), "Img_BP"), ((811, 600), (-1, 0), "Img_BP")],
    "Img_f2": [((424, 209), (0, -1), "Img_A"), ((514, 209), (0, -1), "Img_A"),
               ((778, 340), (0, 1), "Image9"), ((800, 422), (0, -1), "Image9"),
               ((693, 600), (1, 0), "Img_BP"), ((811, 600), (-1, 0), "Img_BP")],
}


@check("wires end exactly on the terminals of ammeter, rheostat and supply")
def _wire_ends():
    for fon, ends in WIRE_ENDS.items():
        for (x, y), (dx, dy), target in ends:
            assert opaque_page(fon, x, y), "%s has no wire at %d,%d" % (fon, x, y)
            assert not opaque_page(fon, x + dx, y + dy), "%s runs past %d,%d" % (fon, x, y)
            assert page_px(target, x + dx, y + dy)[3] == 255, \
                "%s end %d,%d meets nothing of %s" % (fon, x, y, target)


def metal(p):
    return p[3] >= 128 and max(p[:3]) - min(p[:3]) < 40


@check("wires end in plugs on the terminals and in clips on the coil's bare leads; no shadows")
def _wire_ends_finished():
    for fon, ends in WIRE_ENDS.items():
        for (x, y), _, target in ends:
            assert metal(page_px(fon, x, y)), "%s ends bare against %s at %d,%d" % (fon, target, x, y)
        for x in (140, 190):
            assert all(metal(page_px(fon, x, y)) for y in range(683, 689)), \
                "%s has no clip on the coil's lead at %d" % (fon, x)
    coil = IM["Image5"]
    for x, y in ((272, 640), (280, 610), (60, 650), (160, 660)):
        assert sum(coil.getpixel((x - 40, y - 470))[:3]) > 740, "a shadow beside the coil at %d,%d" % (x, y)


@check("rheostat: wired through its slider, to the rod's terminal and one winding end")
def _rheostat_wiring():
    for fon in ("Img_f1", "Img_f2"):
        reached = kitcheck.rheostat_terminals_wired(IM[fon], PICTURES[fon][3], PICTURES["Image9"][3])
        assert kitcheck.wired_as_a_rheostat(reached), "%s reaches %s" % (fon, sorted(reached))


@check("supply: no wire crosses its top, its grille or its front, in either direction")
def _supply_front_clear():
    for fon in ("Img_f1", "Img_f2"):
        over = kitcheck.wires_over_grille(IM[fon], PICTURES[fon][3], PICTURES["Img_BP"][3])
        assert not over, "%s crosses the supply's grille at %s" % (fon, over[:3])
        across = kitcheck.wires_across_supply(IM[fon], PICTURES[fon][3], IM["Img_BP"], PICTURES["Img_BP"][3])
        assert not across, "%s runs across the supply's front at %s" % (fon, across[:3])


@check("wires join the switch's wire ends and the coil's leads")
def _wire_joins():
    for fon in ("Img_f1", "Img_f2"):
        for x in (433, 435, 594, 596):
            for y in range(598, 603):
                assert opaque_page(fon, x, y), "%s gap at switch %d,%d" % (fon, x, y)
            assert not opaque_page(fon, x, 597) and not opaque_page(fon, x, 603)
        for x in (140, 190):
            assert opaque_page(fon, x, 689), "%s does not reach the coil lead at %d" % (fon, x)
            p = page_px("Image5", x, 694)
            assert sum(p[:3]) < 600, "coil has no lead end at page column %d" % x


# the terminals a wire of the wiring may reach, in page coordinates (left, top, right, bottom)
TERMINALS = {
    "supply +": (694, 589, 716, 611), "supply -": (789, 589, 811, 611),
    "ammeter +": (412, 186, 436, 210), "ammeter -": (502, 186, 526, 210),
    "switch left": (432, 596, 441, 604), "switch right": (589, 596, 598, 604),
    "coil lead 140": (134, 678, 147, 692), "coil lead 190": (184, 678, 197, 692),
}
TERMINALS.update({"rheostat " + name: (432 + l, 320 + t, 432 + r, 320 + b)
                  for name, (l, t, r, b) in kitcheck.RHEOSTAT_TERMINALS.items()})
INSTRUMENTS = {
    "ammeter": ("ammeter +", "ammeter -"), "switch": ("switch left", "switch right"),
    "coil": ("coil lead 140", "coil lead 190"),
    "rheostat": tuple("rheostat " + name for name in kitcheck.RHEOSTAT_TERMINALS),
}
# where the current is reversed: the coil's leads and the first runs of their wires
REVERSAL = (128, 680, 345, 722)
CIRCUIT = {}


def circuit(fon):
    """The wiring read as a circuit: the wires, and the instruments in the
    order the current meets them from the supply's +."""
    if fon not in CIRCUIT:
        below = ("Image5", "Img_A", "Img_BP", "Image9", "Img_kl1")

        def covered(point):
            for name in below:
                left, top = PICTURES[name][3]
                w, h = IM[name].size
                x, y = point[0] - left, point[1] - top
                if 0 <= x < w and 0 <= y < h:
                    p = IM[name].getpixel((x, y))
                    if p[3] >= 128 and sum(p[:3]) < 720:   # the photo's white ground hides nothing
                        return True
            return False

        wiring = circuit_reader.Wiring(IM[fon], PICTURES[fon][3], TERMINALS, covered)
        problems = circuit_reader.problems_with_wires(wiring)
        assert not problems, "%s: %s" % (fon, "; ".join(problems))
        CIRCUIT[fon] = wiring, circuit_reader.series(wiring, INSTRUMENTS, "supply +", "supply -")
    return CIRCUIT[fon]


@check("circuit: one loop in series, the ammeter's + on the supply's + side in both directions")
def _circuit():
    for fon in ("Img_f1", "Img_f2"):
        wiring, order = circuit(fon)
        met = dict(order)
        assert sorted(met) == sorted(INSTRUMENTS), "%s meets %s" % (fon, [i for i, _ in order])
        assert met["ammeter"] == "ammeter +", "%s: the current enters the ammeter by its -" % fon
    entered = [dict(circuit(fon)[1])["coil"] for fon in ("Img_f1", "Img_f2")]
    assert entered[0] != entered[1], "the current enters the coil by %s in both directions" % entered[0]


@check("the current is reversed at the coil's leads: the supply and the ammeter are wired alike")
def _reversal():
    a, b = IM["Img_f1"], IM["Img_f2"]
    left, top = PICTURES["Img_f1"][3]
    l, t, r, bottom = REVERSAL
    for y in range(a.height):
        for x in range(a.width):
            if a.getpixel((x, y)) != b.getpixel((x, y)):
                assert l <= x + left <= r and t <= y + top <= bottom, \
                    "the wirings differ at page %d,%d, away from the coil's leads" % (x + left, y + top)
    assert a.tobytes() != b.tobytes()


@check("the one crossing, where the coil's leads are exchanged, breaks the wire that passes under")
def _crossing():
    for fon, crossings in (("Img_f1", 0), ("Img_f2", 1)):
        wiring, _ = circuit(fon)
        broken = [w for w in wiring.wires if wiring.pieces(w) > 1]
        assert len(broken) == crossings, "%s: %d wires pass under another" % (fon, len(broken))


@check("supply: each lead a wire of its own, at least 10 pixels from every other wire")
def _supply_leads_apart():
    for fon in ("Img_f1", "Img_f2"):
        d = circuit_reader.crowding(circuit(fon)[0], ("supply +", "supply -"), 10)
        assert d is None, "%s: a supply lead comes %d pixels from another wire" % (fon, d)


@check("results table: frame lines at its edges")
def _table():
    t = IM["Image7"]
    for x in range(0, 675, 25):
        assert dark(t.getpixel((x, 0))) and dark(t.getpixel((x, 114)))
    for y in range(0, 115, 10):
        assert dark(t.getpixel((0, y))) and dark(t.getpixel((674, y)))
    assert t.getpixel((400, 60))[3] == 0, "table cell not see-through"


@check("arrows: green clockwise and orange counter-clockwise, mirror images")
def _arrows():
    g, o = IM["Img_npo"], IM["Img_npr"]
    gp = [p for p in g.getdata() if p[3]]
    op = [p for p in o.getdata() if p[3]]
    assert sum(p[1] for p in gp) > sum(p[0] for p in gp), "Img_npo not green"
    assert sum(p[0] for p in op) > 1.3 * sum(p[2] for p in op), "Img_npr not orange"
    ma = [g.getpixel((34 - x, y))[3] > 0 for y in range(35) for x in range(35)]
    mb = [o.getpixel((x, y))[3] > 0 for y in range(35) for x in range(35)]
    same = sum(1 for u, v in zip(ma, mb) if u == v)
    assert same > 0.95 * len(ma), "arrows are not mirror images of each other"


def main():
    failed = [(n, e) for n, e in results if e]
    for n, e in results:
        print("%s: %s" % ("FAIL" if e else "ok", n) + ("\n    " + e if e else ""))
    print("%d passed, %d failed" % (len(results) - len(failed), len(failed)))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
