# SPDX-License-Identifier: GPL-3.0-or-later
"""Composes the experiment 2 page from the generated pictures (not part of the build).

Stacks the pictures in the page's painting order on white 1380 x 746 with the
run-time needle and leads drawn in, and writes three states plus enlarged
crops to /tmp (or the folder given):
  rest        magnet at 350, coil at rest, needle up, wiring 1
  right       magnet at 230, coil +30, needle -30, wiring 1, magnet 1
  left        magnet at 230, coil -30, needle +30, wiring 2, magnet 2
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
PICS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "pictures")
OWN = os.path.join(PICS, "experiment2")
EXP1 = os.path.join(PICS, "experiment1")

LEADS = [(237, 28, 33), (255, 200, 200), (244, 21, 128), (237, 28, 33), (120, 10, 9),
         (225, 225, 225), (172, 172, 172), (127, 127, 127), (98, 98, 98), (0, 0, 0)]


def load(path):
    im = Image.open(path)
    if path.endswith(".bmp"):
        im = im.convert("RGB")
        key = im.getpixel((0, im.height - 1))
        rgba = im.convert("RGBA")
        rgba.putdata([(r, g, b, 0 if (r, g, b) == key else 255)
                      for r, g, b in im.getdata()])
        return rgba
    return im.convert("RGBA")


def stand_in_switch():
    """A blue base with red stubs where the real switch picture puts them."""
    im = Image.new("RGBA", (166, 153), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.rectangle((12, 70, 153, 130), fill=(40, 80, 190, 255), outline=(10, 30, 90, 255))
    d.rectangle((0, 54, 30, 58), fill=(220, 30, 30, 255))
    d.rectangle((135, 54, 165, 58), fill=(220, 30, 30, 255))
    d.rectangle((26, 40, 40, 75), fill=(200, 20, 20, 255))
    d.rectangle((125, 40, 139, 75), fill=(200, 20, 20, 255))
    return im


def put(page, im, left, top):
    page.alpha_composite(im, (left, top))


def line(draw, x0, y0, x1, y1, colour, clip):
    """One-pixel line from (x0, y0) towards (x1, y1), end point left out."""
    n = max(abs(x1 - x0), abs(y1 - y0))
    for k in range(n):
        x = x0 + round((x1 - x0) * k / n)
        y = y0 + round((y1 - y0) * k / n)
        if clip[0] <= x <= clip[2] and clip[1] <= y <= clip[3]:
            draw.point((x, y), fill=colour)


def compose(offset, magnet_left, needle_deg, wiring, magnet):
    import math
    page = Image.new("RGBA", (1380, 746), (255, 255, 255, 255))
    own = lambda n, ext="gif": load(os.path.join(OWN, n + "." + ext))

    put(page, own("Image10"), 376, 16)
    d = ImageDraw.Draw(page)
    a = math.radians(needle_deg)
    tip = (72 - round(math.sin(a) * 79), 79 - round(math.cos(a) * 79))
    line(d, 397 + 72, 65 + 79, 397 + tip[0], 65 + tip[1], (0, 0, 0, 255),
         (397, 65, 539, 143))
    put(page, own("Image13"), 610, 142)
    put(page, own("Image14"), 859, 464)
    put(page, own("Img_r2"), 305 + offset, 470)
    d = ImageDraw.Draw(page)
    for i, colour in enumerate(LEADS):
        line(d, 295 + i, 72, 295 + i + offset, 472, colour + (255,), (260, 72, 339, 471))
    put(page, own("Img_sht"), 8, 24)
    arrow = os.path.join(EXP1, "Img_npo.gif")
    if os.path.exists(arrow):
        put(page, load(arrow), 968, 40)
    else:
        ImageDraw.Draw(page).ellipse((970, 42, 1001, 73), outline=(0, 160, 0, 255), width=3)
    put(page, own("Image6"), 420, 128)
    put(page, own(wiring), 176, 38)
    put(page, own("Image12", "bmp"), 778, 150)
    switch = os.path.join(EXP1, "Img_kl0.gif")
    put(page, load(switch) if os.path.exists(switch) else stand_in_switch(), 616, 568)
    d = ImageDraw.Draw(page)
    font = ImageFont.truetype("LiberationSans-Regular.ttf", 18)
    for top, text in ((40, "изменить направление тока"), (88, "поменять полюса магнита")):
        d.rectangle((610, top, 954, top + 27), fill=(240, 240, 240, 255), outline=(120, 120, 120, 255))
        d.text((782, top + 14), text, fill=(0, 0, 0, 255), font=font, anchor="mm")
    d.multiline_text((1048, 48), "1. Поднесите к мотку\nпроволоки магнит ...\n\n2. Поверните магнит ...",
                     fill=(0, 0, 0, 255), font=font)
    put(page, own(magnet), magnet_left, 508)
    put(page, own("Img_r1"), 246 + offset, 470)
    return page.convert("RGB")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp"
    states = {
        "rest": (0, 350, 0, "Img_ff1", "Img_mag1"),
        "right": (30, 230, -30, "Img_ff1", "Img_mag1"),
        "left": (-30, 230, 30, "Img_ff2", "Img_mag2"),
    }
    for name, args in states.items():
        page = compose(*args)
        page.save(os.path.join(out, "exp2_%s.png" % name))
        ring = page.crop((180, 40, 520, 640)).resize((680, 1200), Image.NEAREST)
        ring.save(os.path.join(out, "exp2_%s_ring.png" % name))
    page = compose(*states["rest"])
    for name, box, k in (("meter", (370, 10, 570, 275), 3), ("rheostat", (600, 135, 1040, 285), 2),
                         ("source", (760, 420, 1040, 660), 3), ("clamp", (260, 30, 330, 120), 6),
                         ("stubs", (280, 440, 320, 490), 10)):
        crop = page.crop(box)
        crop.resize((crop.width * k, crop.height * k), Image.NEAREST).save(
            os.path.join(out, "exp2_zoom_%s.png" % name))


if __name__ == "__main__":
    main()
