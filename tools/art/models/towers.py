"""Residential towers. Each has a silhouette of its own."""

import math
from functools import partial

import numpy as np

from kit import arc, building, circle, mix, rectangle

from .fittings import deck, ellipse, glass_band, helipad, lounger, mast, planter, ring

tower = partial(building, atlas="homes")
FLOOR = 0.22


def forecourt(m, tree="leaf"):
    m.lot("paving")
    x, y = m.u / 2 - 0.17, m.v / 2 - 0.17
    for px, py in ((-x, -y), (x, -y), (x, y)):
        planter(m, px, py, 0.8, tree)
    m.flowers(0.45 - x, -y - 0.03, 0.45, 0.1)
    m.flowers(x + 0.03, 0, 0.1, 0.8)
    m.crowd((0.15, -y), (0.27, -y - 0.04))


def lobby(m, w, d, colour, canopy, y=0.05):
    base = m.walls(0, y, w, d, 0.32, colour)
    for length in base.faces():
        m.glazing(0, 0.06, length - 0.16, 0.19)
    with base.face():
        m.door(0, canopy, 0.2, double=True)
        m.box(0, -0.08, 0.25, 0.44, 0.18, 0.03, canopy)
    return base


def glass_floors(m, outline, slab, z, count, glass="glass", edge="white"):
    for floor in range(count):
        glass_band(m, outline, z + floor * FLOOR, FLOOR, glass)
        m.extrude(slab, z + (floor + 1) * FLOOR - 0.045, 0.05, edge, 0.008)
    return z + count * FLOOR + 0.005


@tower("condo_tower", 2, 2)
def condo_tower(m):
    forecourt(m)
    lobby(m, 1.4, 1.3, "coral", "teal").flat("white", "grass")
    shaft = m.walls(-0.03, 0.1, 1.04, 0.96, 8 * 0.24, "cream", 8, z=0.32)
    for length in shaft.faces():
        m.box(0, 0, 0, 0.26, 0.08, shaft.h + 0.06, "coral")
        for floor in range(8):
            with m.at(y=-0.04):
                m.window(0, floor * 0.24 + 0.07, 0.13, 0.12, bars=(2, 1))
            for side in (-1, 1):
                x = side * (length / 4 + 0.065)
                m.glazing(x, floor * 0.24 + 0.03, 0.26, 0.16, 2)
                m.balcony(x, floor * 0.24 + 0.02, 0.33, 0.11, rail="white" if floor % 2 else "teal", solid=True)
    top = shaft.flat("white", "sand")
    m.walls(-0.22, 0.36, 0.56, 0.36, 0.24, "coral", z=top).windows(3).flat(clutter=2)
    m.pool(-0.1, -0.12, 0.66, 0.34, z=top)
    m.parasol(0.32, 0.3, "teal", z=top)


@tower("garden_tower", 2, 2)
def garden_tower(m):
    forecourt(m, "pink")
    lobby(m, 1.3, 1.25, "wood", "green").flat("white", "grass")
    for level in range(5):
        z, side = 0.33 + level * 0.47, (-1) ** level
        w, d, x, y = (1.06, 0.74, 0, 0.22) if side > 0 else (0.74, 1.06, -0.16, 0.06)
        block = m.walls(x, y, w, d, 0.43, "tan" if side > 0 else "white", z=z)
        for length in block.faces():
            for row in (0.04, 0.24):
                m.glazing(0, row, length - 0.12, 0.14, glass="#45c2d8")
        m.box(0, 0.05, z + 0.42, 1.28, 1.28, 0.05, "white", radius=0.12)
        m.box(0, 0.05, z + 0.47, 1.2, 1.2, 0.004, "grass", radius=0.1)
        for i, along in enumerate(np.linspace(-0.52, 0.52, 7)):
            for px, py, open_air in ((along, -0.52, side < 0), (0.57, along + 0.05, side > 0)):
                tone = m.random.choice(("leaf", "leaf", "green", "lime", "pink"))
                if open_air and i % 3 == 0:
                    m.tree(px - 0.03, py + 0.03, 0.75, tone, z + 0.47)
                elif m.random.random() < 0.75:
                    m.bush(px, py, 1.0, tone, z + 0.47)
                if m.random.random() < 0.35:
                    for drop in range(m.random.randint(2, 4)):
                        m.ball(px + 0.06 * (px > 0.55), py - 0.07 * (py < -0.5), z + 0.45 - drop * 0.04,
                               0.036 - drop * 0.005, "hedge")
    m.tree(-0.2, 0.25, 1.5, z=z + 0.47)
    m.tree(0.2, 0.3, 1.0, "pink", z + 0.47)
    m.pool(0.05, -0.15, 0.5, 0.3, 0.12, z + 0.47)


@tower("art_deco_tower", 2, 2)
def art_deco_tower(m):
    forecourt(m)
    z = 0.0
    for w, floors in ((1.36, 3), (1.04, 5), (0.76, 3), (0.5, 1)):
        tier = m.walls(0, 0.05, w, w, floors * 0.24, "sand", floors, z)
        bays = round(w / 0.2)
        for length in tier.faces():
            for i in range(bays):
                m.glazing((i + 0.5 - bays / 2) * (w - 0.08) / bays, 0.06, 0.11, tier.h - 0.12, 1, floors, "teal-")
            for i in range(bays + 1):
                x = (i - bays / 2) * (w - 0.08) / bays
                m.box(x, 0, 0, 0.05, 0.05, tier.h + 0.05, "cream")
                m.taper(x, 0, tier.h + 0.05, 0.05, 0.05, 0.06, 0.01, 0.01, "gold")
        z = tier.flat("cream", "teal")
    with m.at(0, -0.66):
        for i, paint in enumerate(("gold", "teal", "gold")):
            m.plate(arc(0.27 - i * 0.06, 0, 180, 10, 0, 0.27), 0, 0.02 + i * 0.012, paint)
        m.box(0, -0.01, 0, 0.54, 0.03, 0.27, "teal-")
        with m.at(y=-0.025):
            m.door(0, "gold", 0.24, 0.23, frame="gold", double=True)
    for step in range(4):
        r = 0.22 - step * 0.048
        for turn in (0, 90):
            with m.at(0, 0.05, z + step * 0.13, turn):
                outline = [(r, 0), *arc(r, 0, 180, 10, 0, 0.06), (-r, 0)]
                m.plate(outline, r, 2 * r, "gold")
                m.plate(arc(r * 0.65, 0, 180, 8, 0, 0.07), -r, 0.005, "teal")
    m.cone(0, 0.05, z + 0.48, 0.035, 0.42, "gold")


@tower("sail_tower", 2, 2)
def sail_tower(m):
    m.lot("paving")
    m.pool(0.05, -0.02, 1.72, 1.76, 0.4)
    m.box(-0.02, 0.08, 0, 1.46, 1.0, 0.06, "white", radius=0.3)
    deck(m, 0.0, -0.66, 0.03, 0.26, 0.56)
    floors, back = 15, -0.58

    def reach(z):
        return back + 1.26 * math.sin(0.95 + 2.13 * z / 3.6) ** 0.9

    for floor in range(floors):
        z = 0.06 + floor * FLOOR
        length = reach(z + FLOOR / 2) - back
        depth = 0.3 + length * 0.36
        outline = rectangle(length, depth, min(0.2, length * 0.3), back + length / 2, 0.08, 3)
        glass_floors(m, outline, rectangle(length + 0.05, depth + 0.05, min(0.22, length * 0.3), back + length / 2, 0.08),
                     z, 1, "#2f8df0")
    heights = np.linspace(0, 3.58, 22)
    for side in (-1, 1):
        m.tube([(reach(z) - 0.02, 0.08 + side * (0.14 + (reach(z) - back) * 0.2) * min(1, (3.62 - z) * 3), z)
                for z in heights], 0.042, "white")
        m.tube([(back - 0.02, 0.08 + side * 0.42, 0), (back - 0.02, 0.08 + side * 0.3, 2.2), (back, 0.08, 3.7)], 0.045, "white")
    mast(m, back, 0.08, 3.65, 0.4)
    m.cylinder(0.36, 0.08, 2.52, 0.06, 0.12, "white", 0.27)
    helipad(m, 0.36, 0.08, 2.64, 0.27, "teal")
    m.beam((0.36, 0.08, 2.56), (0.1, 0.08, 2.3), 0.06, "white")
    with m.at(0, -0.31, 0.06):
        m.awning(0, 0.22, 0.4, "gold")
    for x, y in ((-0.8, -0.8), (0.82, -0.8), (0.82, 0.8)):
        m.palm(x, y, 1.1)


@tower("skybridge_towers", 3, 2)
def skybridge_towers(m):
    forecourt(m)
    lobby(m, 2.4, 1.2, "white", "orange").flat("white", "grass")
    for x in (-0.74, 0.74):
        top = glass_floors(m, rectangle(0.76, 0.8, 0.16, x, 0.08, 2), rectangle(0.81, 0.85, 0.19, x, 0.08), 0.32, 12, "#8a86ee")
        m.box(x, -0.33, 0.32, 0.1, 0.07, top - 0.32, "orange")
        m.box(x + 0.39, 0.08, 0.32, 0.07, 0.1, top - 0.32, "orange")
    m.box(0, 0.02, 1.6, 0.76, 0.38, 0.045, "orange")
    glass_floors(m, rectangle(0.74, 0.32, 0, 0, 0.02), rectangle(0.76, 0.38, 0, 0, 0.02), 1.64, 1, edge="orange")
    for side in (-1, 1):
        m.beam((0, -0.12, 1.6), (side * 0.38, -0.12, 1.2), 0.03, "white")
    hull = rectangle(2.76, 0.98, 0.45, 0, 0.08, 8)
    m.loft([ring(rectangle(2.3, 0.8, 0.3, 0, 0.08, 8), top), ring(hull, top + 0.13)], "white", smooth=True)
    top += 0.13
    m.extrude(hull, top, 0.006, "grass")
    m.rim(hull, top - 0.01, 0.045, 0.03, "orange")
    deck(m, 0, 0.02, top, 1.7, 0.74)
    m.pool(0, -0.1, 1.5, 0.36, 0.1, top + 0.02)
    for x in (-0.5, -0.3, 0.3, 0.5):
        lounger(m, x, 0.22, z=top + 0.02)
    m.parasol(0, 0.27, "purple", z=top + 0.02)
    for x, y in ((-1.1, 0), (-0.95, 0.3), (1.1, 0.1), (0.95, 0.35)):
        m.palm(x, y, 0.85, top)
    m.fountain(0, -0.15, 0.2, 0.33)


@tower("spiral_tower", 2, 2)
def spiral_tower(m):
    forecourt(m, "lime")
    glass_floors(m, circle(0.66, 24), circle(0.76, 32), 0.02, 1, "#22c3c0")
    m.cylinder(0, 0, 0.245, 0.7, 0.004, "grass", sides=32)
    floors, twist = 16, 8.5
    for floor in range(floors):
        with m.at(turn=floor * twist, scale=(1 - floor * 0.012, 1 - floor * 0.012, 1)):
            top = glass_floors(m, rectangle(0.88, 0.88), rectangle(0.98, 0.98, 0.05), 0.245 + floor * FLOOR, 1,
                               mix("#12bfb4", "#3f9df5", floor / floors))
    for corner in range(4):
        m.tube([(math.cos(a) * r, math.sin(a) * r, 0.25 + (t + 1) * FLOOR) for t in np.linspace(-1, floors, 40)
                for a, r in [(math.radians(45 + corner * 90 + t * twist), 0.68 * (1 - t * 0.012))]], 0.034, "yellow")
    m.cylinder(0, 0, top, 0.34, 0.01, "grass")
    top = glass_floors(m, circle(0.22, 12), circle(0.27, 24), top, 1)
    m.dome(0, 0, top, 0.2, "gold", 0.7)


@tower("pinnacle_tower", 2, 2)
def pinnacle_tower(m):
    forecourt(m)
    lobby(m, 1.4, 1.36, "navy", "gold").flat("gold", "grass")
    lobes = ((0, -0.36, 0.27, 5), (0.38, 0.04, 0.27, 8), (-0.38, 0.04, 0.27, 10), (0, 0.42, 0.27, 12), (0, 0.04, 0.34, 15))
    for x, y, radius, floors in lobes:
        top = glass_floors(m, circle(radius, 14, x, y), circle(radius + 0.012, 28, x, y), 0.32, floors, "#2f72e0", "steel")
        m.cylinder(x, y, top - 0.05, radius + 0.03, 0.07, "gold", sides=28)
        m.cylinder(x, y, top + 0.02, radius - 0.01, 0.004, "grass", sides=28)
        if floors < 15:
            m.tree(x * 1.25, y + (y - 0.04) * 0.25, 0.6, z=top + 0.02)
    for px, py in circle(0.345, 4, 0, 0.04):
        m.box(px, py, 0.32, 0.04, 0.04, top - 0.3, "gold")
    for radius in (0.24, 0.15):
        top = glass_floors(m, circle(radius, 12, 0, 0.04), ellipse(radius * 2.3, radius * 2.3, 24, 0, 0.04), top, 1,
                           "#2f72e0", "gold")
    m.lathe(0, 0.04, top, [(0.13, 0), (0.05, 0.14), (0.02, 0.35), (0.004, 0.7)], "gold")
