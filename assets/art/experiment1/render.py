# SPDX-License-Identifier: GPL-3.0-or-later
"""Renders the pictures of the experiment-1 page from its vector sources.

scene.svg is the whole bench in page coordinates (1380 x 746); each top-level
group is one picture element, drawn where that element stands on the page.
A picture is that group rendered alone and cut out at the element's place.
spring.svg is the spring in its own 26 x 172 box, because the page shows it
stretched to 47 pixels wide and 90 to 250 high.
"""
import os
import random
import sys

from PIL import Image, ImageFilter

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import artlib  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PAGE = "experiment1"
SCENE = os.path.join(HERE, "scene.svg")

SLIDER_GROUND = (237, 28, 36)

# element: (crop left, top, width, height in page coordinates, how it is written)
#   "gif"    transparent GIF shown over white: soft edges blend into the page
#   "soft"   the same, with the wire colours of its wire ends written exactly
#   "moving" lies on the dynamometer plate at every height it is moved to: its
#            edges are blended into the plate as it is along the way
#   "wiring" lies over the other pictures: its edges are blended into them
PICTURES = {
    "Img_din": ((80, 16, 154, 403), "gif"),
    "Img_podv": ((101, 193, 115, 90), "moving"),
    "Img_magn": ((117, 274, 84, 180), "moving"),
    "Img_A": ((376, 16, 188, 257), "gif"),
    "Img_BP": ((675, 504, 155, 193), "gif"),
    "Img_kl1": ((432, 544, 166, 153), "soft"),
    "Img_kl0": ((432, 544, 166, 153), "soft"),
    "Image9": ((432, 320, 398, 137), "gif"),
    "Img_npr": ((928, 16, 35, 35), "gif"),
    "Img_npo": ((928, 16, 35, 35), "gif"),
    "Image7": ((696, 88, 675, 115), "gif"),
}
WIRINGS = ("Img_f1", "Img_f2")
WIRING_CROP = (73, 153, 787, 570)
# what lies beneath the wiring, the pointer and the magnet
UNDER_WIRING = ["Image5", "Img_A", "Img_BP", "Image9"]
UNDER_MOVING = {"Img_podv": ["Img_din"], "Img_magn": ["Img_din"]}
# the pointer and the magnet move up to this far up and down (the slider's
# 200 pixels of travel times two fifths)
TRAVEL = 80
COIL = ((40, 470, 250, 226))
# the first row of the magnet's body in its picture, below the hook
MAGNET_BODY_TOP = 16
SLIDER = (510, 328, 43, 79)
# the cover plate over the needle's pivot, in the ammeter picture's own pixels
PLATE = (44, 112, 98, 21)


# the wire colours, kept exact so that the switch's wire ends and the wiring meet seamlessly
WIRE_COLOURS = artlib.KIT_WIRE


def save_gif_keeping(rgba, path, keep):
    """A transparent GIF like artlib.save_gif, with the colours in keep written exactly."""
    size = rgba.size
    rgb = artlib.flatten(rgba)
    quant = rgb.quantize(colors=255 - len(keep), method=Image.Quantize.MEDIANCUT,
                         dither=Image.Dither.NONE)
    base = quant.getpalette()[: (255 - len(keep)) * 3]
    base += [0, 0, 0] * (255 - len(keep) - len(base) // 3)
    palette = [c for colour in keep for c in colour] + base + list(artlib.KEY_RGB)
    lookup = {colour: i for i, colour in enumerate(keep)}
    src, qd = rgb.getdata(), quant.getdata()
    alpha = rgba.getchannel("A").getdata()
    data = [255 if a < 128 else lookup.get(p, q + len(keep))
            for p, q, a in zip(src, qd, alpha)]
    out = Image.new("P", size)
    out.putdata(data)
    out.putpalette(palette)
    out.save(path, "GIF", transparency=255, optimize=False, interlace=0)
    artlib._mark_gif89a(path)


def hard_edges(rgba):
    """Cuts alpha at one half and keeps each kept pixel's own colour."""
    alpha = rgba.getchannel("A").point(lambda a: 255 if a >= 128 else 0, "L")
    out = rgba.copy()
    out.putalpha(alpha)
    return out


def travel_ground(layers, crop):
    """What a picture moved up and down by TRAVEL lies on: each column the
    median colour of the layers beneath over the whole way, so that the
    plate's marks and lettering leave no trace in the blended edges."""
    left, top, w, h = crop
    below = artlib.flatten(artlib.render_layers(
        SCENE, layers, (left, top - TRAVEL, w, h + 2 * TRAVEL)))
    ground = Image.new("RGBA", (w, h))
    px = below.load()
    for x in range(w):
        column = [px[x, y] for y in range(h + 2 * TRAVEL)]
        median = tuple(sorted(c[i] for c in column)[len(column) // 2] for i in range(3))
        ground.paste(median + (255,), (x, 0, x + 1, h))
    return ground


def photo_finish(rgba):
    """Gives the rendered coil the grain and softness of a photograph."""
    rgb = artlib.flatten(rgba).filter(ImageFilter.GaussianBlur(0.6))
    rnd = random.Random(1)
    px = rgb.load()
    w, h = rgb.size
    for y in range(h):
        for x in range(w):
            r, g, b = px[x, y]
            if r + g + b < 750:
                n = rnd.randint(-4, 4)
                px[x, y] = (max(0, min(255, r + n)), max(0, min(255, g + n)),
                            max(0, min(255, b + n)))
    return rgb.convert("RGBA")


def save_plate(ammeter_path, path):
    """Img_kr is the ammeter's own plate, pixel for pixel, without see-through."""
    src = Image.open(ammeter_path)
    left, top, w, h = PLATE
    region = src.convert("RGB").crop((left, top, left + w, top + h))
    quant = region.quantize(colors=256, method=Image.Quantize.MEDIANCUT,
                            dither=Image.Dither.NONE)
    quant.info.pop("transparency", None)
    if quant.convert("RGB").tobytes() != region.tobytes():
        raise SystemExit("cover plate has more colours than a GIF holds")
    quant.save(path, "GIF", optimize=False, interlace=0)
    artlib._mark_gif89a(path)


def main():
    for name, (crop, kind) in PICTURES.items():
        rgba = artlib.render_layers(SCENE, [name], crop)
        out = artlib.picture_path(PAGE, name + ".gif")
        if kind == "soft":
            save_gif_keeping(rgba, out, WIRE_COLOURS)
        elif kind == "moving":
            ground = travel_ground(UNDER_MOVING[name], crop)
            settled = artlib.settle(rgba, ground)
            if name == "Img_magn":
                # the pointer's rod moves with the magnet; the magnet's body goes
                # down into the dark bore, so its corners keep their own dark rim
                ground.alpha_composite(artlib.render_layers(SCENE, ["Img_podv"], crop))
                settled = artlib.settle(rgba, ground)
                body = (0, MAGNET_BODY_TOP, crop[2], crop[3])
                settled.paste(hard_edges(rgba).crop(body), body[:2])
            artlib.save_gif(settled, out, transparent=True)
        else:
            artlib.save_gif(rgba, out, transparent=True)
        print("  " + name)

    ground = artlib.render_layers(SCENE, UNDER_WIRING, WIRING_CROP)
    wirings = [artlib.settle(artlib.render_layers(SCENE, [name], WIRING_CROP), ground)
               for name in WIRINGS]
    artlib.save_gifs_keeping(wirings, [artlib.picture_path(PAGE, n + ".gif") for n in WIRINGS],
                             WIRE_COLOURS)
    print("  " + ", ".join(WIRINGS))

    save_plate(artlib.picture_path(PAGE, "Img_A.gif"), artlib.picture_path(PAGE, "Img_kr.gif"))
    print("  Img_kr")

    spring = artlib.render_file(os.path.join(HERE, "spring.svg"), 26, 172)
    # it hangs in the dynamometer's white slot: soft edges blend into it
    artlib.save_gif(spring, artlib.picture_path(PAGE, "Img_pruz.gif"), transparent=True)
    print("  Img_pruz")

    coil = artlib.render_layers(SCENE, ["Image5"], COIL)
    artlib.save_jpeg(photo_finish(coil), artlib.picture_path(PAGE, "Image5.jpg"))
    print("  Image5")

    slider = hard_edges(artlib.render_layers(SCENE, ["Img_polz"], SLIDER))
    artlib.save_bmp(slider, artlib.picture_path(PAGE, "Img_polz.bmp"), SLIDER_GROUND)
    print("  Img_polz")


if __name__ == "__main__":
    main()
