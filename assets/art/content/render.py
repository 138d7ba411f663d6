# SPDX-License-Identifier: GPL-3.0-or-later
"""Renders the pictures of the title and procedure pages from their scenes.

title.svg holds the title page (illustration and lettering), procedure.svg
the two set-up drawings of the procedure page, both in page coordinates.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import artlib  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PAGE = "content"

# element, scene, crop (left, top, width, height in page coordinates), writer
PICTURES = [
    ("Image1", "title.svg", (24, 40, 276, 176), "gif"),
    ("Image2", "title.svg", (312, 64, 569, 27), "gif-transparent"),
    ("Image3", "procedure.svg", (666, 52, 324, 252), "jpg"),
    ("Image4", "procedure.svg", (666, 348, 324, 296), "jpg"),
]


def main():
    for name, scene, crop, kind in PICTURES:
        rgba = artlib.render_layers(os.path.join(HERE, scene), [name], crop)
        if kind == "jpg":
            artlib.save_jpeg(rgba, artlib.picture_path(PAGE, name + ".jpg"))
        else:
            artlib.save_gif(rgba, artlib.picture_path(PAGE, name + ".gif"),
                            transparent=(kind == "gif-transparent"))
        print("  " + name)


if __name__ == "__main__":
    main()
