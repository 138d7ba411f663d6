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
    Groups inside <defs> always stay, so gradients and symbols are shared.
    """
    tree = ET.parse(svg_path)
    root = tree.getroot()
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
