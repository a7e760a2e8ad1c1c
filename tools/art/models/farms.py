"""Farms, and the two Christmas businesses."""

from functools import partial

import numpy as np

from kit import arc, building, circle, glossy, glowing, rectangle, star

farm = partial(building, atlas="shops")
FESTIVE = ("red", "yellow", "lime", "sky")


def barn(m, x, y, w, d, h, roof):
    block = m.walls(x, y, w, d, h, "red", floors=1, trim="white").siding()
    block.gable(roof, w * 0.45, along="y")
    block.windows(sides=["right"], w=0.09, h=0.09)
    with block.face():
        half, top = w * 0.24, h * 0.78
        m.box(0, 0, 0, half * 2, 0.024, top, "maroon")
        for a, b in (((-1, 0), (1, 1)), ((1, 0), (-1, 1)), ((-1, 0), (-1, 1)), ((1, 0), (1, 1)), ((-1, 1), (1, 1))):
            m.beam((a[0] * half, -0.014, a[1] * top), (b[0] * half, -0.014, b[1] * top), 0.02, "white")
        m.window(0, h + 0.03, 0.1, 0.1, shape="round")


def tractor(m, x, y, turn, colour):
    with m.at(x, y, 0, turn):
        m.box(0.04, 0, 0.05, 0.22, 0.09, 0.075, glossy(colour), 0.015)
        m.box(-0.05, 0, 0.12, 0.1, 0.1, 0.08, "glass")
        m.box(-0.05, 0, 0.2, 0.13, 0.13, 0.016, "white")
        m.cylinder(0.09, 0.02, 0.12, 0.009, 0.09, "black")
        for side in (-1, 1):
            m.wheel(-0.05, side * 0.07, 0.066, 0.04)
            m.wheel(0.11, side * 0.06, 0.036)


def hay(m, x, y):
    with m.at(x, y + 0.05, 0.06, pitch=90):
        m.cylinder(0, 0, 0, 0.06, 0.11, "straw")
        m.torus(0, 0, 0.108, 0.032, 0.007, "straw-")


@farm("vegetable_farm", 2, 2)
def vegetable_farm(m):
    m.lot()
    barn(m, -0.52, 0.56, 0.56, 0.6, 0.36, "slate")
    m.patch(0, -0.42, 1.7, 0.9, "soil", 0.06)
    for row, y in enumerate((-0.75, -0.54, -0.32, -0.1)):
        m.box(0, y, 0, 1.6, 0.13, 0.03, "soil-", 0.012)
        for x in np.linspace(-0.72, 0.72, 9):
            if row == 0:
                m.gored(x, y, 0.07, [(r, h * 0.8) for r, h in arc(0.06, -90, 90, 6)], ("orange", "orange-"), 10)
                m.cylinder(x, y, 0.11, 0.01, 0.03, "pine", sides=6)
            elif row == 1:
                m.foliage(x, y, 0.06, 0.06, "lime", 5)
            elif row == 2:
                m.foliage(x, y, 0.08, 0.062, "green", 5)
                for px, py in circle(0.055, 5, x, y):
                    m.ball(px, py, 0.1, 0.019, "red")
            else:
                m.foliage(x, y, 0.06, 0.058, "purple", 5)
    m.patch(0.55, 0.55, 0.66, 0.66, "straw-")
    for x in np.linspace(0.28, 0.82, 8):
        for y in np.linspace(0.28, 0.82, 7):
            m.lathe(x, y, 0, [(0.008, 0), (0.012, 0.1), (0.028, 0.14), (0.003, m.random.uniform(0.21, 0.26))],
                    "yellow", 6)
    tractor(m, 0.02, 0.35, -90, "green")
    hay(m, -0.02, 0.78)
    with m.facing(0.1, -0.42, 0.1):
        m.person(0, 0, "blue", size=1.6)
        m.beam((-0.11, 0, 0.14), (0.11, 0, 0.14), 0.028, "blue")
        m.cone(0, 0, 0.21, 0.07, 0.06, "straw")
    m.fence([(-0.92, 0.1), (-0.92, -0.92), (0.92, -0.92), (0.92, 0.1)])


@farm("dairy_farm", 3, 2)
def dairy_farm(m):
    m.lot()
    m.patch(-0.55, -0.3, 0.5, 1.25, "sand", 0.1)
    barn(m, -0.55, 0.42, 0.85, 0.9, 0.5, "white")
    for y, h in ((0.68, 0.95), (0.26, 0.72)):
        m.banded(-1.23, y, 0, [(0.18, z) for z in np.linspace(0, h, 9)], ("steel", "white"))
        m.dome(-1.23, y, h, 0.18, "blue", finial=None)
    dairy = m.walls(0.5, 0.62, 0.9, 0.48, 0.32, "white").windows(columns=5, door="blue")
    dairy.gable("blue", 0.18)
    m.banded(1.2, 0.62, 0, [(0.15, 0), (0.15, 0.16), (0.15, 0.36), (0.15, 0.45), (0.08, 0.6), (0.08, 0.68),
                            (0.095, 0.69),
                            (0.095, 0.73)], [glossy(c) for c in ("white", "sky", "white", "white", "white", "blue",
                                                                 "blue")])
    m.fence([(-0.2, 0.15), (-0.2, -0.9), (1.4, -0.9), (1.4, 0.15), (-0.2, 0.15)], h=0.11)
    for x, y, turn in ((0.15, -0.55, -20), (0.6, -0.2, 200), (0.75, -0.62, 10), (1.15, -0.3, -100)):
        m.animal(x, y, turn, "white", 1.6, spots="black")
    m.pool(0.1, -0.05, 0.3, 0.13, 0.02, edge="wood")
    tractor(m, -0.55, -0.55, -90, "blue")
    for x, y in ((-0.95, -0.3), (-1.1, -0.3), (-1.02, -0.5)):
        hay(m, x, y)
    m.tree(-1.22, -0.74, 1.2, fruit="red")


@farm("vineyard", 3, 2)
def vineyard(m):
    m.lot()
    tower = m.walls(-1.1, 0.6, 0.42, 0.42, 0.9, "sand").bricks().windows(first=1, columns=1, shape="arch")
    tower.hip("terracotta", 0.2)
    house = m.walls(-0.35, 0.58, 1.1, 0.6, 0.55, "cream").windows(columns=5, door="maroon", shutters="pine", w=0.09)
    house.hip("terracotta")
    m.paving(0.1, 0.12, 2.5, 0.26, "sand")
    for y in (-0.8, -0.5, -0.2):
        m.patch(0, y, 2.7, 0.17, "soil")
        for x in np.linspace(-1.25, 1.25, 14):
            m.cylinder(x, y, 0, 0.011, 0.12, "brown", sides=6)
            m.foliage(x, y, 0.14, 0.082, "leaf", 5)
            for dx, dz in ((-0.016, 0), (0.016, 0), (0, -0.028)):
                m.ball(x + dx + 0.03, y - 0.075, 0.13 + dz, 0.022, "purple")
    with m.at(0.72, 0.82, 0.25, pitch=90):
        m.barrel(0, 0, size=5.2)
    m.box(0.72, 0.56, 0, 0.36, 0.36, 0.08, "brown")
    with m.facing(0.72, 0.54, 0.56):
        for row in range(4):
            for i in range(row + 1):
                m.ball((i - row / 2) * 0.085, 0, row * 0.072, 0.052, glossy("purple"))
        m.plate([(x + 0.04, z + 0.3) for x, z in star(0.1, 5, 0.65)], 0.03, 0.02, "leaf")
    for y in (0.8, 0.55, 0.3):
        m.cypress(1.3, y, 1.5)
    m.barrel(0.38, 0.2)
    m.crate(0.98, 0.15, filling="purple")
    m.person(0, 0.1)


def snowy_roof(m, block, along="x"):
    block.gable(glowing("snow", 0.1), along=along, trim="red")


def christmas_tree(m, x, y, size):
    m.pine(x, y, size)
    with m.at(x, y, scale=size):
        for tier in range(4):
            for i, (px, py) in enumerate(circle(0.112 - tier * 0.024, 10 - tier)):
                m.ball(px, py, 0.105 + tier * 0.085, 0.012, glowing(FESTIVE[(i + tier) % 4], 0.4))
        with m.facing(0, 0, 0.52):
            m.plate(star(0.05), 0.008, 0.016, glowing("gold"), 0.004)


def present(m, x, y, colour, z=0.0):
    m.box(x, y, z, 0.09, 0.09, 0.08, colour)
    m.box(x, y, z, 0.02, 0.096, 0.085, "gold")
    m.box(x, y, z, 0.096, 0.02, 0.085, "gold")


def snowman(m, x, y):
    with m.facing(x, y, 0):
        m.ball(0, 0, 0.07, 0.085, "snow")
        m.ball(0, 0, 0.19, 0.058, "snow")
        m.torus(0, 0, 0.15, 0.048, 0.014, "red")
        m.lathe(0, 0, 0.235, [(0.06, 0), (0.06, 0.008), (0.036, 0.009), (0.036, 0.06)], "black")
        m.tube([(0, -0.05, 0.19), (0.02, -0.11, 0.19)], [0.013, 0.002], "orange")


def candy_cane(m, x, y, h=0.4):
    path = [(0, z) for z in np.arange(0, h, 0.04)] + arc(0.06, 180, -20, 6, 0.06, h)
    with m.facing(x, y, 0):
        for i, (a, b) in enumerate(zip(path, path[1:])):
            m.tube([(a[0], 0, a[1]), (b[0], 0, b[1])], 0.02, "red" if i % 2 else "white")


@farm("christmas_market", 2, 2)
def christmas_market(m):
    m.lot("snow")
    m.cylinder(0.05, -0.05, 0, 0.62, 0.006, "stone", sides=28)
    christmas_tree(m, -0.12, 0.12, 2.7)
    for x, y, turn, colour in ((-0.68, -0.55, 0, "red"), (0.62, 0.66, 0, "green"), (0.7, -0.05, 0, "red"),
                               (-0.68, 0.62, 0, "green")):
        with m.at(x, y, 0, turn):
            stall = m.walls(0, 0, 0.42, 0.32, 0.3, "wood", plinth=None).siding()
            snowy_roof(m, stall, "y")
            for length in stall.faces():
                m.glazing(0, 0.11, length - 0.1, 0.13, frame="brown", glass="light")
                m.box(0, -0.03, 0, length - 0.05, 0.06, 0.1, colour)
                m.garland((-length / 2, -0.06, 0.29), (length / 2, -0.06, 0.29), FESTIVE, 0.02, True)
            m.garland((0, 0, 0.52), (-0.12 - x, 0.12 - y, 0.95), FESTIVE, 0.08, True)
    for x, y, colour in ((0.1, -0.22, "red"), (0.24, -0.08, "blue"), (-0.08, -0.28, "green")):
        present(m, x, y, colour)
    snowman(m, 0.72, -0.72)
    candy_cane(m, -0.2, -0.85, 0.28)
    m.crowd((0.2, -0.55), (0.35, -0.48), (-0.55, -0.85), (0.1, -0.75))


@farm("reindeer_ride_center", 2, 2)
def reindeer_ride_center(m):
    m.lot("snow")
    lodge = m.walls(-0.35, 0.52, 0.8, 0.66, 0.4, "wood-", floors=1).siding().corners("tan")
    lodge.windows(columns=3, door="red", glass="light", shutters="green", w=0.09, h=0.13)
    snowy_roof(m, lodge, "y")
    with lodge.face():
        m.tube([(x, -0.02, z) for x, z in arc(0.07, 0, 360, 14, 0, 0.54)], 0.024, "green")
        m.ball(0, -0.045, 0.48, 0.025, "red")
    m.chimney(-0.12, 0.65, 0.55, 0.3)
    christmas_tree(m, 0.62, 0.62, 1.9)
    m.pine(0.28, 0.8, 1.1)
    m.patch(0, -0.45, 1.7, 0.5, "sky++", 0.24)
    with m.at(-0.5, -0.45, 0, scale=1.3):
        for y in (-0.08, 0.1):
            m.plate([(-0.16, 0.04), (0.14, 0.04), (0.2, 0.17), (0.12, 0.15), (0.06, 0.1), (-0.06, 0.11), (-0.12, 0.22),
                     (-0.2, 0.24)], y, 0.02, glossy("red"))
            m.tube([(-0.2, y - 0.01, 0.012), (0.16, y - 0.01, 0.012), (0.23, y - 0.01, 0.05), (0.23, y - 0.01, 0.1)],
                   0.011, "gold")
        m.box(-0.02, 0, 0.04, 0.3, 0.16, 0.05, "maroon")
        m.person(0, 0, "red", 0.04, 1.3)
        m.cone(0, 0, 0.215, 0.028, 0.06, "red")
        present(m, -0.12, 0, "green", 0.12)
    for x, nose in ((0.05, "black"), (0.48, glowing("red"))):
        m.animal(x, -0.45, 0, "wood", 1.7, antlers=True, nose=nose)
    m.beam((-0.3, -0.52, 0.2), (0.55, -0.52, 0.16), 0.012, "red")
    m.animal(0.55, 0.05, -50, "brown+", 1.3, antlers=True, nose="black")
    m.fence(rectangle(1.8, 0.95, y=-0.42)[1:] + [(0.9, 0.2)], "red")
    candy_cane(m, -0.85, 0.1)
    snowman(m, 0.18, 0.2)
