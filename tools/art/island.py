#!/usr/bin/python3
"""Makes the island in assets/island: its cell types, the field its ground is shaded from, and its plants.

Everything follows from two signed distances, in cells and positive inland: to the water's edge and to the grass's edge.
"""
import json
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw
from scipy import interpolate, ndimage

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "island"

CELLS, BLOCK = 100, 10
OPEN_SEA, WATER, SHORE, BEACH, LAND = -1, 0, 1, 2, 3
START_BLOCKS = [(3, 6), (4, 6), (3, 7), (4, 7)]
START_CELL = (40, 69)

MARGIN = 14  # cells of sea around the grid that the field still covers
FIELD_PER_CELL = 4  # texels of the shipped field
FIELD_RANGE = 16  # cells; distances are stored as signed square roots, so they are finest at the edges
FINE = 12  # samples per cell of the working grid

# The waterline, clockwise from the far corner. The bay at (41, 77) is the harbour of the starting land.
COAST = [(13, 12), (21, 5), (32, 3.5), (42, 6), (50, 8.5), (58, 5), (70, 3), (82, 5), (91, 11), (95, 21), (93, 31),
         (92, 39), (96, 48), (96.5, 60), (93, 69), (95, 79), (91, 89), (82, 95), (71, 96), (61, 94.5), (53, 92),
         (50.5, 87), (48.5, 80.5), (42, 77.2), (36, 80), (34.5, 86), (31, 92), (22, 93), (13, 91), (6, 84), (3.5, 73),
         (5.5, 62), (7, 54), (4, 45), (3.5, 34), (6, 22)]
ISLETS = [(42, 94, 3.0), (49, -3, 3.2), (54, -4.5, 2.0), (103, 35, 3.1), (104, 71, 1.6), (-3.5, 55, 2.9), (66, 104, 1.7)]  # u, v, radius
# v, centre u, half width. It is straight and three cells wide where the dam, bridges and hydro stations stand.
RIVER = [(26, 17.5, 1.4), (31, 18.5, 1.5), (33, 18.5, 1.36), (37, 18.5, 1.36), (42, 17.4, 1.25), (47, 19.2, 1.3),
         (51, 21.2, 1.35), (56, 20.5, 1.36), (75, 20.5, 1.36), (80, 19.2, 1.5), (86, 20.6, 1.8), (92, 22, 3), (99, 22, 5)]
LAKE = [(18.5, 31.8), (14.6, 30), (13.2, 26), (15.5, 21.8), (19.5, 20.6), (22.6, 23), (22.4, 27.5), (21.4, 30.4)]
# Fixed buildings keep a clearing: centre u, centre v, radius.
CLEARINGS = [(41.5, 48.5, 4.5), (51.5, 68.5, 4.5), (18.5, 35, 4), (20.5, 58.5, 4), (20.5, 62, 4), (20.5, 65.5, 4),
             (20.5, 71, 4), (20.5, 73.5, 4)]

AXIS = (np.arange((CELLS + 2 * MARGIN) * FINE) + 0.5) / FINE - MARGIN
U, V = np.meshgrid(AXIS, AXIS)


def noise(seed, size):
    """Smooth noise of unit deviation whose features are about `size` cells across."""
    coarse = ndimage.gaussian_filter(np.random.default_rng(seed).normal(size=(256, 256)), size)
    fine = ndimage.zoom(coarse, len(AXIS) / 256, order=3)
    return fine / fine.std()


def smoothstep(low, high, x):
    t = np.clip((x - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def smooth_min(a, b, reach):
    h = np.clip(1 - np.abs(a - b) / reach, 0, 1)
    return np.minimum(a, b) - h * h * reach / 4


def distance_inside(mask):
    inside = ndimage.distance_transform_edt(mask) - ndimage.distance_transform_edt(~mask)
    return ndimage.gaussian_filter(inside - np.sign(inside) / 2, FINE / 5) / FINE


def outline(points):
    """The signed distance into the smooth closed curve through the points."""
    spline, _ = interpolate.splprep(np.array(points + points[:1], float).T, s=0, per=True)
    curve = (np.array(interpolate.splev(np.linspace(0, 1, 3000), spline)).T + MARGIN) * FINE
    mask = Image.new("1", U.shape)
    ImageDraw.Draw(mask).polygon([tuple(point) for point in curve], fill=1)
    return distance_inside(np.array(mask))


def sample(field, u, v):
    return ndimage.map_coordinates(field, [(np.asarray(x) + MARGIN) * FINE - 0.5 for x in (v, u)], order=1)


class Terrain:
    def __init__(self):
        land = outline(COAST) + 0.38 * noise(1, 4) + 0.1 * noise(2, 1.6)
        self.mainland = distance_inside(land > 0)  # the islets are a view, not building land
        for u, v, radius in ISLETS:
            land = np.maximum(land, radius - np.hypot(U - u, V - v) + 0.3 * noise(3, 2))
        self.sea = distance_inside(land > 0)

        rows, centres, widths = np.array(RIVER).T
        along = np.clip(V, rows[0], rows[-1])
        centre, width = (interpolate.PchipInterpolator(rows, values)(along) for values in (centres, widths))
        self.fresh = smooth_min(np.hypot(U - centre, V - along) - width, -outline(LAKE), 1.0)
        self.fresh += 0.03 * noise(4, 1.0)

        self.water = smooth_min(self.sea, self.fresh, 1.5)
        beach_width = np.clip(1.65 + 0.55 * noise(5, 7), 0.9, 3.0) + 0.09 * noise(6, 1.1)
        beach_width = np.where(self.mainland < -2.5, 1.2, beach_width)
        self.grass = smooth_min(self.sea - beach_width, self.fresh - 0.11, 1.5)
        self.tone = 0.75 * noise(7, 7) + 0.5 * noise(8, 2.4) + 0.28 * noise(9, 0.9)
        self.woods = noise(10, 3.6) + 0.45 * noise(11, 1.8)


def cell_types(terrain):
    """The table of cell types, indexed [v, u]."""
    u, v = np.meshgrid(np.arange(CELLS) + 0.5, np.arange(CELLS) + 0.5)
    water, sea, grass = (sample(field, u, v) for field in (terrain.water, terrain.mainland, terrain.grass))
    types = np.select([sea < -4.5, sea < -1.1, grass > 0.3, (water > 0.3) & (sea < 4), sea < 1],
                      [OPEN_SEA, WATER, LAND, BEACH, SHORE], WATER)

    # No sign should offer a block that is only water.
    for _, _, block in blocks(types):
        if not (block >= BEACH).any():
            block[:] = OPEN_SEA
    return types


def blocks(types):
    for v in range(0, CELLS, BLOCK):
        for u in range(0, CELLS, BLOCK):
            yield u, v, types[v:v + BLOCK, u:u + BLOCK]


def sign_cells(types):
    """Where each block's buy sign stands: the centroid of its usable cells, rounded up."""
    for u, v, block in blocks(types):
        rows, columns = np.nonzero(block != OPEN_SEA)
        if len(rows):
            yield u + int(np.ceil(columns.mean())), v + int(np.ceil(rows.mean()))


def field_picture(terrain):
    step = FINE // FIELD_PER_CELL

    def texels(field):
        return field[step // 2::step, step // 2::step]

    def distance(field):
        return np.sign(field) * np.sqrt(np.minimum(np.abs(field) / FIELD_RANGE, 1))

    # Away from the coast the sea floor rolls, so that the shallows are not an even ribbon.
    depth = terrain.water * (1 + 0.16 * noise(12, 6) * smoothstep(0.3, 3, -terrain.water))
    # Fresh water deepens faster than the sea.
    depth *= 1 + 1.2 * (depth < 0) * smoothstep(-2, 3, terrain.sea) * smoothstep(0.5, 0, terrain.fresh)
    rim = np.minimum(np.minimum(U, V) + MARGIN, CELLS + MARGIN - np.maximum(U, V))
    depth = depth + (-FIELD_RANGE - depth) * smoothstep(9, 0.5, rim)
    channels = [distance(depth), distance(terrain.grass), np.clip(terrain.tone / 2.6, -1, 1) * smoothstep(0.5, 6, rim)]
    return Image.fromarray(np.rint(np.dstack([texels(c) for c in channels]) * 127.5 + 127.5).astype(np.uint8))


def grain_picture(size=512):
    """Fine detail that tiles the screen at the nearest zoom: grass in red, sand in green, ripples in blue."""
    random = np.random.default_rng(30)

    def blurred(height, width):
        values = ndimage.gaussian_filter(random.normal(size=(size, size)), (height, width), mode="wrap")
        return values / values.std()

    grass = 0.3 * blurred(1.3, 0.6) + 0.22 * blurred(2, 4) + 0.2 * np.tanh(2.5 * blurred(6, 13))
    sand = 0.3 * blurred(0.5, 0.6) + 0.25 * blurred(1.6, 7)
    crests = np.exp(-(blurred(4.5, 13) / 0.2) ** 2) * smoothstep(-0.2, 1.2, blurred(10, 20))
    ripples = 0.9 * crests + 0.13 * np.tanh(2 * blurred(3.5, 15))
    channels = np.dstack([values - values.mean() for values in (grass, sand, ripples)])
    return Image.fromarray((np.rint(np.clip(channels, -1, 0.96) * 32) * 4 + 128).astype(np.uint8))


def plants(terrain, types):
    """(picture, u, v) of everything that grows or lies on the ground, from far to near."""
    random = np.random.default_rng(20)
    clearings = CLEARINGS + [(u + 0.2, v + 0.2, 2.2) for u, v in sign_cells(types)]
    found = []

    def scatter(spacing, chance, kinds):
        """One try in each square of a jittered lattice, which keeps neighbours apart."""
        u, v = (a.ravel() for a in np.meshgrid(*[np.arange(-6, CELLS + 6, spacing)] * 2))
        u, v = (a + random.uniform(0.1, 0.9, a.shape) * spacing for a in (u, v))
        at = {name: sample(field, u, v) for name, field in vars(terrain).items()}
        at["open"] = np.all([np.hypot(u - cu, v - cv) > radius for cu, cv, radius in clearings], axis=0)
        # Tall plants keep off the block borders, where they would hang over bought land.
        at["open"] &= np.all([(a % BLOCK > 1.1) & (a % BLOCK < BLOCK - 0.45) for a in (u, v)], axis=0)
        for i in np.nonzero(random.random(u.shape) < chance(at))[0]:
            found.append((random.choice(kinds), u[i], v[i]))

    def numbered(name, count):
        return [f"{name}_{i + 1}" for i in range(count)]

    def inland(at):
        return at["open"] * (at["grass"] > 0.7)

    scatter(0.75, lambda at: inland(at) * 0.85 * smoothstep(0.35, 1.2, at["woods"]) * (at["tone"] > -0.2), numbered("tree", 3))
    scatter(0.68, lambda at: inland(at) * 0.85 * smoothstep(0.35, 1.2, at["woods"]) * (at["tone"] <= -0.2), numbered("pine", 2))
    scatter(2.3, lambda at: inland(at) * 0.16 * (at["woods"] < 0.3), numbered("tree", 3))
    scatter(1.6, lambda at: inland(at) * (0.1 + 0.3 * smoothstep(-0.4, 0.4, at["woods"])) * (at["woods"] < 0.9), numbered("bush", 3))
    scatter(0.95, lambda at: np.where(at["mainland"] < -2, 0.6, 0.3 * at["open"]) * (at["grass"] > -0.1) * (at["grass"] < 0.9) * (at["sea"] < 4), numbered("palm", 2))
    scatter(1.3, lambda at: 0.3 * (at["grass"] > 0.3), numbered("weeds", 2))
    scatter(1.2, lambda at: 0.3 * (at["grass"] > 0.3), numbered("tuft", 2))
    scatter(1.0, lambda at: (0.02 + 0.3 * smoothstep(0.7, 1.6, at["tone"])) * (at["grass"] > 0.4), numbered("flowers", 3))
    scatter(0.5, lambda at: at["open"] * 0.3 * (np.abs(at["fresh"] + 0.05) < 0.15) * (at["sea"] > 3), ["reeds"])
    scatter(1.1, lambda at: 0.13 * (at["water"] > 0.35) * (at["grass"] < -0.3), ["pebbles", "pebbles", "starfish"])
    return sorted(found, key=lambda plant: plant[1] + plant[2])


def main():
    terrain = Terrain()
    types = cell_types(terrain)
    OUTPUT.mkdir(parents=True, exist_ok=True)
    (OUTPUT / "cells.txt").write_text("".join(",".join(map(str, row)) + "\n" for row in types))
    field_picture(terrain).save(OUTPUT / "field.png", optimize=True)
    grain_picture().save(OUTPUT / "grain.png", optimize=True)
    (OUTPUT / "plants.txt").write_text("".join(f"{name} {u:.2f} {v:.2f}\n" for name, u, v in plants(terrain, types)))
    layout = {
        "initiallyUnlockedBlocks": START_BLOCKS,
        "startCell": START_CELL,
        "islandBounds": {"center": [0, -2500], "size": [10400, 5600]},
        "field": {"margin": MARGIN, "texelsPerCell": FIELD_PER_CELL, "range": FIELD_RANGE},
    }
    lines = ",\n".join(f'  "{key}": {json.dumps(value)}' for key, value in layout.items())
    (OUTPUT / "island.json").write_text("{\n" + lines + "\n}\n")
    print(f"island: {(types == LAND).sum()} land, {(types == BEACH).sum()} beach, {(types == SHORE).sum()} shore cells")


if __name__ == "__main__":
    main()
