# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the generated pictures of the title and procedure pages.

Plain asserts; exits non-zero on the first broken promise.
    /usr/bin/python3 assets/art/content/check.py
"""
import math
import os
import struct

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(os.path.dirname(os.path.dirname(HERE)), "pictures", "content")


def path(name):
    return os.path.join(PICTURES, name)


def near(colour, expected, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def gif_structure(name):
    """Walks the GIF's blocks: (version, frames, interlaced flags, has transparency)."""
    with open(path(name), "rb") as f:
        data = f.read()
    version = data[:6]
    packed = data[10]
    pos = 13
    if packed & 0x80:
        pos += 3 * (2 << (packed & 7))
    frames, interlaced, transparent = 0, [], False
    while pos < len(data):
        block = data[pos]
        if block == 0x3B:
            break
        if block == 0x21:
            label = data[pos + 1]
            if label == 0xF9:
                transparent = transparent or bool(data[pos + 3] & 1)
            pos += 2
            while data[pos]:
                pos += data[pos] + 1
            pos += 1
        elif block == 0x2C:
            frames += 1
            flags = data[pos + 9]
            interlaced.append(bool(flags & 0x40))
            pos += 10
            if flags & 0x80:
                pos += 3 * (2 << (flags & 7))
            pos += 1
            while data[pos]:
                pos += data[pos] + 1
            pos += 1
        else:
            raise AssertionError("%s: stray block 0x%02x" % (name, block))
    return version, frames, interlaced, transparent


def check_gif(name, size, transparent):
    version, frames, interlaced, has_key = gif_structure(name)
    assert version == b"GIF89a", (name, version)
    assert frames == 1, (name, frames)
    assert interlaced == [False], (name, "interlaced", interlaced)
    assert has_key == transparent, (name, "transparent colour", has_key)
    im = Image.open(path(name))
    assert im.format == "GIF" and im.size == size, (name, im.format, im.size)
    return im


def jpeg_markers(name):
    """The frame markers of a JPEG and the component count of its frame."""
    with open(path(name), "rb") as f:
        data = f.read()
    assert data[:2] == b"\xff\xd8", name
    pos, markers, components, jfif = 2, [], None, False
    while pos < len(data):
        assert data[pos] == 0xFF, (name, pos)
        marker = data[pos + 1]
        if marker == 0xDA:
            break
        length = struct.unpack(">H", data[pos + 2:pos + 4])[0]
        segment = data[pos + 4:pos + 2 + length]
        if marker == 0xE0 and segment[:5] == b"JFIF\0":
            jfif = True
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            markers.append(marker)
            components = segment[5]
        pos += 2 + length
    return markers, components, jfif


def check_jpeg(name, size, frame_colour):
    markers, components, jfif = jpeg_markers(name)
    assert markers == [0xC0], (name, "not baseline", markers)
    assert components == 3, (name, components)
    assert jfif, (name, "no JFIF header")
    im = Image.open(path(name))
    assert im.size == size, (name, im.size)
    rgb = im.convert("RGB")
    w, h = size
    edge = ([(x, 0) for x in range(w)] + [(x, h - 1) for x in range(w)]
            + [(0, y) for y in range(h)] + [(w - 1, y) for y in range(h)])
    misses = [p for p in edge if not near(rgb.getpixel(p), frame_colour, 20)]
    assert len(misses) <= len(edge) // 50, (name, "frame line", misses[:5])
    # one pixel inside the frame the ground is white again
    inner = [rgb.getpixel((x, 2)) for x in range(4, w - 4)]
    assert sum(1 for c in inner if near(c, (255, 255, 255), 12)) > 0.8 * len(inner), name
    # a line drawing: mostly white ground, with real black lines on it
    pixels = list(rgb.getdata())
    white = sum(1 for c in pixels if min(c) > 235)
    black = sum(1 for c in pixels if max(c) < 60)
    assert white > 0.6 * len(pixels), (name, "ground not white")
    assert black > 0.02 * len(pixels), (name, "too few black lines")


def check_illustration():
    im = check_gif("Image1.gif", (276, 176), transparent=False)
    assert "transparency" not in im.info
    rgb = im.convert("RGB")
    # the blue ground along the top and bottom edges
    for y in (0, 175):
        row = [rgb.getpixel((x, y)) for x in range(276)]
        assert all(near(c, (2, 55, 98), 10) for c in row), ("edge row", y)
    # almost black in a broad band across the middle, left of the battery
    for y in range(72, 105):
        assert near(rgb.getpixel((6, y)), (2, 17, 34), 8), ("middle band", y)
    # the battery's golden cap, the red winding and the light blue field lines
    pixels = list(rgb.getdata())
    assert any(near(c, (207, 147, 65), 12) for c in pixels), "golden cap"
    assert sum(1 for c in pixels if c[0] > 150 and c[1] < 90 and c[2] < 90) > 800, "red coil"
    assert sum(1 for c in pixels if c[2] > 200 and c[2] > c[0] + 40) > 800, "field lines"


def check_lettering():
    im = check_gif("Image2.gif", (569, 27), transparent=True)
    key = im.info["transparency"]
    w, h = im.size
    idx = im.load()
    rgb = im.convert("RGB")

    def opaque(x, y):
        return idx[x, y] != key

    # transparent ground: corners, the last row, a clear column at either end
    for x, y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        assert not opaque(x, y), ("corner", x, y)
    assert not any(opaque(x, h - 1) for x in range(w)), "last row must stay clear"
    for x in (0, w - 1):
        assert not any(opaque(x, y) for y in range(h)), ("letter touches edge", x)
    # descenders reach the row above the lower edge
    assert any(opaque(x, h - 2) for x in range(w)), "descenders"
    # darkest blue across the middle rows
    middle = [rgb.getpixel((x, y)) for y in range(9, 14) for x in range(w) if opaque(x, y)]
    assert sum(1 for c in middle if near(c, (5, 57, 148), 16)) > 500, "dark middle"
    # lighter blue at the top of the capitals and near the foot of the letters
    top = [rgb.getpixel((x, y)) for y in range(1, 4) for x in range(w) if opaque(x, y)]
    assert any(near(c, (84, 132, 196), 20) for c in top), "light top"
    foot = [rgb.getpixel((x, y)) for y in range(18, 21) for x in range(w) if opaque(x, y)]
    assert sum(1 for c in foot if near(c, (130, 170, 238), 20)) > 100, "light foot"
    # the capital H: about 21 rows high; lowercase about 15
    cols = [x for x in range(w) if any(opaque(x, y) for y in range(h))]
    first = cols[0]
    rows = [y for y in range(h) if any(opaque(x, y) for x in range(first, first + 12))]
    assert 19 <= rows[-1] - rows[0] + 1 <= 22, ("capital height", rows)


# where each set-up drawing has its meter (the meter drawing's top-left corner)
# and its power supply, in the picture's own pixels
METER_AT = {"Image3.jpg": (136, 78), "Image4.jpg": (16, 40)}
SUPPLY_AT = {"Image3.jpg": (234, 16), "Image4.jpg": (60, 150)}
SUPPLY_SIZE = (78, 44)
PIVOT = (32.5, 38.5)      # the needle's pivot in the meter drawing
ZERO = (17.5, 33.8)       # where the needle points at zero


def needle_reading(rgb, meter):
    """The direction the meter's needle points in, in degrees left of upright:
    the darkest ray from the pivot across the dial window."""
    mx, my = meter
    px, py = mx + PIVOT[0], my + PIVOT[1]
    best = None
    for degrees in range(-80, 81, 2):
        a = math.radians(degrees)
        ink = sum(765 - sum(rgb.getpixel((round(px - r * math.sin(a)), round(py - r * math.cos(a)))))
                  for r in range(4, 13))
        if best is None or ink > best[0]:
            best = (ink, degrees)
    return best[1]


def check_set_ups():
    """Both drawings show the key open with the meter at zero, and the second
    set-up has its power supply, the first one's drawing."""
    zero = math.degrees(math.atan2(PIVOT[0] - ZERO[0], PIVOT[1] - ZERO[1]))
    for name, meter in METER_AT.items():
        rgb = Image.open(path(name)).convert("RGB")
        reading = needle_reading(rgb, meter)
        assert abs(reading - zero) <= 6, (name, "the needle stands at %d degrees, zero is at %.0f" % (reading, zero))
    first, second = (Image.open(path(n)).convert("L") for n in SUPPLY_AT)
    (x1, y1), (x2, y2) = SUPPLY_AT.values()
    w, h = SUPPLY_SIZE
    diff = sum(abs(first.getpixel((x1 + x, y1 + y)) - second.getpixel((x2 + x, y2 + y)))
               for y in range(h) for x in range(w) if 24 <= x <= 50 or y <= 20)
    cells = sum(1 for y in range(h) for x in range(w) if 24 <= x <= 50 or y <= 20)
    assert diff / cells < 12, ("Image4.jpg", "no power supply where the first set-up's is drawn", diff / cells)


def main():
    check_illustration()
    check_lettering()
    check_jpeg("Image3.jpg", (324, 252), (104, 124, 149))
    check_jpeg("Image4.jpg", (324, 296), (195, 195, 195))
    check_set_ups()
    print("content pictures: ok")


if __name__ == "__main__":
    main()
