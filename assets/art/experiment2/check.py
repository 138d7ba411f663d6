# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the generated experiment 2 pictures: formats, sizes and the places
the page relies on.  Plain asserts; run by hand or from the test suite:
    /usr/bin/python3 assets/art/experiment2/check.py [pictures folder]
"""
import math
import os
import struct
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import circuit  # noqa: E402
import kitcheck  # noqa: E402
import meter as meter_geometry  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = os.path.join(os.path.dirname(os.path.dirname(HERE)), "pictures", "experiment2")

# name: (left, top, width, height, transparent colour wanted)
GIFS = {
    "Image10": (376, 16, 188, 255, True),
    "Image13": (610, 142, 398, 137, True),
    "Image14": (859, 464, 155, 193, True),
    "Img_r2": (305, 470, 34, 120, True),
    "Img_sht": (8, 24, 309, 710, True),
    "Image6": (420, 128, 98, 21, False),
    "Img_ff1": (176, 38, 864, 595, True),
    "Img_ff2": (176, 38, 864, 595, True),
    "Img_mag1": (350, 508, 253, 40, True),
    "Img_mag2": (350, 508, 253, 40, True),
    "Img_r1": (246, 470, 59, 120, True),
}
CONTACT = (778, 150, 43, 79)
CONTACT_GROUND = (237, 28, 36)
LEAD_COLOURS = [
    (237, 28, 33), (255, 200, 200), (244, 21, 128), (237, 28, 33), (120, 10, 9),
    (225, 225, 225), (172, 172, 172), (127, 127, 127), (98, 98, 98), (0, 0, 0),
]
PIVOT = (93, 128)  # in the meter picture; page 469, 144


def gif_blocks(path):
    """Walks a GIF file: returns (frames, interlaced flags, transparency flags)."""
    data = open(path, "rb").read()
    assert data[:6] == b"GIF89a", path + ": not GIF89a"
    packed = data[10]
    pos = 13 + (3 * (2 << (packed & 7)) if packed & 0x80 else 0)
    frames, interlaced, transparent = 0, [], []
    while data[pos] != 0x3B:
        if data[pos] == 0x21:
            label = data[pos + 1]
            pos += 2
            if label == 0xF9:
                transparent.append(bool(data[pos + 1] & 1))
            while data[pos]:
                pos += data[pos] + 1
            pos += 1
        elif data[pos] == 0x2C:
            frames += 1
            flags = data[pos + 9]
            interlaced.append(bool(flags & 0x40))
            pos += 10 + (3 * (2 << (flags & 7)) if flags & 0x80 else 0) + 1
            while data[pos]:
                pos += data[pos] + 1
            pos += 1
        else:
            raise AssertionError(path + ": unexpected GIF block")
    return frames, interlaced, transparent


def open_gif(name):
    path = os.path.join(FOLDER, name + ".gif")
    left, top, w, h, keyed = GIFS[name]
    frames, interlaced, transparent = gif_blocks(path)
    assert frames == 1, name + ": not a single frame"
    assert interlaced == [False], name + ": interlaced"
    im = Image.open(path)
    assert im.format == "GIF" and im.size == (w, h), name + ": size %s" % (im.size,)
    if keyed:
        assert transparent == [True] and "transparency" in im.info, name + ": no transparent colour"
        key = im.info["transparency"]
        assert key in im.getdata(), name + ": transparent colour never used"
    else:
        assert True not in transparent and "transparency" not in im.info, name + ": has a transparent colour"
    return im.convert("RGBA")


def see_through(im, x, y):
    return im.getpixel((x, y))[3] == 0


def check_formats():
    pictures = {name: open_gif(name) for name in GIFS}
    for name, im in pictures.items():
        if GIFS[name][4]:
            assert see_through(im, 0, 0), name + ": corner is not see-through"
    return pictures


def check_meter(meter, plate):
    def darkest(radius, degrees):
        a = math.radians(degrees)
        x = PIVOT[0] - radius * math.sin(a)
        y = PIVOT[1] - radius * math.cos(a)
        return min(sum(meter.getpixel((round(x) + dx, round(y) + dy))[:3])
                   for dx in (-1, 0, 1) for dy in (-1, 0, 1))

    r, g, b, a = meter.getpixel((93, 60))
    assert a == 255 and b > 200 and b > r, "dial is not pale blue"
    # Long marks from -60 to +60 degrees, reaching in to the needle's tip;
    # inside the scale's arc the needle's three positions (-30, 0, +30) cross nothing.
    for degrees in (-60, -30, 0, 30, 60):
        for radius in (74, 78, 84):
            assert darkest(radius, degrees) < 200, "no scale mark at %d degrees, radius %d" % (degrees, radius)
    for degrees in (-30, 0, 30):
        for radius in range(50, 70):
            assert darkest(radius, degrees) > 450, "mark inside the scale's arc at %d" % degrees
    problems = meter_geometry.lettering_under_needle(meter, (376, 16))
    assert not problems, "lettering under the needle: " + "; ".join(problems[:5])
    problems = meter_geometry.tips_off_marks(meter, (376, 16), (-60, -30, 0, 30, 60))
    assert not problems, "; ".join(problems)
    for degrees in (-64, -62.5, 62.5, 64):
        a = math.radians(degrees)
        x, y = PIVOT[0] - 84 * math.sin(a), PIVOT[1] - 84 * math.cos(a)
        assert sum(meter.getpixel((round(x), round(y)))[:3]) > 600, "scale runs past 60 degrees"
    # The pivot lies under the grey plate, and the plate is the meter's own pixels.
    r, g, b, a = meter.getpixel(PIVOT)
    assert a == 255 and abs(r - b) < 25 and abs(r - g) < 25, "pivot is not on the grey plate"
    assert list(plate.getdata()) == list(meter.crop((44, 112, 142, 133)).getdata()), \
        "Image6 differs from the meter's plate region"
    assert all(p[3] == 255 for p in plate.getdata())


def check_stand(stand):
    # The clamp hides the leads' upper ends: page columns 292..307, rows 72..90.
    for x in range(292, 308):
        for y in range(72, 91):
            assert not see_through(stand, x - 8, y - 24), "clamp leaves the leads visible at %d,%d" % (x, y)


def copper(p):
    return p[3] >= 128 and p[0] > p[1] > p[2] and p[0] > p[2] + 60


def brightness(pixels):
    return sum(sum(p[:3]) for p in pixels) / max(len(pixels), 1)


def check_ring(front, back):
    for i, colour in enumerate(LEAD_COLOURS):
        for y in range(4):
            assert front.getpixel((49 + i, y)) == colour + (255,), "wire end %d wrong at row %d" % (i, y)
    # Nearly edge-on: 35 to 45 pixels wide across the magnet's middle row.
    middle = 528 - 470
    columns = [x for x in range(59) if not see_through(front, x, middle)]
    columns += [59 + x for x in range(34) if not see_through(back, x, middle)]
    assert 35 <= columns[-1] - columns[0] + 1 <= 45, "ring %d pixels wide" % (columns[-1] - columns[0] + 1)
    # Across the magnet's rows each half is one narrow band of turns, so the
    # magnet shows through the ring; the half going round the back is in a
    # darker copper than the front.
    fronts, backs = [], []
    for y in range(39, 78):
        for half, seen in ((front, fronts), (back, backs)):
            band = [x for x in range(half.width) if not see_through(half, x, y)]
            assert band and band[-1] - band[0] < 12, "a half is not one band of turns at row %d" % y
            seen.extend(half.getpixel((x, y)) for x in band)
    mean = [sum(p[i] for p in backs) / len(backs) for i in range(3)]
    assert mean[0] > mean[1] > mean[2] and mean[0] > mean[2] + 40, "the back of the ring is not copper"
    assert brightness(backs) < brightness(fronts) - 60, "the back of the ring is not in shade"
    # The turns run on across the join of the halves (page columns 304 and 305).
    for y in range(120):
        if copper(front.getpixel((58, y))):
            assert any(copper(back.getpixel((0, y + dy))) for dy in (-1, 0, 1) if 0 <= y + dy < 120), \
                "the turns stop at the join of the halves at page row %d" % (470 + y)


def magnet_body(mag):
    """The box of a magnet picture's coloured face (left, top, right, bottom)."""
    face = [(x, y) for y in range(mag.height) for x in range(mag.width)
            if mag.getpixel((x, y))[3] >= 128 and max(mag.getpixel((x, y))[:3]) - min(mag.getpixel((x, y))[:3]) > 80]
    xs, ys = [x for x, _ in face], [y for _, y in face]
    return min(xs), min(ys), max(xs), max(ys)


def letter_pixels(mag):
    return [(x, y) for y in range(mag.height) for x in range(mag.width)
            if mag.getpixel((x, y))[3] >= 128 and min(mag.getpixel((x, y))[:3]) > 225]


def check_magnets(mag1, mag2):
    def reddish(p):
        return p[0] > p[2] + 80

    def bluish(p):
        return p[2] > p[0] + 80

    for mag, left, right in ((mag1, reddish, bluish), (mag2, bluish, reddish)):
        assert left(mag.getpixel((20, 20))) and right(mag.getpixel((144, 20)))
        top, face, bottom = (sum(mag.getpixel((20, y))[:3]) for y in (3, 20, 37))
        assert top > face > bottom, "magnet edge is not bevelled"
        letters = letter_pixels(mag)
        assert any(x < 82 for x, _ in letters) and any(x > 82 for x, _ in letters), "pole letter missing"
    # One magnet on both pages: the hanging one of experiment 1 is this one
    # stood upright, the same size, the same pole colours and letters.
    other = os.path.join(os.path.dirname(os.path.abspath(FOLDER)), "experiment1")
    hanging = Image.open(os.path.join(other, "Img_magn.gif")).convert("RGBA")
    l, t, r, b = magnet_body(mag1)
    hl, ht, hr, hb = magnet_body(hanging)
    assert (r - l, b - t) == (hb - ht, hr - hl), \
        "the magnets are %dx%d here and %dx%d hanging" % (r - l + 1, b - t + 1, hr - hl + 1, hb - ht + 1)
    for (x, y), (hx, hy) in (((l + 20, (t + b) // 2), ((hl + hr) // 2, hb - 20)),      # S
                             ((r - 20, (t + b) // 2), ((hl + hr) // 2, ht + 20))):     # N
        a, c = mag1.getpixel((x, y)), hanging.getpixel((hx, hy))
        assert max(abs(u - v) for u, v in zip(a[:3], c[:3])) <= 24, "pole colours differ: %s, %s" % (a, c)
    rows = lambda pts: max(y for _, y in pts) - min(y for _, y in pts)
    lying_n = [p for p in letter_pixels(mag1) if p[0] > (l + r) // 2]
    hanging_n = [p for p in letter_pixels(hanging) if ht <= p[1] < (ht + hb) // 2]
    assert abs(rows(lying_n) - rows(hanging_n)) <= 1, "the pole letters differ in size"


def check_letters_clear(front, mag1, mag2):
    """With the magnet pushed in to 230, the front of the ring comes no nearer
    than two pixels to a pole letter, at rest or swung either way."""
    for name, mag in (("Img_mag1", mag1), ("Img_mag2", mag2)):
        letters = letter_pixels(mag)
        for offset in (-30, 0, 30):
            for x, y in letters:
                for dx in range(-2, 3):   # and two pixels beside it
                    fx, fy = 230 + x + dx - (246 + offset), 508 + y - 470
                    if 0 <= fx < front.width and 0 <= fy < front.height:
                        assert see_through(front, fx, fy), \
                            "%s at 230: the ring swung %d covers a letter at page %d,%d" % (name, offset, 230 + x, 508 + y)


def check_wiring(ff1, ff2):
    def page_clear(im, x0, y0, x1, y1):
        return all(see_through(im, x - 176, y - 38) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1))

    for ff in (ff1, ff2):
        assert page_clear(ff, 610, 40, 955, 116), "wire under the buttons"
        assert page_clear(ff, 968, 40, 1003, 75), "wire under the arrow"
        assert page_clear(ff, 200, 460, 610, 600), "wire where the magnet and ring move"
        assert page_clear(ff, 420, 128, 517, 148), "wire over the cover plate"
        # The switch's stubs: page columns 616 and 781, rows 622..626, 5 px thick.
        for x in (616, 617, 780, 781):
            for y in range(622, 627):
                assert not see_through(ff, x - 176, y - 38), "wire misses the switch at %d,%d" % (x, y)
            for y in (620, 628):
                assert see_through(ff, x - 176, y - 38), "wire too thick at the switch"
        # The wires end in plugs on the rheostat's and the source's terminals.
        for x, y in ((629, 237), (956, 162), (877, 560), (995, 560)):
            p = ff.getpixel((x - 176, y - 38))
            assert p[3] and max(p[:3]) - min(p[:3]) < 40, "a wire ends bare at %d,%d" % (x, y)
        # Both wires leave the clamp where the leads begin.
        for x in range(295, 305):
            assert not see_through(ff, x - 176, 61 - 38), "wire does not reach the clamp at %d" % x
        crimson, grey = ff.getpixel((297 - 176, 61 - 38)), ff.getpixel((302 - 176, 61 - 38))
        assert crimson[0] > crimson[1] + 80 and abs(grey[0] - grey[2]) < 20
    # The two wirings differ only around the power source.
    a, b = ff1.load(), ff2.load()
    for y in range(ff1.height):
        for x in range(ff1.width):
            if a[x, y] != b[x, y]:
                assert x + 176 >= 825 and y + 38 >= 425, "wirings differ away from the source"


def check_kit_wiring(ff1, ff2, supply):
    """The rheostat wired through its slider; no wire over the supply's grille
    or across its front."""
    for name, ff in (("Img_ff1", ff1), ("Img_ff2", ff2)):
        reached = kitcheck.rheostat_terminals_wired(ff, (176, 38), (610, 142))
        assert kitcheck.wired_as_a_rheostat(reached), "%s reaches %s" % (name, sorted(reached))
        over = kitcheck.wires_over_grille(ff, (176, 38), (859, 464))
        assert not over, "%s crosses the supply's grille at %s" % (name, over[:3])
        across = kitcheck.wires_across_supply(ff, (176, 38), supply, (859, 464))
        assert not across, "%s runs across the supply's front at %s" % (name, across[:3])


def check_one_kit(pictures):
    """The rheostat, slider and supply are the experiment 1 page's own, and
    the wires carry the same colours: one kit on both pages."""
    other = os.path.join(os.path.dirname(os.path.abspath(FOLDER)), "experiment1")
    mine = dict(pictures)
    mine["Image12"] = contact_rgba()
    pairs = (("Image13", "Image9.gif"), ("Image14", "Img_BP.gif"), ("Image12", "Img_polz.bmp"))
    for name, theirs in pairs:
        im = Image.open(os.path.join(other, theirs)).convert("RGBA")
        if theirs.endswith(".bmp"):
            im.putdata([(0, 0, 0, 0) if p[:3] == CONTACT_GROUND else p for p in im.getdata()])
        assert im.size == mine[name].size, name + ": not the size of " + theirs
        a, b = kitcheck.interior_colours(mine[name]), kitcheck.interior_colours(im)
        assert a.keys() == b.keys(), name + ": not the outline of " + theirs
        if theirs.endswith(".gif"):
            assert set(a.values()) == set(b.values()), name + ": colours differ from " + theirs
            assert a == b, name + ": drawn differently from " + theirs
        else:  # the bitmaps' edges are blended differently, one or two steps off at most
            for place, colour in a.items():
                assert max(abs(u - v) for u, v in zip(colour, b[place])) <= 2, \
                    "%s: %s at %s, %s in %s" % (name, colour, place, b[place], theirs)
    wire = [pictures["Img_ff1"].getpixel((560 - 176, y - 38))[:3] for y in range(235, 240)]
    fon = Image.open(os.path.join(other, "Img_f1.gif")).convert("RGB")
    assert wire == [fon.getpixel((600 - 73, y - 153)) for y in range(598, 603)], \
        "the orange wires are not the kit's wires of experiment 1"


# the terminals a wire of the wiring may reach, in page coordinates (left, top, right, bottom):
# the two leads side by side in the stand's clamp, the meter's posts, the
# switch's wire ends, the supply's terminals and the rheostat's
TERMINALS = {
    "ring lead left": (284, 38, 299, 70), "ring lead right": (300, 38, 314, 70),
    "meter left": (405, 224, 428, 251), "meter right": (511, 224, 534, 251),
    "switch left": (616, 620, 621, 628), "switch right": (776, 620, 781, 628),
    "supply +": (878, 549, 900, 571), "supply -": (973, 549, 995, 571),
}
TERMINALS.update({"rheostat " + name: (610 + l, 142 + t, 610 + r, 142 + b)
                  for name, (l, t, r, b) in kitcheck.RHEOSTAT_TERMINALS.items()})
INSTRUMENTS = {
    "ring": ("ring lead left", "ring lead right"), "meter": ("meter left", "meter right"),
    "switch": ("switch left", "switch right"),
    "rheostat": tuple("rheostat " + name for name in kitcheck.RHEOSTAT_TERMINALS),
}
# the task text's left edge: the wires keep clear of it
TASK_LEFT = 1048


def check_circuit(ff1, ff2, supply):
    """Each wiring one loop in series, the current through the ring one way
    and the other; the supply's leads neither cross nor come within 10 pixels
    of another wire, and every wire keeps 15 pixels from the task text."""
    def covered(point):
        x, y = point[0] - 859, point[1] - 464
        return 0 <= x < supply.width and 0 <= y < supply.height and supply.getpixel((x, y))[3] >= 128

    entered = []
    for name, ff in (("Img_ff1", ff1), ("Img_ff2", ff2)):
        wiring = circuit.Wiring(ff, (176, 38), TERMINALS, covered)
        problems = circuit.problems_with_wires(wiring)
        assert not problems, "%s: %s" % (name, "; ".join(problems))
        order = dict(circuit.series(wiring, INSTRUMENTS, "supply +", "supply -"))
        assert sorted(order) == sorted(INSTRUMENTS), "%s meets %s" % (name, sorted(order))
        entered.append(order["ring"])
        d = circuit.crowding(wiring, ("supply +", "supply -"), 10)
        assert d is None, "%s: a supply lead comes %d pixels from another wire" % (name, d)
        right = max(x for w in wiring.wires for x, _ in w) + 176
        assert right < TASK_LEFT - 15, "%s: a wire at page column %d, by the task text" % (name, right)
    assert entered[0] != entered[1], "the current enters the ring by %s both ways" % entered[0]


def mean_colour(im, box):
    l, t, r, b = box
    pixels = [im.getpixel((x, y)) for y in range(t, b + 1) for x in range(l, r + 1)]
    return tuple(sum(p[i] for p in pixels) / len(pixels) for i in range(3))


def dial_labels(meter):
    """The numbers of a dial (meter picture placed at 376,16): clusters of dark
    pixels beyond the marks' outer ends, each as (angle from upright, positive
    to the left, and distance of its centre from the pivot)."""
    dark = {(x, y) for y in range(8, 110) for x in range(6, 183)
            if meter.getpixel((x, y))[3] >= 128 and sum(meter.getpixel((x, y))[:3]) < 450
            and math.hypot(x + 376 + 0.5 - 469.5, y + 16 + 0.5 - 144.5) > 88.5}
    clusters = []
    while dark:
        todo, cluster = [dark.pop()], []
        while todo:
            x, y = todo.pop()
            cluster.append((x, y))
            for q in [(x + dx, y + dy) for dx in range(-4, 5) for dy in range(-4, 5)]:
                if q in dark:
                    dark.remove(q)
                    todo.append(q)
        xs, ys = [x for x, _ in cluster], [y for _, y in cluster]
        cx, cy = (min(xs) + max(xs) + 1) / 2 + 376, (min(ys) + max(ys) + 1) / 2 + 16
        clusters.append((math.degrees(math.atan2(469.5 - cx, 144.5 - cy)), math.hypot(cx - 469.5, cy - 144.5),
                         max(ys) - min(ys) + 1))
    return sorted(clusters)


def check_one_finish(pictures):
    """Both pages' instruments in one finish: one wood on every base and
    board, the same numbers and unit letters on both dials, every number on
    its mark's radial line beyond the mark."""
    other = os.path.join(os.path.dirname(os.path.abspath(FOLDER)), "experiment1")
    ammeter = Image.open(os.path.join(other, "Img_A.gif")).convert("RGBA")
    rheostat = pictures["Image13"]
    woods = {"the ammeter's base": mean_colour(ammeter, (70, 197, 118, 255)),
             "the milliammeter's box": mean_colour(pictures["Image10"], (9, 180, 16, 250)),
             "the rheostat's board": mean_colour(rheostat, (130, 113, 270, 134))}
    first = next(iter(woods.values()))
    for name, colour in woods.items():
        assert max(abs(u - v) for u, v in zip(colour, first)) <= 12, \
            "%s is another wood: %s, not %s" % (name, [round(c) for c in colour], [round(c) for c in first])
    heights = {}
    for name, meter in (("ammeter", ammeter), ("milliammeter", pictures["Image10"])):
        labels = dial_labels(meter)
        assert len(labels) == 5, "%s: %d numbers on the dial" % (name, len(labels))
        for (angle, radius, height), mark in zip(labels, (-60, -30, 0, 30, 60)):
            assert abs(angle - mark) <= 7, "%s: the number for %d degrees stands at %.0f" % (name, mark, angle)
            assert radius > 88, "%s: the number for %d degrees is not beyond its mark" % (name, mark)
        heights[name] = labels[2][2] if name == "milliammeter" else labels[-1][2]   # the 0 of each
        unit = [y for y in range(136, 161) for x in range(60, 130) if sum(meter.getpixel((x, y))[:3]) < 150]
        heights[name + "'s unit"] = max(unit) - min(unit) + 1
    assert abs(heights["ammeter"] - heights["milliammeter"]) <= 1, "the dials' numbers differ in size: %s" % heights
    assert abs(heights["ammeter's unit"] - heights["milliammeter's unit"]) <= 1, "the units differ in size: %s" % heights


def contact_rgba():
    im = Image.open(os.path.join(FOLDER, "Image12.bmp")).convert("RGBA")
    im.putdata([(0, 0, 0, 0) if p[:3] == CONTACT_GROUND else p for p in im.getdata()])
    return im


def check_contact():
    path = os.path.join(FOLDER, "Image12.bmp")
    data = open(path, "rb").read(30)
    assert data[:2] == b"BM" and struct.unpack("<H", data[28:30])[0] == 24, "contact is not a 24-bit bitmap"
    im = Image.open(path)
    assert im.format == "BMP" and im.size == CONTACT[2:], "contact size"
    im = im.convert("RGB")
    assert im.getpixel((0, im.height - 1)) == CONTACT_GROUND, "bottom-left pixel is not the ground"
    for p in im.getdata():
        if p != CONTACT_GROUND:
            assert p[0] < max(p[1], p[2]) + 60, "red fringe around the contact"
    # It rides on the rod (page row 166) and touches the winding (bottom row).
    assert im.getpixel((21, 166 - 150)) != CONTACT_GROUND
    assert any(im.getpixel((x, 78)) != CONTACT_GROUND for x in range(43))


def main():
    global FOLDER
    if len(sys.argv) > 1:
        FOLDER = sys.argv[1]
    pictures = check_formats()
    check_meter(pictures["Image10"], pictures["Image6"])
    check_stand(pictures["Img_sht"])
    check_ring(pictures["Img_r1"], pictures["Img_r2"])
    check_magnets(pictures["Img_mag1"], pictures["Img_mag2"])
    check_letters_clear(pictures["Img_r1"], pictures["Img_mag1"], pictures["Img_mag2"])
    check_wiring(pictures["Img_ff1"], pictures["Img_ff2"])
    check_contact()
    check_kit_wiring(pictures["Img_ff1"], pictures["Img_ff2"], pictures["Image14"])
    check_circuit(pictures["Img_ff1"], pictures["Img_ff2"], pictures["Image14"])
    check_one_kit(pictures)
    check_one_finish(pictures)
    print("experiment2 pictures: all checks passed")


if __name__ == "__main__":
    main()
