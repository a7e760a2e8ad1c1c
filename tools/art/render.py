#!/usr/bin/python3
"""Renders the models under models/ into build/art/<atlas>/, skipping those that have not changed.

    tools/art/render.py                       everything
    tools/art/render.py homes 'way/*' bakery  by atlas, module, sprite name or pattern
    --draft                                   a third of the samples
    --sheet FILE [--zoom 2]                   also a contact sheet of what was named
    --pack                                    also pack the atlases concerned into assets/atlases/
"""

import argparse
import hashlib
import importlib
import math
import pickle
import subprocess
import tempfile
from fnmatch import fnmatchcase
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

import atlas
import sheet
from kit.registry import PICTURES

HERE = Path(__file__).resolve().parent
CELL_PIXELS = 128
PIXELS_PER_MODEL_UNIT = CELL_PIXELS / math.sqrt(2)
SUPERSAMPLING = 2
SAMPLES, DRAFT_SAMPLES = 18, 6
MARGIN, SHADOW_MARGIN = 3, 10
# How far a shadow reaches on the ground for each unit of height.
SHADOW_REACH = (0.37, 1.11, -1.0)
SHADOW_COLOUR, SHADOW_OPACITY = (12, 30, 62), 0.7
# Cells over which a shadow fades away across the footprint's edge.
SHADOW_FADE = 0.3


def load_models():
    for path in sorted((HERE / "models").rglob("*.py")):
        importlib.import_module(".".join(path.relative_to(HERE).with_suffix("").parts))


def select(patterns):
    def names(picture):
        module = getattr(picture.draw, "func", picture.draw).__module__
        return picture.name, picture.name.partition("/")[2], picture.atlas, module.rpartition(".")[2]

    chosen = {}
    for pattern in patterns or ["*"]:
        found = {p.name: p for p in PICTURES.values() if any(fnmatchcase(name, pattern) for name in names(p))}
        if not found:
            raise SystemExit(f"no model matches {pattern}")
        chosen.update(found)
    return list(chosen.values())


def merge(solids, seen):
    """Joins solids into the arrays of one Blender mesh."""
    points, paint, faces, smooth, gloss, offset = [], [], [], [], [], 0
    for vertices, polygons, colours, rounded, _ in solids:
        points.append(vertices)
        paint.append(np.broadcast_to([c[:4] for c in colours], (len(vertices), 4)))
        faces += [[offset + i for i in polygon] for polygon in polygons]
        smooth += [bool(rounded)] * len(polygons)
        gloss += [int(colours[0].gloss)] * len(polygons)
        offset += len(vertices)
    paint = np.concatenate(paint).astype(np.float32).clip(0, None)
    rgb = paint[:, :3]
    paint[:, :3] = np.where(rgb < 0.04045, rgb / 12.92, ((rgb + 0.055) / 1.055) ** 2.4)
    return {"points": np.concatenate(points), "paint": paint, "faces": faces, "smooth": smooth, "gloss": gloss,
            "seen": seen}


def project(points, view):
    """Model points to the camera's (right, up)."""
    tilt, turn = np.radians(view)
    right = (math.cos(turn), math.sin(turn), 0)
    up = (-math.sin(turn) * math.cos(tilt), math.cos(turn) * math.cos(tilt), math.sin(tilt))
    return np.asarray(points) @ np.array((right, up)).T


def frame(picture, points):
    """Returns the picture's middle in camera units, its pixels per unit, its size and its pivot."""
    if picture.shadow:
        points = np.concatenate((points, points + points[:, 2:].clip(0) * SHADOW_REACH))
    flat = project(points, picture.view)
    low, high = flat.min(0), flat.max(0)
    if picture.size:
        size = np.array(picture.size)
        return (low + high) / 2, ((size - 2 * MARGIN) / (high - low)).min(), size, size / 2
    u, v = picture.footprint or (0, 0)
    anchor = project((u / 2, -v / 2, 0), picture.view)
    scale, margin = PIXELS_PER_MODEL_UNIT * picture.zoom, SHADOW_MARGIN if picture.shadow else MARGIN
    # Whole pixels from the anchor, so that the pivot is exact.
    low, high = np.floor((low - anchor) * scale) - margin, np.ceil((high - anchor) * scale) + margin
    return anchor + (low + high) / 2 / scale, scale, (high - low).astype(int), np.array((-low[0], high[1]))


def plan(picture, samples):
    solids = picture.build().solids
    geometry = [merge(group, seen) for seen in (True, False) if (group := [s for s in solids if s[4] == seen])]
    centre, scale, size, pivot = frame(picture, geometry[0]["points"])
    return {"geometry": geometry, "view": picture.view, "centre": centre.tolist(), "span": float(size.max() / scale),
            "resolution": (size * SUPERSAMPLING).tolist(), "pivot": pivot.tolist(), "shadow": picture.shadow,
            "clip": picture.clip, "samples": samples}


def beyond_footprint(picture, shape, pivot, zoom):
    """For each pixel, how many cells the ground under it lies outside the footprint."""
    y, x = np.indices(shape) + 0.5
    right, up = (x - pivot[0]) / (CELL_PIXELS * zoom), (pivot[1] - y) * 2 / (CELL_PIXELS * zoom)
    u, v = picture.footprint
    return np.maximum(abs(up - right - u / 2) - u / 2, abs(up + right - v / 2) - v / 2)


def soften_shadow(picture, raw, pivot):
    """Smooths and lightens the shadow on the ground, which comes out pure black, and keeps it off the neighbours."""
    pixels = np.array(raw)
    ground = pixels[..., :3].max(2) < 4
    blurred, weight = (ndimage.gaussian_filter(layer.astype(float), 2) for layer in (pixels[..., 3] * ground, ground))
    # The faint shade of the sky reaches further than the picture does, and would show its edge.
    alpha = (blurred / weight.clip(1e-3) - 16).clip(0) * SHADOW_OPACITY
    if picture.footprint:
        beyond = beyond_footprint(picture, ground.shape, np.array(pivot) * SUPERSAMPLING, picture.zoom * SUPERSAMPLING)
        alpha *= (0.5 - beyond / SHADOW_FADE).clip(0, 1)
    pixels[ground, :3], pixels[ground, 3] = SHADOW_COLOUR, alpha[ground]
    return Image.fromarray(pixels)


def develop(picture, raw, pivot):
    """Reduces a raw render to the finished sprite."""
    if picture.shadow:
        raw = soften_shadow(picture, raw, pivot)
    pixels = np.array(raw.resize((raw.width // SUPERSAMPLING, raw.height // SUPERSAMPLING), Image.LANCZOS))
    alpha = pixels[..., 3].astype(float)
    if picture.clip:
        alpha *= beyond_footprint(picture, alpha.shape, pivot, picture.zoom) <= 2 / CELL_PIXELS
    pixels[..., 3] = np.where(alpha < 5, 0, np.where(alpha > 250, 255, alpha))
    image = Image.fromarray(pixels)
    if picture.size:
        return atlas.Sprite(image, pivot)
    box = image.getchannel("A").getbbox()
    return atlas.Sprite(image.crop(box), [int(pivot[0]) - box[0], int(pivot[1]) - box[1]])


def render(pictures, samples):
    recipe = (HERE / "studio.py").read_bytes() + Path(__file__).read_bytes()
    with tempfile.TemporaryDirectory() as folder:
        jobs = {}
        for picture in pictures:
            shot = plan(picture, samples)
            data = pickle.dumps(shot)
            stamp = hashlib.sha1(recipe + data).hexdigest()
            if atlas.stamp_of(picture.atlas, picture.name) != stamp:
                path = f"{folder}/{len(jobs)}"
                Path(path).write_bytes(data)
                jobs[path] = picture, shot["pivot"], stamp
        print(f"rendering {len(jobs)} of {len(pictures)} pictures", flush=True)
        if jobs:
            subprocess.run(["nice", "-n", "15", "blender", "-b", "-t", "3", "--python-exit-code", "1",
                            "-P", HERE / "studio.py", "--", *jobs], check=True, stdout=subprocess.DEVNULL)
        for path, (picture, pivot, stamp) in jobs.items():
            atlas.save(picture.atlas, picture.name, develop(picture, Image.open(path + ".png"), pivot), stamp)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("patterns", nargs="*")
    parser.add_argument("--draft", action="store_true")
    parser.add_argument("--sheet")
    parser.add_argument("--zoom", type=float, default=1.0)
    parser.add_argument("--pack", action="store_true")
    options = parser.parse_args()
    load_models()
    pictures = select(options.patterns)
    render(pictures, DRAFT_SAMPLES if options.draft else SAMPLES)
    if options.sheet:
        sheet.make({"": {p.name: atlas.load(p.atlas, p.name) for p in pictures}}, options.sheet, options.zoom)
    for name in sorted({p.atlas for p in pictures}) if options.pack else ():
        atlas.pack(name, {p.name: atlas.load(name, p.name) for p in PICTURES.values() if p.atlas == name})


if __name__ == "__main__":
    main()
