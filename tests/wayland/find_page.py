# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds the program's window in a picture of a compositor's output.
Usage: find_page.py OUTPUT.png REFERENCE.png BACKGROUND

REFERENCE is a reviewed picture of the window's client area; the part of it
that holds every button (the top-left 1580 x 720 pixels) must appear in the
output pixel for pixel, exactly once. BACKGROUND is the desktop's colour as
RRGGBB. Prints "X Y LEFT TOP WIDTH HEIGHT": where the client area starts on
the output, and the box of what is not desktop (the window with its frame, and
the frame's shadow if the compositor draws one; not the pointer). Exits with status
1, saying why, when the page is not there."""

import sys
from collections import Counter

from PIL import Image, ImageChops

SHOWN = (0, 0, 1580, 720)


def rare_pixels(reference, count=6, step=7):
    """A few points of the reference whose colours are rarest in it."""
    pixels = reference.load()
    points = [(x, y) for y in range(0, reference.height, step) for x in range(0, reference.width, step)]
    colours = Counter(pixels[p] for p in points)
    return sorted(points, key=lambda p: colours[pixels[p]])[:count]


def places(output, reference):
    """Every place where the reference stands whole and exact in the output."""
    shown = output.load()
    wanted = reference.load()
    anchor, *others = rare_pixels(reference)
    colour = wanted[anchor]
    found = []
    for index, pixel in enumerate(output.getdata()):
        if pixel != colour:
            continue
        x, y = index % output.width - anchor[0], index // output.width - anchor[1]
        if x < 0 or y < 0 or x + reference.width > output.width or y + reference.height > output.height:
            continue
        if any(shown[x + dx, y + dy] != wanted[dx, dy] for dx, dy in others):
            continue
        box = (x, y, x + reference.width, y + reference.height)
        if ImageChops.difference(output.crop(box), reference).getbbox() is None:
            found.append((x, y))
    return found


def not_desktop(output, background, least=100):
    """The box of the rows and columns that are not desktop in more than
    `least` pixels: the window, whole, but not the pointer beside it."""
    desktop = Image.new("RGB", output.size, background)
    mask = ImageChops.difference(output, desktop).convert("L").point(lambda v: 255 if v else 0)
    width, height = mask.size
    columns = [x for x in range(width) if mask.crop((x, 0, x + 1, height)).histogram()[255] > least]
    rows = [y for y in range(height) if mask.crop((0, y, width, y + 1)).histogram()[255] > least]
    if not columns or not rows:
        return (0, 0, 0, 0)
    return (columns[0], rows[0], columns[-1] + 1, rows[-1] + 1)


def main(output_path, reference_path, background):
    output = Image.open(output_path).convert("RGB")
    reference = Image.open(reference_path).convert("RGB").crop(SHOWN)
    found = places(output, reference)
    if len(found) != 1:
        sys.exit(f"{reference_path}: found {len(found)} times in {output_path}, expected once")
    box = not_desktop(output, tuple(bytes.fromhex(background)))
    left, top, right, bottom = box
    x, y = found[0]
    print(x, y, left, top, right - left, bottom - top)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
