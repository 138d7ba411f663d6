# SPDX-License-Identifier: GPL-3.0-or-later
"""Renders the experiment 2 pictures from scene.svg.

Every picture is one top-level group of the scene, drawn in page coordinates
where its element stands, so wires, terminals and the ring's wire ends meet
by construction.  Run from anywhere: /usr/bin/python3 render.py
"""
import os
import sys

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import artlib  # noqa: E402

PAGE = "experiment2"
SCENE = os.path.join(HERE, "scene.svg")

# Element: (left, top, width, height) on the page.
PLACES = {
    "Image10": (376, 16, 188, 255),
    "Image13": (610, 142, 398, 137),
    "Image14": (859, 464, 155, 193),
    "Img_r2": (305, 470, 34, 120),
    "Img_sht": (8, 24, 309, 710),
    "Image6": (420, 128, 98, 21),
    "Img_ff1": (176, 38, 864, 595),
    "Img_ff2": (176, 38, 864, 595),
    "Image12": (778, 150, 43, 79),
    "Img_mag1": (350, 508, 253, 40),
    "Img_mag2": (350, 508, 253, 40),
    "Img_r1": (246, 470, 59, 120),
}

# The sliding contact's see-through ground.
CONTACT_GROUND = (237, 28, 36)

# The ten lead colours, one column each, in Img_r1's columns 49..58.
LEAD_COLOURS = [
    (237, 28, 33), (255, 200, 200), (244, 21, 128), (237, 28, 33), (120, 10, 9),
    (225, 225, 225), (172, 172, 172), (127, 127, 127), (98, 98, 98), (0, 0, 0),
]
STUB_LEFT, STUB_ROWS = 49, 4

# Static pictures that lie on top of other static pictures: their soft edges
# are blended into what lies beneath instead of into the white page.
GROUND_UNDER = {
    "Img_ff1": ["Image10", "Image13", "Image14", "Img_sht"],
    "Img_ff2": ["Image10", "Image13", "Image14", "Img_sht"],
    "Image12": ["Image13"],
}


def layer(name):
    return artlib.render_layers(SCENE, [name], PLACES[name])


def settle(rgba, ground_layers, crop):
    """Blends half-covered edge pixels into the pictures lying beneath.

    Pixels at least half covered become opaque in the blended colour; the
    rest become see-through, so the saved picture has no white fringe where
    it lies over another picture.
    """
    ground = Image.new("RGBA", rgba.size, (255, 255, 255, 255))
    if ground_layers:
        ground.alpha_composite(artlib.render_layers(SCENE, ground_layers, crop))
    ground.alpha_composite(rgba)
    alpha = rgba.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    out = ground.convert("RGB").convert("RGBA")
    out.putalpha(alpha)
    return out


def with_exact_stubs(rgba):
    """Limits the ring picture to few enough colours that the GIF keeps the
    ten lead colours of its wire ends exactly."""
    alpha = rgba.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    rgb = artlib.flatten(rgba).quantize(
        colors=240, method=Image.Quantize.MEDIANCUT,
        dither=Image.Dither.NONE).convert("RGB")
    px = rgb.load()
    for i, colour in enumerate(LEAD_COLOURS):
        for y in range(STUB_ROWS):
            px[STUB_LEFT + i, y] = colour
    out = rgb.convert("RGBA")
    out.putalpha(alpha)
    return out


def main():
    path = lambda name, ext: artlib.picture_path(PAGE, name + "." + ext)

    for name in ("Image10", "Image13", "Image14", "Img_r2", "Img_sht",
                 "Img_mag1", "Img_mag2"):
        artlib.save_gif(layer(name), path(name, "gif"), transparent=True)

    wirings = [settle(layer(name), GROUND_UNDER[name], PLACES[name])
               for name in ("Img_ff1", "Img_ff2")]
    # one palette for both, so they agree pixel for pixel wherever their
    # wires agree, with the kit's wire colours exact where they meet the switch
    artlib.save_gifs_keeping(wirings, [path(n, "gif") for n in ("Img_ff1", "Img_ff2")],
                             artlib.KIT_WIRE)

    artlib.save_gif(with_exact_stubs(layer("Img_r1")), path("Img_r1", "gif"),
                    transparent=True)

    # The cover plate is cut from the meter picture as saved, so its pixels
    # are the meter's own and the plate blends in without a seam.
    left, top, w, h = PLACES["Image6"]
    mleft, mtop = PLACES["Image10"][:2]
    meter = Image.open(path("Image10", "gif")).convert("RGBA")
    plate = meter.crop((left - mleft, top - mtop, left - mleft + w, top - mtop + h))
    artlib.save_gif(plate, path("Image6", "gif"), transparent=False)

    contact = settle(layer("Image12"), GROUND_UNDER["Image12"], PLACES["Image12"])
    artlib.save_bmp(contact, path("Image12", "bmp"), CONTACT_GROUND)


if __name__ == "__main__":
    main()
