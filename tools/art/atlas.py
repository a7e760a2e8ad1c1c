#!/usr/bin/python3
"""Packs sprites into assets/atlases/NAME.json and its pages NAME-0.png ...

From Python:  pack("icons", {"icon/coin": Sprite(image, pivot=None, border=None)}, pixels_per_unit=2)
From a shell: tools/art/atlas.py NAME [PIXELS_PER_UNIT]   packs build/art/NAME/<group>/<name>.png; a <name>.json
              beside a picture may give its "pivot" and "border".

Pivots are pixels from the top left, the middle by default; borders are [left, top, right, bottom].
"""

import json
import sys
from pathlib import Path
from typing import NamedTuple, Optional

import numpy as np
from PIL import Image
from scipy import ndimage

ROOT = Path(__file__).resolve().parents[2]
BUILD = ROOT / "build" / "art"
ATLASES = ROOT / "assets" / "atlases"
WORLD_PIXELS_PER_UNIT = 1.28
PAGE = 2048
# Sprites sit on multiples of this with as much between them, so that half- and quarter-size pages stay clean.
GRID = 4


class Sprite(NamedTuple):
    image: Image.Image
    pivot: Optional[list] = None
    border: Optional[list] = None


def _notes(atlas, name):
    path = BUILD / atlas / f"{name}.json"
    return json.loads(path.read_text()) if path.exists() else {}


def stamp_of(atlas, name):
    return _notes(atlas, name).get("stamp") if (BUILD / atlas / f"{name}.png").exists() else None


def save(atlas, name, sprite, stamp=None):
    path = BUILD / atlas / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    sprite.image.save(path)
    path.with_suffix(".json").write_text(json.dumps({"pivot": sprite.pivot, "border": sprite.border, "stamp": stamp}))


def load(atlas, name):
    notes = _notes(atlas, name)
    return Sprite(Image.open(BUILD / atlas / f"{name}.png").convert("RGBA"), notes.get("pivot"), notes.get("border"))


def load_folder(atlas):
    names = (path.relative_to(BUILD / atlas).with_suffix("").as_posix() for path in (BUILD / atlas).rglob("*.png"))
    return {name: load(atlas, name) for name in sorted(names)}


def unpack(atlas):
    """The sprites of a packed atlas."""
    index = json.loads((ATLASES / f"{atlas}.json").read_text())
    pages = [Image.open(ATLASES / page).convert("RGBA") for page in index["pages"]]
    sprites = {}
    for name, entry in index["sprites"].items():
        x, y, w, h = entry["rect"]
        sprites[name] = Sprite(pages[entry["page"]].crop((x, y, x + w, y + h)), entry["pivot"], entry.get("border"))
    return sprites


def _slots(pixels):
    return -(-pixels // GRID) + 1


def _arrange(sizes, width):
    """Tallest first, each on the lowest stretch of the skyline. Returns the pages' {name: (x, y)} and sizes."""
    skylines, pages = [], []
    for name in sorted(sizes, key=lambda n: (-sizes[n][1], -sizes[n][0], n)):
        w, h = map(_slots, sizes[name])
        for number in range(len(pages) + 1):
            if number == len(pages):
                skylines.append(np.zeros(_slots(width), int))
                pages.append({})
            floors = np.lib.stride_tricks.sliding_window_view(skylines[number], w).max(1)
            x = int(floors.argmin())
            if floors[x] + h <= _slots(PAGE):
                pages[number][name] = x * GRID, int(floors[x]) * GRID
                skylines[number][x:x + w] = floors[x] + h
                break
    return [(page, [max(at[i] + (_slots(sizes[n][i]) - 1) * GRID for n, at in page.items()) for i in (0, 1)])
            for page in pages]


def _bleed(page):
    """Gives transparent pixels the colour next to them, so that filtering draws no dark fringe."""
    pixels = np.array(page)
    distance, (rows, columns) = ndimage.distance_transform_edt(pixels[..., 3] == 0, return_indices=True)
    pixels[..., :3] = pixels[rows, columns, :3] * (distance <= 2 * GRID)[..., None]
    return Image.fromarray(pixels)


def pack(atlas, sprites, pixels_per_unit=WORLD_PIXELS_PER_UNIT):
    """Names that are given the very same Sprite share one rectangle."""
    owners = {id(sprite): name for name, sprite in sprites.items()}
    sizes = {name: sprites[name].image.size for name in owners.values()}
    for name, size in sizes.items():
        if max(size) > PAGE:
            raise ValueError(f"{name} is larger than a page")
    widest = max(w for w, _ in sizes.values())
    layouts = (_arrange(sizes, width) for width in range(PAGE, max(widest, 256) - 1, -64))
    layout = min(layouts, key=lambda pages: (len(pages), sum(w * h for _, (w, h) in pages)))

    ATLASES.mkdir(parents=True, exist_ok=True)
    for stale in ATLASES.glob(f"{atlas}-[0-9].png"):
        stale.unlink()
    files, entries = [], {}
    for number, (places, size) in enumerate(layout):
        page = Image.new("RGBA", tuple(size))
        for name, at in places.items():
            image, pivot, border = sprites[name]
            page.paste(image.convert("RGBA"), at)
            entries[name] = {"page": number, "rect": [*at, *image.size],
                             "pivot": list(pivot or (image.width / 2, image.height / 2))}
            if border:
                entries[name]["border"] = list(border)
        files.append(f"{atlas}-{number}.png")
        _bleed(page).save(ATLASES / files[-1], optimize=True)
    entries = {name: entries[owners[id(sprite)]] for name, sprite in sprites.items()}
    rows = ",\n".join(f"  {json.dumps(name)}: {json.dumps(entries[name])}" for name in sorted(entries))
    (ATLASES / f"{atlas}.json").write_text(
        f'{{"pixelsPerUnit": {pixels_per_unit}, "pages": {json.dumps(files)}, "sprites": {{\n{rows}\n}}}}\n')
    print(f"{atlas}: {len(entries)} sprites, {sum(w * h for _, (w, h) in layout) / 1e6:.2f} M page pixels")


if __name__ == "__main__":
    pack(sys.argv[1], load_folder(sys.argv[1]), *map(float, sys.argv[2:3]))
