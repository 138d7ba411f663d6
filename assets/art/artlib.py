# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared steps of the artwork pipeline: SVG in, embedded pictures out.

Every scene is an SVG in page coordinates whose top-level groups carry the
ids of the picture elements they become.  A picture is made by rendering one
group alone over the whole page and cutting the element's rectangle out.
"""
import copy
import os
import subprocess
import tempfile
import xml.etree.ElementTree as ET

from PIL import Image

SVG_NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG_NS)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PICTURES = os.path.join(ROOT, "pictures")

# The school kit both experiments share (rheostat, slider, power supply),
# drawn once; render_layers adds its definitions to every scene.
KIT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "kit.svg")

# The colours of the kit's wires, dark edge, core and highlight, written
# exactly into every picture that carries a wire end, so wires join seamlessly.
KIT_WIRE = [(0x6e, 0x1a, 0x06), (0xe2, 0x50, 0x1e), (0xf9, 0x8a, 0x5c)]

# The see-through colour written into transparent GIFs; never used by a drawing.
KEY_RGB = (255, 0, 255)


def render_svg(svg_bytes, width, height):
    """Rasterises SVG text with rsvg-convert into an RGBA image of width x height."""
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.svg")
        out = os.path.join(tmp, "out.png")
        with open(src, "wb") as f:
            f.write(svg_bytes)
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height),
                        "-o", out, src], check=True)
        return Image.open(out).convert("RGBA")


def render_layers(svg_path, layer_ids, crop):
    """Renders only the named top-level groups of a scene and cuts out crop.

    crop is (left, top, width, height) in the scene's own coordinates.
    Groups inside <defs> always stay, so gradients and symbols are shared;
    the kit's definitions are added, so a scene can <use> its instruments.
    """
    tree = ET.parse(svg_path)
    root = tree.getroot()
    for kit_defs in ET.parse(KIT).getroot().iter("{%s}defs" % SVG_NS):
        root.insert(0, kit_defs)
    keep = set(layer_ids)
    for child in list(root):
        tag = child.tag.split("}")[-1]
        if tag in ("defs", "style"):
            continue
        if child.get("id") not in keep:
            root.remove(child)
    w = int(float(root.get("width")))
    h = int(float(root.get("height")))
    page = render_svg(ET.tostring(root), w, h)
    left, top, cw, ch = crop
    return page.crop((left, top, left + cw, top + ch))


def render_file(svg_path, width, height):
    """Renders a whole SVG file at the given pixel size."""
    with open(svg_path, "rb") as f:
        return render_svg(f.read(), width, height)


def flatten(rgba, ground=(255, 255, 255)):
    """Composites onto a plain ground (the white page) and drops alpha."""
    base = Image.new("RGBA", rgba.size, ground + (255,))
    base.alpha_composite(rgba)
    return base.convert("RGB")


def settle(rgba, ground):
    """Blends half-covered edge pixels into the ground the picture lies on.

    Pixels at least half covered become opaque in the blended colour; the
    rest become see-through, so the saved picture has neither a white fringe
    nor a stair-stepped edge where it lies over another picture.
    """
    base = Image.new("RGBA", rgba.size, (255, 255, 255, 255))
    base.alpha_composite(ground)
    base.alpha_composite(rgba)
    out = base.convert("RGB").convert("RGBA")
    out.putalpha(rgba.getchannel("A").point(lambda a: 255 if a >= 128 else 0))
    return out


def save_gifs_keeping(pictures, paths, keep):
    """Writes transparent GIFs of one palette in which the colours in keep
    are written exactly: pictures of one size that must agree pixel for
    pixel wherever they agree (the wirings) and join other pictures in
    exactly these colours (the wires' ends).  Pixels below half alpha
    become the transparent colour; the rest are flattened onto white."""
    w, h = pictures[0].size
    strip = Image.new("RGB", (w, h * len(pictures)), (255, 255, 255))
    for i, im in enumerate(pictures):
        strip.paste(flatten(im), (0, h * i))
    free = 255 - len(keep)
    quant = strip.quantize(colors=free, method=Image.Quantize.MEDIANCUT,
                           dither=Image.Dither.NONE)
    base = quant.getpalette()[: free * 3]
    base += [0, 0, 0] * (free - len(base) // 3)
    palette = [c for colour in keep for c in colour] + base + list(KEY_RGB)
    lookup = {colour: i for i, colour in enumerate(keep)}
    src, qd = list(strip.getdata()), list(quant.getdata())
    for i, (im, path) in enumerate(zip(pictures, paths)):
        alpha = im.getchannel("A").getdata()
        rows = slice(w * h * i, w * h * (i + 1))
        data = [255 if a < 128 else lookup.get(p, q + len(keep))
                for p, q, a in zip(src[rows], qd[rows], alpha)]
        out = Image.new("P", (w, h))
        out.putdata(data)
        out.putpalette(palette)
        out.save(path, "GIF", transparency=255, optimize=False, interlace=0)
        _mark_gif89a(path)


def _mark_gif89a(path):
    with open(path, "r+b") as f:
        f.seek(0)
        f.write(b"GIF89a")


def save_gif(rgba, path, transparent):
    """Writes a single-frame, non-interlaced GIF89a.

    With transparent=True, pixels whose alpha is below one half become the
    GIF's transparent colour; the rest are flattened onto white first, so
    anti-aliased edges blend into the white page they are shown on.
    """
    size = rgba.size
    alpha = rgba.getchannel("A")
    rgb = flatten(rgba)
    if transparent:
        quant = rgb.quantize(colors=255, method=Image.Quantize.MEDIANCUT,
                             dither=Image.Dither.NONE)
        palette = quant.getpalette()[: 255 * 3]
        palette += [0, 0, 0] * (255 - len(palette) // 3)
        palette += list(KEY_RGB)
        mask = alpha.point(lambda a: 255 if a < 128 else 0, "L")
        idx = quant.copy()
        idx.paste(255, (0, 0) + size, mask)
        idx.putpalette(palette)
        idx.save(path, "GIF", transparency=255, optimize=False, interlace=0)
    else:
        quant = rgb.quantize(colors=256, method=Image.Quantize.MEDIANCUT,
                             dither=Image.Dither.NONE)
        quant.save(path, "GIF", optimize=False, interlace=0)
    _mark_gif89a(path)


def save_jpeg(rgba, path, quality=92):
    """Writes a baseline JFIF JPEG with three colour components."""
    flatten(rgba).save(path, "JPEG", quality=quality, progressive=False,
                       optimize=False, subsampling=0)


def save_bmp(rgba, path, ground):
    """Writes a 24-bit bitmap whose see-through pixels take the ground colour.

    Alpha is thresholded, not blended, so the ground colour appears only
    where the picture is meant to be see-through.
    """
    rgb = flatten(rgba)
    out = Image.new("RGB", rgba.size, ground)
    mask = rgba.getchannel("A").point(lambda a: 255 if a >= 128 else 0, "L")
    out.paste(rgb, (0, 0), mask)
    out.save(path, "BMP")


def picture_path(page, name):
    folder = os.path.join(PICTURES, page)
    os.makedirs(folder, exist_ok=True)
    return os.path.join(folder, name)
