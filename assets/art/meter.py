# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the meter needle of both experiments lies, for the picture checks.

The needle is drawn at run time on an overlay whose pixel (x, y) is page
point (397 + x, 65 + y); it runs from the pivot (72, 79), page (469, 144),
towards a tip 79 pixels away, the tip itself left out.
"""
import math

OVERLAY = (397, 65)
PIVOT = (72, 79)
LENGTH = 79
# the cover plate over the needle's foot, in page coordinates (left, top, right, bottom)
PLATE = (420, 128, 517, 148)


def _round_half_even(v):
    return int(round(v))


def tip(degrees):
    """The tip the program computes: its angle is the double nearest to
    pi x degrees / 180, a hair above the one a double pi gives."""
    a = math.pi * degrees / 180
    a = math.nextafter(a, math.copysign(math.inf, a)) if degrees else a
    return (PIVOT[0] - _round_half_even(math.sin(a) * LENGTH),
            PIVOT[1] - _round_half_even(math.cos(a) * LENGTH))


def line(degrees):
    """The needle's pixels in overlay coordinates, pivot first, tip left out."""
    (x0, y0), (x1, y1) = PIVOT, tip(degrees)
    pts = []
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x1 > x0 else -1), (1 if y1 > y0 else -1)
    err = dx + dy
    while (x0, y0) != (x1, y1):
        pts.append((x0, y0))
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy
    return pts


def page_point(overlay_point):
    return OVERLAY[0] + overlay_point[0], OVERLAY[1] + overlay_point[1]


def under_plate(page):
    x, y = page
    return PLATE[0] <= x <= PLATE[2] and PLATE[1] <= y <= PLATE[3]


def radial(degrees, radius):
    """The page pixel at a radius from the pivot along the needle's direction.
    The needle starts from the centre of pixel (469, 144), so the scale is
    drawn round the point (469.5, 144.5) of the vector drawing."""
    a = math.radians(degrees)
    return (math.floor(469.5 - radius * math.sin(a)),
            math.floor(144.5 - radius * math.cos(a)))


def _dark(p, limit=450):
    return p[3] >= 128 and sum(p[:3]) < limit


def lettering_under_needle(meter_image, meter_place, inside=68):
    """Dark pixels of the meter picture beneath any needle position from -60
    to 60 degrees, inside the scale's arc (radius below inside) and outside
    the cover plate: lettering or anything else the needle would cross.
    Each point's neighbours count too, so the line's rasterisation cannot
    slip past a letter."""
    left, top = meter_place
    problems = []
    for degrees in range(-60, 61):
        for step in range(0, 2 * inside + 1):
            x, y = radial(degrees, step / 2)
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    if under_plate((x + dx, y + dy)):
                        continue
                    p = meter_image.getpixel((x + dx - left, y + dy - top))
                    if _dark(p):
                        problems.append("%d degrees: dark %s at page %d,%d"
                                        % (degrees, p[:3], x + dx, y + dy))
                        break
                else:
                    continue
                break
    return problems


def tips_off_marks(meter_image, meter_place, marks):
    """Long marks whose needle tip (the last pixel drawn) misses the mark, or
    whose mark stops at the tip instead of running on past it."""
    left, top = meter_place
    problems = []
    for degrees in marks:
        x, y = page_point(line(degrees)[-1])
        p = meter_image.getpixel((x - left, y - top))
        if not _dark(p, 300):
            problems.append("%d degrees: tip at page %d,%d is on %s" % (degrees, x, y, p[:3]))
        bx, by = radial(degrees, 83)
        p = meter_image.getpixel((bx - left, by - top))
        if not _dark(p, 300):
            problems.append("%d degrees: the mark does not run past the tip" % degrees)
    return problems
