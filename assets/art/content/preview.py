# SPDX-License-Identifier: GPL-3.0-or-later
"""Composes the title page and the procedure page's picture column from the
generated files, as the window shows them, for a look by eye.  Not part of
the build.

    /usr/bin/python3 assets/art/content/preview.py [out-dir]   (default /tmp)
"""
import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(os.path.dirname(os.path.dirname(HERE)), "pictures", "content")
PAGE = (1380, 746)


def picture(name):
    return Image.open(os.path.join(PICTURES, name))


def place(page, im, left, top):
    """Pastes a picture at its place, leaving out a GIF's transparent colour."""
    key = im.info.get("transparency")
    if im.mode == "P" and key is not None:
        mask = im.point(lambda i: 0 if i == key else 255, "L")
        page.paste(im.convert("RGB"), (left, top), mask)
    else:
        page.paste(im.convert("RGB"), (left, top))


def title_page():
    page = Image.new("RGB", PAGE, "white")
    ImageDraw.Draw(page).rectangle((22, 38, 22 + 280 - 1, 38 + 180 - 1), outline="black")
    place(page, picture("Image1.gif"), 24, 40)
    place(page, picture("Image2.gif"), 312, 64)
    return page


def procedure_page():
    page = Image.new("RGB", PAGE, "white")
    place(page, picture("Image3.jpg"), 666, 52)
    place(page, picture("Image4.jpg"), 666, 348)
    return page


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp"
    for name, page, crop in [("title", title_page(), (0, 0, 900, 240)),
                             ("procedure", procedure_page(), (640, 30, 1010, 660))]:
        page.save(os.path.join(out, "content-%s.png" % name))
        part = page.crop(crop)
        part.resize((part.width * 2, part.height * 2), Image.NEAREST).save(
            os.path.join(out, "content-%s-x2.png" % name))
        print(os.path.join(out, "content-%s.png" % name))


if __name__ == "__main__":
    main()
