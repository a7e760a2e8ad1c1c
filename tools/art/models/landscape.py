"""What the island has before anybody builds: rocks, plants, buy signs, the fixed bridge, and life at sea."""

import math
from functools import partial

import numpy as np

from kit import arc, building, circle, glowing, mix, picture, shade, star

from .vehicles import SIDES, hull, sailing_boat

ROCK = "#b4b3b8"


def boulder(m, x, y, radius, height, colour=ROCK, moss=False):
    """A faceted stone: rings of jittered points, closed with triangles so that every facet is flat."""
    sides, spin = 7, m.random.uniform(0, 6.3)
    points = [(x + radius * spread * m.random.uniform(0.85, 1.12) * math.cos(angle),
               y + radius * spread * m.random.uniform(0.85, 1.12) * math.sin(angle),
               height * level * m.random.uniform(0.9, 1.1))
              for ring, (spread, level) in enumerate(((0.92, 0), (1, 0.36), (0.76, 0.78), (0.36, 1)))
              for angle in spin + (np.arange(sides) + ring / 2) * 2 * math.pi / sides]
    for ring in range(3):
        for i in range(sides):
            a, b = ring * sides + i, ring * sides + (i + 1) % sides
            for face in ((a, b, a + sides), (b, b + sides, a + sides)):
                paint = "#8fbf52" if moss and ring == 2 and m.random.random() < 0.6 else colour
                m.polygon([points[k] for k in face], shade(paint, m.random.uniform(-0.06, 0.05) + ring * 0.03))
    for i in range(sides):
        m.polygon([points[3 * sides + i], points[3 * sides + (i + 1) % sides], (x, y, height * 1.06)],
                  "#9bcb58" if moss else shade(colour, 0.12))


def blades(m, x, y, count, height, colour, spread=0.03):
    for _ in range(count):
        dx, dy = (m.random.uniform(-spread, spread) for _ in range(2))
        h = height * m.random.uniform(0.6, 1)
        m.tube([(x + dx, y + dy, 0), (x + dx * 1.3, y + dy * 1.3, h * 0.6), (x + dx * 2, y + dy * 2, h)],
               [0.009, 0.007, 0.001], mix(colour, "lemon", m.random.uniform(0, 0.25)), 4)


def rocks(m, stones):
    with m.at(scale=1.2):
        for stone in stones:
            boulder(m, *stone)
    for x, y in circle(0.4, 5):
        boulder(m, x, y, m.random.uniform(0.03, 0.055), 0.045)
        blades(m, x * 0.8 + 0.06, y * 0.8 - 0.06, 5, 0.09, "leaf")


ROCKS = [
    [(-0.03, 0.03, 0.28, 0.4), (0.2, -0.17, 0.14, 0.17)],
    [(-0.12, 0.08, 0.2, 0.3, ROCK, True), (0.17, 0.08, 0.17, 0.22), (0.02, -0.19, 0.15, 0.16, ROCK, True)],
    [(0, 0.06, 0.18, 0.58, "#c9b8a0"), (-0.16, -0.12, 0.15, 0.3, "#c9b8a0"), (0.19, -0.06, 0.13, 0.2, "#c9b8a0")],
    [(0, 0.02, 0.32, 0.25, "#a3a9b8", True), (-0.05, 0.08, 0.17, 0.4, "#a3a9b8"), (-0.1, -0.28, 0.1, 0.11)],
]
for number, stones in enumerate(ROCKS, 1):
    building(f"rock_{number}", 1, 1, "landscape", shadow=True)(partial(rocks, stones=stones))


def mound(m):
    """Coastal blocks have their sign in the shallows, so it brings its own ground."""
    m.lathe(0, 0, 0, [(0.36, 0), (0.31, 0.035), (0.18, 0.06), (0.01, 0.065)], "sand")
    for x, y in ((0.24, -0.16), (-0.1, -0.29), (0.29, 0.08)):
        boulder(m, x, y, 0.055, 0.075)


@building("buy_sign", 1, 1, "landscape", shadow=True)
def buy_sign(m):
    mound(m)
    with m.at(turn=22):
        for side in SIDES:
            m.box(side * 0.24, 0.03, 0, 0.06, 0.05, 0.98, "brown")
        m.box(0, -0.01, 0.36, 0.84, 0.04, 0.56, "wood")
        m.box(0, -0.022, 0.4, 0.76, 0.04, 0.48, glowing("white", 0.15))
        m.box(0, -0.01, 0.9, 0.92, 0.11, 0.045, "red")
        for drop, depth, colour in ((0.05, 0.015, "soil"), (0, 0.025, glowing("leaf", 0.15))):
            m.plate([(x - 0.07, z - drop) for x, z in ((-0.27, 0.62), (0, 0.48), (0.27, 0.62), (0, 0.76))], -0.04, depth, colour)
        m.plate(circle(0.16, 24, 0.19, 0.7), -0.06, 0.02, "orange")
        m.plate(circle(0.13, 24, 0.19, 0.7), -0.075, 0.015, glowing("yellow", 0.25))
        m.plate([(x + 0.19, z + 0.7) for x, z in star(0.1)], -0.085, 0.012, "orange")


@picture("landscape/chest", "landscape", footprint=(1, 1), shadow=True)
def chest(m):
    mound(m)
    with m.at(z=0.05, turn=15, scale=1.15):
        m.box(0, 0, 0, 0.44, 0.28, 0.2, "wood-")
        m.box(0, 0, 0.175, 0.46, 0.3, 0.03, "gold")
        m.box(0, -0.15, 0.1, 0.07, 0.02, 0.09, "gold")
        for _ in range(40):
            x, y = m.random.uniform(-0.17, 0.17), m.random.uniform(-0.1, 0.09)
            with m.at(x, y, 0.27 - abs(x) * 0.35 - abs(y) * 0.3, pitch=m.random.uniform(-10, 40), roll=m.random.uniform(-25, 25)):
                m.cylinder(0, 0, 0, 0.04, 0.014, glowing("yellow", 0.25), sides=12)
        for x in (-0.16, 0.16):
            m.box(x, 0, 0, 0.045, 0.295, 0.18, "gold")
        with m.at(0, 0.14, 0.2, pitch=-100):
            for x, length, radius, colour in ((0, 0.44, 0.14, "wood-"), (-0.16, 0.045, 0.15, "gold"), (0.16, 0.045, 0.15, "gold")):
                m.loft([[(x + end * length / 2, y - 0.14, z * 0.75 - (radius - 0.14)) for y, z in arc(radius, 0, 180)]
                        for end in SIDES], colour)


def plant(name, draw, shadow=True):
    picture(f"plant/{name}", "plants", shadow=shadow)(draw)


def flowers(m, colour):
    for _ in range(6):
        x, y = (m.random.uniform(-0.15, 0.15) for _ in range(2))
        blades(m, x, y, 2, 0.04, "leaf", 0.012)
        m.ball(x, y, 0.04, 0.021, glowing(colour, 0.2), 0.7)


def shrubs(m, colour, berries=None):
    for x, y, size in ((0, 0, 2.0), (0.13, -0.06, 1.4), (-0.1, -0.1, 1.2)):
        m.bush(x, y, size, colour)
    for x, y in circle(0.085, 7) if berries else ():
        m.ball(x, y, m.random.uniform(0.13, 0.16), 0.016, berries)


def reeds(m):
    blades(m, 0, 0, 9, 0.17, "hedge")
    for x, y in circle(0.03, 3):
        m.cylinder(x, y, 0.13, 0.009, 0.05, "brown", sides=6)


def pebbles(m):
    for x, y, radius in ((0, 0, 0.05), (0.08, -0.05, 0.03), (-0.04, -0.09, 0.022)):
        boulder(m, x, y, radius, radius, "stone")


for number, (size, colour) in enumerate(((1.65, "#47a53a"), (1.4, "#69b23a"), (1.5, "#389447")), 1):
    plant(f"tree_{number}", lambda m, size=size, colour=colour: m.tree(0, 0, size, colour))
for number, size in enumerate((1.55, 1.2), 1):
    plant(f"pine_{number}", lambda m, size=size: m.pine(0, 0, size))
    plant(f"palm_{number}", lambda m, size=size: m.palm(0, 0, size * 1.1))
    plant(f"weeds_{number}", lambda m, size=size: blades(m, 0, 0, 14, 0.09 * size, "#8fc04e", 0.05), shadow=False)
    plant(f"tuft_{number}", lambda m, size=size: blades(m, 0, 0, 5, 0.045 * size, "#62b838"), shadow=False)
for number, (leaves, berries, petals) in enumerate((("hedge", None, "white"), ("#5fa83c", "rose", "lemon"), ("#4c9c45", None, "pink")), 1):
    plant(f"bush_{number}", partial(shrubs, colour=leaves, berries=berries))
    plant(f"flowers_{number}", partial(flowers, colour=petals), shadow=False)
plant("reeds", reeds)
plant("pebbles", pebbles)
plant("starfish", lambda m: m.extrude(star(0.06), 0, 0.012, "coral"))


@picture("sea/sailing_boat", "landscape", turn=45, zoom=2.4)
def yacht(m):
    sailing_boat(m, "yellow")


@picture("sea/steamer", "landscape", turn=225, zoom=2.2)
def steamer(m):
    hull(m, 1.0, 0.28, 0.1, "navy")
    for length, z in ((0.58, 0.1), (0.4, 0.17)):
        m.box(-0.06, 0, z, length, 0.19, 0.07, "white", radius=0.04)
        for x in np.arange(0.06 - length / 2, length / 2 - 0.04, 0.06):
            m.box(x - 0.06, 0, z + 0.025, 0.035, 0.194, 0.026, "glass", 0)
    for x in (-0.14, 0):
        m.cylinder(x, 0, 0.24, 0.036, 0.08, "red")
        m.cylinder(x, 0, 0.32, 0.037, 0.022, "black")


@picture("sea/buoy", "landscape")
def buoy(m):
    m.cylinder(0, 0, 0, 0.15, 0.002, glowing("#c8f0ff", 0.2))
    m.lathe(0, 0, 0, [(0.1, 0), (0.11, 0.04), (0.06, 0.07), (0.05, 0.14)], "red")
    m.cylinder(0, 0, 0.14, 0.05, 0.07, "white", 0.04)
    m.cylinder(0, 0, 0.21, 0.04, 0.06, "red", 0.03)
    m.ball(0, 0, 0.29, 0.028, "light")


def gull(m, lift):
    white = glowing("white", 0.25)
    m.tube([(-0.13, 0, 0), (-0.03, 0, 0), (0.05, 0, 0.005), (0.1, 0, 0.015)], [0.008, 0.032, 0.028, 0.016], white)
    m.tube([(0.1, 0, 0.015), (0.145, 0, 0.01)], [0.012, 0.002], "orange")
    for side in SIDES:
        elbow, wrist, tip = ((side * y, lift * z + bend) for y, z, bend in ((0.12, 0.07, 0.03), (0.22, 0.12, 0.015), (0.29, 0.15, 0)))
        m.polygon([(0.05, 0, 0.01), (0.07, *elbow), (-0.02, *elbow), (-0.04, 0, 0.01)], white)
        m.polygon([(0.07, *elbow), (0.03, *wrist), (-0.03, *wrist), (-0.02, *elbow)], white)
        m.polygon([(0.03, *wrist), (-0.04, *tip), (-0.03, *wrist)], "charcoal")


for number, lift in enumerate((1.0, 0.2, -0.6), 1):
    picture(f"sky/gull_{number}", "landscape", zoom=1.4)(partial(gull, lift=lift))


def cloud(m, puffs):
    with m.at(turn=45):
        for x in np.linspace(-1, 1, puffs):
            radius = (0.5 - 0.27 * abs(x)) * m.random.uniform(0.85, 1.15)
            m.ball(x, m.random.uniform(0, 0.2), radius * 0.5, radius, glowing("#e6efff", 0.12), 0.85)
            m.ball(x * 0.75, m.random.uniform(-0.4, -0.25), 0.05, radius * 0.7, glowing("#e6efff", 0.12), 0.75)


for number, puffs in enumerate((5, 6), 1):
    picture(f"sky/cloud_{number}", "landscape", zoom=1.3)(partial(cloud, puffs=puffs))
