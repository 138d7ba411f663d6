# SPDX-License-Identifier: GPL-3.0-or-later
"""Composes the experiment-1 page from its generated pictures, for a look by eye.

Not part of the build.  Writes PNGs of the page at rest, with the slider at
710 in direction 1 and at 710 in direction 2:
    /usr/bin/python3 assets/art/experiment1/preview.py [out-dir]
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import meter  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PICS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "pictures", "experiment1")
FONT = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
SLIDER_GROUND = (237, 28, 36)

TASK = ["1. Изменяйте силу тока, уменьшая сопротивление реостата, и записывайте "
        "показания динамометра в таблицу.",
        "2. Нарисуйте катушку и обозначьте полюсы её магнитного поля.",
        "3. Постройте график зависимости силы взаимодействия катушки с магнитом "
        "от силы тока, сделайте вывод."]


def pic(name):
    for ext in (".gif", ".jpg", ".bmp"):
        path = os.path.join(PICS, name + ext)
        if os.path.exists(path):
            im = Image.open(path)
            if ext == ".bmp":
                im = im.convert("RGBA")
                px = im.load()
                w, h = im.size
                for y in range(h):
                    for x in range(w):
                        if px[x, y][:3] == SLIDER_GROUND:
                            px[x, y] = (0, 0, 0, 0)
                return im
            return im.convert("RGBA")
    raise FileNotFoundError(name)


def wrap(draw, text, font, width):
    lines, cur = [], ""
    for word in text.split():
        t = (cur + " " + word).strip()
        if draw.textlength(t, font=font) > width and cur:
            lines.append(cur)
            cur = word
        else:
            cur = t
    lines.append(cur)
    return lines


def compose(left, direction, closed):
    n = left - 510
    s = round(n * 2 / 5) if closed else 0
    d = round(n * 3 / 5) if closed else 0
    sign = 1 if direction == 1 else -1
    page = Image.new("RGBA", (1380, 746), (255, 255, 255, 255))
    draw = ImageDraw.Draw(page)
    font = ImageFont.truetype(FONT, 19)
    y = 224
    for para in TASK:
        for ln in wrap(draw, para, font, 424):
            draw.text((888, y), ln, font=font, fill=(0, 0, 0))
            y += 22

    def put(name, x, y, size=None):
        im = pic(name)
        if size:
            im = im.resize(size, Image.BILINEAR)   # the page scales the spring smoothly
        page.alpha_composite(im, (x, y))

    put("Image5", 40, 470)
    put("Img_din", 80, 16)
    put("Img_podv", 101, 193 + sign * s)
    put("Img_magn", 117, 274 + sign * s)
    put("Img_pruz", 135, 36, (47, 170 + sign * s))
    put("Img_A", 376, 16)
    put("Img_BP", 675, 504)
    put("Image9", 432, 320)
    # the speed button
    draw = ImageDraw.Draw(page)
    draw.rectangle((584, 16, 920, 41), fill=(240, 240, 240), outline=(160, 160, 160))
    bfont = ImageFont.truetype(FONT, 20)
    draw.text((752, 29), "изменить направление тока", font=bfont, fill=(0, 0, 0), anchor="mm")
    # the needle on its overlay, then the cover plate over its foot
    for x, y in meter.line(60 - d):
        if 0 <= x < 143 and 0 <= y < 79:
            page.putpixel((397 + x, 65 + y), (0, 0, 0, 255))
    put("Img_kr", 420, 128)
    put("Img_f1" if direction == 1 else "Img_f2", 73, 153)
    put("Img_kl1" if closed else "Img_kl0", 432, 544)
    put("Img_polz", left, 328)
    put("Image7", 696, 88)
    put("Img_npo" if direction == 1 else "Img_npr", 928, 16)
    return page.convert("RGB")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp"
    states = {"rest": (510, 1, False), "dir1-710": (710, 1, True), "dir2-710": (710, 2, True)}
    for tag, (left, direction, closed) in states.items():
        path = os.path.join(out, "exp1-%s.png" % tag)
        compose(left, direction, closed).save(path)
        print(path)


if __name__ == "__main__":
    main()
