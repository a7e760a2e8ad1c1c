"""The little shops of the high street, each under a giant model of what it sells."""

import math
from functools import partial

import numpy as np

from kit import arc, arch, building, circle, glossy, glowing, rectangle, star

shop = partial(building, atlas="shops")


def shopfront(m, block, awning, door, second="white"):
    """A display window and a door under an awning, and another window round the corner."""
    with block.face():
        m.glazing(-0.09, 0.07, block.w - 0.3, 0.16)
        m.door(block.w / 2 - 0.12, door)
        m.awning(0, 0.33, block.w - 0.03, awning, second)
    with block.face("right"):
        m.glazing(0, 0.07, block.d - 0.18, 0.16)
        m.awning(0, 0.33, block.d - 0.1, awning, second, 0.1)


def blossom(m, x, z, radius, colour):
    for px, pz in circle(radius, 7, x, z):
        m.plate(circle(radius * 0.52, 12, px, pz), 0, 0.02, colour, 0.006)
    m.ball(x, -0.015, z, radius * 0.6, "yellow")


@shop("bakery", 1, 1)
def bakery(m):
    m.lot("paving")
    house = m.walls(-0.04, 0.1, 0.7, 0.56, 0.42, "cream", floors=1).corners("brown")
    shopfront(m, house, "orange", "brown")
    house.gable("teal-", 0.24, along="y")
    m.chimney(-0.26, 0.28, 0.45, 0.26)
    m.steam(-0.26, 0.28, 0.76, 0.5)
    with m.facing(0.02, -0.14, 0.7, 1.15, 22):
        knot = [(0.11, -0.11), (0.03, -0.03), (-0.03, 0.05), (-0.07, 0.11), *arc(0.085, 95, 200, 4, -0.12, 0.045),
                (-0.15, -0.08), (-0.08, -0.115), (0, -0.125)]
        for side in (-1, 1):
            m.tube([(side * px, side * 0.012 * (1 - i / len(knot)), pz) for i, (px, pz) in enumerate(knot)], 0.031,
                   glossy("#e8922d"))
            for px, pz in knot[2::2]:
                m.ball(side * px, -0.03, pz + 0.008, 0.008, "white")
    for x in (-0.32, -0.18):
        m.crate(x, -0.36, filling="straw")
    m.barrel(0.4, 0.3, colour="cream")
    m.person(0.3, -0.36)


@shop("flower_kiosk", 1, 1)
def flower_kiosk(m):
    m.lot("paving")
    m.banded(-0.04, 0.06, 0, [(0.26, 0), (0.26, 0.14), (0.26, 0.32), (0.26, 0.36)], ("teal", "glass"), 8)
    for x, y in circle(0.26, 8, -0.04, 0.06):
        m.cylinder(x, y, 0, 0.016, 0.36, "white", sides=8)
    m.gored(-0.04, 0.06, 0.32, [(0.35, 0), (0.35, 0.035), (0.2, 0.11), (0.03, 0.24)], ("mint", "green"), 16)
    with m.facing(-0.04, 0.06, 0.54):
        for x, z, radius, colour in ((0, 0.3, 0.085, "pink-"), (-0.17, 0.16, 0.055, "white"),
                                     (0.17, 0.14, 0.055, "coral")):
            m.tube([(0, 0.02, 0), (x * 0.7, 0.02, z * 0.5), (x, 0.02, z)], 0.014, "green")
            blossom(m, x, z, radius, colour)
    for x, y, colour in ((-0.33, -0.3, "red"), (-0.17, -0.34, "yellow"), (0, -0.34, "purple"), (0.35, -0.08, "pink"),
                         (0.36, 0.1, "orange"), (0.35, 0.28, "white")):
        m.cylinder(x, y, 0, 0.04, 0.07, "terracotta", 0.055)
        m.flowers(x, y, 0.12, 0.12, (colour,), 0.07)
    m.person(0.25, -0.3)


@shop("ice_cream_parlour", 1, 1)
def ice_cream_parlour(m):
    m.lot("paving")
    house = m.walls(-0.08, 0.12, 0.64, 0.54, 0.38, "mint", plinth="pink")
    shopfront(m, house, "pink", "pink-")
    m.box(-0.08, 0.12, 0.37, 0.7, 0.6, 0.06, "white", 0.025, 0.08)
    for i in range(26):
        with m.at(m.random.uniform(-0.36, 0.2), m.random.uniform(-0.12, 0.36), 0.43, i * 50):
            m.box(0, 0, 0, 0.04, 0.013, 0.008, ("red", "yellow", "blue", "green")[i % 4])
    with m.at(-0.08, 0.12, 0.4, 45, roll=10):
        m.banded(0, 0, 0, [(0.02 + i * 0.018, i * 0.045) for i in range(7)], ("straw", "tan"))
        for z, radius, colour in ((0.33, 0.135, "pink"), (0.49, 0.11, "lemon")):
            m.ball(0, 0, z, radius, colour)
            for x, y in circle(radius * 0.9, 11):
                m.ball(x, y, z - radius * 0.42, 0.034, colour)
        m.ball(0, 0, 0.62, 0.038, glossy("red"))
    m.parasol(0.34, -0.33, "teal", 0.95)
    m.person(-0.2, -0.37)


@shop("cafe", 2, 1)
def cafe(m):
    m.lot("paving")
    house = m.walls(-0.4, 0.1, 0.95, 0.6, 0.42, "brick", floors=1).bricks()
    shopfront(m, house, "pine", "pine", "cream")
    top = house.flat("cream", "tan")
    with m.facing(-0.4, 0.1, top, turn=45):
        m.lathe(0, 0, 0, [(0.12, 0), (0.26, 0.06), (0.25, 0.066), (0.1, 0.04)], glossy("white"))
        m.banded(0, 0, 0.04, [(0.08, 0), (0.15, 0.06), (0.18, 0.15), (0.188, 0.2), (0.19, 0.26)],
                 (glossy("white"), glossy("white"), "teal"))
        m.cylinder(0, 0, 0.3, 0.165, 0.003, "brown-")
        m.torus(0, 0, 0.3, 0.06, 0.012, "cream")
        m.tube([(x, 0, z) for x, z in arc(0.075, -120, 120, 10, 0.215, 0.19)], 0.022, "white")
        for x in (-0.07, 0.06):
            m.tube([(x + 0.025 * math.sin(t * 8), 0, 0.36 + t * 0.24) for t in np.linspace(0, 1, 10)],
                   np.linspace(0.02, 0.006, 10), glowing("white", 0.3))
    m.box(0.56, 0, 0, 0.7, 0.82, 0.02, "wood+")
    for x, y, colour in ((0.38, -0.22, "red"), (0.74, -0.18, "pine"), (0.62, 0.22, "red")):
        m.parasol(x, y, colour, 1.25, 0.02)
    m.flowers(0.56, -0.42, 0.66, 0.07)
    m.cypress(-0.88, -0.35, 0.7)
    m.crowd((0.1, -0.36), (-0.5, -0.39))


@shop("grocery", 2, 1)
def grocery(m):
    m.lot("paving")
    house = m.walls(-0.12, 0.15, 1.4, 0.52, 0.44, "lemon", floors=1, trim="white").siding()
    shopfront(m, house, "green", "green")
    house.hip("green", 0.18)
    m.ball(-0.42, 0.1, 0.72, 0.17, glossy("red"), 0.92)
    m.tube([(-0.42, 0.1, 0.85), (-0.41, 0.11, 0.95)], 0.014, "brown")
    with m.at(-0.36, 0.16, 0.93, 45, (1, 0.4, 0.45), roll=-25):
        m.ball(0, 0, 0, 0.08, "lime")
    with m.at(-0.12, 0.02, 0.62, 20, roll=62):
        m.banded(0, 0, 0, [(0.004, 0), (0.04, 0.1), (0.06, 0.22), (0.075, 0.34), (0.078, 0.44), (0.04, 0.48)],
                 ("orange", "orange+"))
        for x, y in circle(0.07, 4):
            m.tube([(0, 0, 0.46), (x * 0.7, y * 0.7, 0.58), (x, y, 0.68)], [0.012, 0.032, 0.008], "leaf")
    for i, colour in enumerate(("red", "lime", "orange", "purple", "yellow", "green")):
        m.crate(-0.74 + i * 0.17, -0.33, 0.02, 0.14, colour)
    m.crate(0.82, 0.3)
    m.crate(0.82, 0.3, 0.09, filling="red")
    m.crate(0.82, 0.16, filling="lime")
    m.crowd((0.4, -0.36), (0.75, -0.25))


@shop("pizzeria", 1, 1)
def pizzeria(m):
    m.lot("paving")
    house = m.walls(-0.11, 0.1, 0.6, 0.56, 0.42, "white", floors=1, plinth="brick")
    shopfront(m, house, "red", "green")
    house.hip("terracotta", 0.14)
    oven = m.walls(0.32, 0.3, 0.22, 0.24, 0.2, "brick").flat("stone")
    m.chimney(0.32, 0.33, oven, 0.25, w=0.07)
    m.plate(arch(0.12, 0.11, 0.33, 0.06), 0.18, 0.006, glowing("orange"))
    with m.at(-0.11, 0.1, 0.76, 35, pitch=-18):
        m.plate([(0, 0)] + arc(0.24, 70, 380, 20), 0.02, 0.03, "yellow")
        m.tube([(x, 0, z) for x, z in arc(0.24, 70, 380, 20)], 0.028, "tan")
        m.tube([(x, -0.004, z) for x, z in arc(0.205, 70, 380, 20)], 0.014, "red")
        for x, z in arc(0.14, 100, 350, 5) + [(-0.025, -0.03)]:
            m.plate(circle(0.036, 12, x, z), 0, 0.02, "red")
        for x, z in arc(0.1, 125, 325, 4):
            m.ball(x, -0.012, z, 0.015, "green")
    m.parasol(0.34, -0.33, "green", 0.9)
    m.cypress(-0.39, -0.37, 0.6)


@shop("shoe_store", 1, 1)
def shoe_store(m):
    m.lot("paving")
    house = m.walls(-0.03, 0.08, 0.72, 0.58, 0.42, "lilac", floors=1, trim="white")
    shopfront(m, house, "purple", "purple")
    top = house.flat("white", "purple+")
    with m.at(-0.03, 0.08, top + 0.03, 25, 1.1):
        m.box(0, 0, 0, 0.56, 0.22, 0.045, "white", radius=0.1)
        heights = ((-0.27, 0.04, 0.28), (-0.23, 0.09, 0.3), (-0.08, 0.1, 0.3), (0, 0.1, 0.21), (0.12, 0.1, 0.13),
                   (0.2, 0.09, 0.11))
        m.loft([[(x, py * w, 0.04 + pz ** 0.5 * h) for py, pz in arc(1, 1, 179, 10)] for x, w, h in heights], "red",
               True)
        m.ball(0.185, 0, 0.07, 0.092, "white", 0.9)
        m.cylinder(-0.16, 0, 0.3, 0.092, 0.05, "white")
        m.cylinder(-0.16, 0, 0.35, 0.07, 0.003, "maroon")
        for x, z in ((-0.04, 0.3), (0.005, 0.255), (0.05, 0.22), (0.095, 0.19)):
            m.tube([(x, -0.075, z - 0.03), (x, 0, z), (x, 0.075, z - 0.03)], 0.011, "white")
        with m.at(-0.15, -0.1, 0.17):
            m.plate(star(0.065), 0.01, 0.016, "white")
    m.bench(-0.22, -0.39)
    m.person(0.3, -0.38)


@shop("burger_diner", 2, 1)
def burger_diner(m):
    m.lot("asphalt")
    for z, h, grow, colour in ((0, 0.1, 0, "red"), (0.1, 0.03, 0.02, "steel"), (0.13, 0.16, -0.01, "glass"),
                               (0.29, 0.05, 0.07, "red"), (0.34, 0.06, 0.03, "white")):
        m.box(-0.25, 0.08, z, 1.25 + grow, 0.6 + grow, h, colour, 0.02, 0.22)
    for x, y in rectangle(1.25, 0.6, 0.22, -0.25, 0.08, 3) + [(-0.5, -0.22), (0, -0.22)]:
        m.cylinder(x, y, 0.12, 0.012, 0.18, "white", sides=6)
    with m.at(-0.25, -0.23):
        m.door(0, "teal", 0.17, 0.24, double=True)
    with m.at(-0.42, 0.08, 0.4):
        m.lathe(0, 0, 0, [(0.19, 0), (0.24, 0.03), (0.24, 0.07)], "straw-")
        m.lathe(0, 0, 0.07, [(0.23, 0), (0.255, 0.03), (0.23, 0.065)], "brown-")
        m.taper(0, 0, 0.11, 0.44, 0.44, 0.035, 0.36, 0.36, "yellow")
        m.cylinder(0, 0, 0.145, 0.23, 0.03, "red")
        for x, y in circle(0.22, 14):
            m.ball(x, y, 0.185, 0.05, "lime", 0.4)
        m.lathe(0, 0, 0.2, [(r, h * 0.7) for r, h in arc(0.24, 0, 89, 8)], glossy("#f0a23c"))
        for i in range(20):
            r = 0.045 * i ** 0.5
            m.ball(r * math.cos(i * 2.4), r * math.sin(i * 2.4), 0.2 + 0.7 * (0.058 - r * r) ** 0.5, 0.011, "white")
    m.banded(0.08, 0.1, 0.4, [(0.075, 0), (0.085, 0.09), (0.095, 0.18), (0.105, 0.27)], ("red", "white"))
    m.cylinder(0.08, 0.1, 0.67, 0.113, 0.02, "white")
    m.tube([(0.08, 0.1, 0.68), (0.08, 0.1, 0.8), (0.13, 0.15, 0.85)], 0.012, "teal")
    m.car_park(0.68, 0.05, 2, ("pink", "mint"))
    m.crowd((-0.05, -0.36), (0.45, -0.3))


@shop("toy_store", 1, 1)
def toy_store(m):
    m.lot("paving")
    house = m.walls(-0.04, 0.08, 0.7, 0.58, 0.4, "blue+", plinth="red").corners("yellow", 0.07)
    shopfront(m, house, "red", "yellow", "yellow")
    top = house.flat("yellow", "lime")
    with m.facing(-0.08, 0.12, top):
        m.ball(0, 0, 0.14, 0.14, "wood", 1.1)
        m.ball(0, -0.06, 0.13, 0.095, "cream", 1.1)
        m.ball(0, -0.01, 0.37, 0.12, "wood")
        m.ball(0, -0.105, 0.345, 0.05, "cream")
        m.ball(0, -0.15, 0.365, 0.017, "black")
        for side in (-1, 1):
            m.ball(side * 0.1, 0, 0.47, 0.048, "wood")
            m.ball(side * 0.1, -0.028, 0.47, 0.028, "cream")
            m.ball(side * 0.048, -0.108, 0.415, 0.014, "black")
            m.tube([(side * 0.09, 0, 0.23), (side * 0.19, -0.05, 0.17)], 0.042, "wood")
            m.ball(side * 0.19, -0.05, 0.17, 0.046, "wood")
            m.tube([(side * 0.06, -0.04, 0.05), (side * 0.14, -0.19, 0.05)], 0.05, "wood")
            m.ball(side * 0.145, -0.2, 0.065, 0.052, "cream")
            m.plate([(0, 0.26), (side * 0.07, 0.22), (side * 0.07, 0.29)], -0.1, 0.025, "red")
    for x, z, colour in ((-0.36, 0, "red"), (-0.25, 0, "green"), (-0.31, 0.09, "yellow")):
        m.box(x, -0.39, z, 0.09, 0.09, 0.09, colour)
    m.person(0.36, -0.37, size=0.8)
    m.balloons(0.4, -0.36, 0.05)


@shop("karaoke_bar", 1, 1)
def karaoke_bar(m):
    m.lot("slate")
    house = m.walls(-0.03, 0.07, 0.68, 0.6, 0.55, "purple", plinth="charcoal")
    house.band(0.3, glowing("pink-"), 0.018).band(0.5, glowing("pool"), 0.018)
    top = house.flat("purple-", "navy")
    for length in house.faces():
        for i in range(9):
            m.box((i - 4) * length / 10.5, -0.004, 0.34, 0.04, 0.01, 0.04 + 0.1 * abs(math.sin(i * 1.1)),
                  glowing(("yellow", "lime", "pink")[i % 3]))
        for x in (-0.21, 0.21):
            m.box(x, -0.02, 0, 0.15, 0.07, 0.26, "charcoal")
            for z, r in ((0.08, 0.055), (0.2, 0.034)):
                m.plate(circle(r, 14, x, z), -0.055, 0.006, "steel")
                m.ball(x, -0.055, z, r * 0.5, "black")
    with house.face():
        m.door(0, "pink-", 0.14, 0.24, arched=True, frame="gold")
    m.patch(-0.03, -0.36, 0.16, 0.2, "red", 0.01)
    with m.at(-0.12, -0.02, top, 45, roll=16):
        m.banded(0, 0, 0, [(0.035, 0), (0.055, 0.24), (0.075, 0.3)], ("black", glowing("pink-")))
        m.ball(0, 0, 0.39, 0.115, "steel")
        m.torus(0, 0, 0.39, 0.113, 0.013, "gold")
    with m.facing(0.16, 0.26, top + 0.1):
        for x, z in ((-0.03, 0), (0.09, 0.03)):
            m.ball(x - 0.028, 0, z, 0.04, glowing("yellow"), 0.8)
            m.box(x, 0, z, 0.018, 0.018, 0.19, glowing("yellow"))
        m.beam((-0.035, 0, 0.175), (0.095, 0, 0.205), 0.04, glowing("yellow"))


@shop("gas_station", 2, 2)
def gas_station(m):
    m.lot("asphalt")
    house = m.walls(-0.25, 0.62, 1.25, 0.52, 0.42, "white", floors=1, plinth="red").band(0.33, "red", 0.05)
    house.flat("yellow", clutter=3)
    with house.face():
        m.glazing(-0.2, 0.06, 0.7, 0.22)
        m.door(0.35, "red")
    with house.face("right"):
        m.garage_door(0, 0.32, 0.26, "yellow")
    m.box(-0.25, -0.42, 0, 1.05, 0.18, 0.03, "concrete", radius=0.08)
    for x in (-0.5, 0):
        m.box(x, -0.42, 0.03, 0.13, 0.09, 0.22, "red", 0.025)
        m.box(x, -0.42, 0.15, 0.09, 0.1, 0.06, "white")
        m.tube([(x + 0.06, -0.44, 0.2), (x + 0.11, -0.45, 0.08), (x + 0.07, -0.46, 0.12)], 0.008, "black")
    for x in (-0.7, 0.2):
        m.cylinder(x, -0.38, 0, 0.022, 0.55, "white")
    for z, h, grow, colour in ((0.53, 0.05, 0.03, "red"), (0.58, 0.02, 0.03, "yellow"), (0.6, 0.02, -0.05, "white")):
        m.box(-0.25, -0.28, z, 1.2 + grow, 0.55 + grow, h, colour, radius=0.12)
    with m.at(-0.25, -0.28, 0.62):
        for y in (-0.16, 0.16):
            m.box(0, y, 0, 1.0, 0.035, 0.004, "red")
        m.car(0, 0, 0, "teal", 1.9)
    m.car(-0.2, -0.68, 0, "blue", 1.15)
    m.car(0.55, -0.25, 90, "yellow", 1.15)
    m.patch(0.72, 0.55, 0.42, 0.75, "grass", 0.1)
    m.cylinder(0.72, 0.4, 0, 0.025, 0.8, "white")
    with m.facing(0.72, 0.38, 0.92):
        m.sign(0, 0, 0.38, colour="yellow", frame="red")
        m.plate([(0, 0.15)] + arc(0.09, 150, 390, 12, 0, -0.04), -0.03, 0.025, glossy("red"), 0.012)
    m.bush(0.75, 0.75, 1.5)
    m.flowers(0.5, -0.85, 0.7, 0.12)
    for i, colour in enumerate(("blue", "red", "blue")):
        m.barrel(0.85, -0.6 + i * 0.11, colour=colour)
    m.person(0.08, -0.58)
