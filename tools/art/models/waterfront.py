"""Businesses on the beach, the shore and the water. They stand on no lot, so that the sea shows round them."""

from functools import partial

import numpy as np

from kit import arc, building, circle, glossy, rectangle
from kit.props import DECK_HEIGHT

waterfront = partial(building, atlas="businesses", shadow=True)
CARGO = ("red", "blue", "yellow", "green", "orange", "teal", "white")


def fish(m, colour):
    with m.at(scale=(1, 0.4, 0.55)):
        m.ball(0, 0, 0, 0.22, glossy(colour))
        m.ball(0.01, -0.02, -0.05, 0.19, "white")
    m.plate([(-0.17, 0), (-0.35, -0.12), (-0.3, 0), (-0.35, 0.12)], 0.015, 0.03, colour)
    m.plate([(0.08, 0.1), (-0.06, 0.19), (-0.1, 0.09)], 0.01, 0.02, colour)
    m.ball(0.13, -0.055, 0.035, 0.028, "white")
    m.ball(0.135, -0.073, 0.04, 0.015, "black")


def surfboard(m, colour, stripe):
    for width, y, paint in ((1, 0.018, colour), (0.28, 0.022, stripe)):
        m.plate([(x * 0.06 * width, 0.18 + z * 0.22) for x, z in circle(1, 18)], 0, y, glossy(paint))


@waterfront("fishing_pier", 2, 2)
def fishing_pier(m):
    m.deck(-0.05, 0.42, 1.7, 0.95)
    m.deck(-0.62, -0.48, 0.5, 0.85)
    hut = m.walls(-0.35, 0.52, 0.85, 0.55, 0.38, "teal", z=DECK_HEIGHT, trim="white").siding()
    hut.windows(columns=3, door="red")
    with m.at(-0.35, 0.52, hut.gable("coral", 0.22) + 0.15, 25, 1.15, roll=-12):
        fish(m, "blue")
    with hut.face("right"):
        m.lifebuoy(0, 0.44, 0.05)
    for x, y, filling in ((0.3, 0.15, "steel"), (0.45, 0.15, "coral"), (0.6, 0.15, "sky")):
        m.crate(x, y, DECK_HEIGHT, 0.13, filling)
    m.barrel(0.25, 0.4, DECK_HEIGHT)
    for x in np.linspace(0.25, 0.72, 8):
        m.beam((x, 0.78, 0.2), (x, 0.8, 0.5), 0.008, "cream")
    for z in np.linspace(0.2, 0.5, 6):
        m.beam((0.25, 0.79, z), (0.72, 0.79, z), 0.008, "cream")
    for x in (0.24, 0.73):
        m.cylinder(x, 0.8, DECK_HEIGHT, 0.014, 0.44, "brown")
    m.crowd((-0.45, -0.78), (-0.68, -0.3), (0.1, 0.1), z=DECK_HEIGHT)
    m.tube([(-0.44, -0.79, 0.18), (-0.2, -0.86, 0.38), (-0.12, -0.88, 0.36), (-0.12, -0.88, 0)], 0.006, "white", 4)
    with m.at(0.35, -0.42):
        m.hull(1.0, 0.4, 0.15, "red")
        cabin = m.walls(0.08, 0, 0.26, 0.22, 0.2, "white", z=0.15).windows(columns=2, w=0.07, h=0.08, sill=False)
        m.box(0.08, 0, cabin.top, 0.32, 0.27, 0.025, "navy")
        m.flag(-0.1, 0, 0.15, 0.55, "yellow", 0.6)
        m.beam((-0.1, 0, 0.3), (-0.46, 0, 0.56), 0.016, "wood")
        m.foliage(-0.44, 0, 0.36, 0.07, "steel")
        m.beam((-0.44, 0, 0.4), (-0.44, 0, 0.55), 0.008, "black")
        m.crate(-0.28, 0, 0.15, filling="sky")


@waterfront("surfing_club", 2, 1)
def surfing_club(m):
    m.deck(-0.35, 0.03, 1.1, 0.78, "tan+")
    hut = m.walls(-0.45, 0.13, 0.72, 0.48, 0.32, "pool-", z=DECK_HEIGHT).siding().corners("wood")
    for length in hut.faces():
        m.box(0, 0, 0.13, length - 0.18, 0.012, 0.14, "brown-")
        m.box(0, -0.03, 0.11, length - 0.12, 0.07, 0.02, "yellow")
    hut.hip("straw", 0.24, 0.1)
    with m.facing(-0.45, 0.1, 0.66):
        crest = [(-0.3, 0), (0.28, 0), (0.1, 0.04), *arc(0.09, 230, 60, 6, 0.08, 0.15), (0.2, 0.19),
                 *arc(0.19, 30, 165, 7, 0.04, 0.16), (-0.2, 0.08)]
        m.plate(crest, 0.04, 0.09, glossy("blue"))
        for i, (x, z) in enumerate(arc(0.18, 10, 130, 8, 0.04, 0.16)):
            m.ball(x, -0.02, z, 0.05 - i * 0.003, "white")
    for i, colours in enumerate((("red", "white"), ("yellow", "orange"), ("pink-", "white"), ("lime", "navy"))):
        with m.at(0.36 + i * 0.155, 0.02 + i * 0.04, 0, 25, 1.15, -10, (i - 1.5) * 5):
            surfboard(m, *colours)
    m.palm(0.35, 0.33, 1.6)
    m.crowd((-0.5, -0.25), (0.05, -0.2), z=DECK_HEIGHT)
    with m.at(0.45, -0.3, 0.005, -80, pitch=-90):
        surfboard(m, "teal", "white")


@waterfront("restaurant_on_water", 2, 2)
def restaurant_on_water(m):
    for x, y in circle(0.82, 14):
        m.cylinder(x, y, 0, 0.03, 0.12, "white")
    m.ripples(circle(0.92, 48))
    m.lathe(0, 0, 0.1, [(0.88, 0), (0.9, 0.04)], "white", 32)
    for r in np.arange(0.86, 0.4, -0.07):
        m.cylinder(0, 0, 0.14, r, 0.002 + (0.86 - r) * 0.01, "tan+" if round(r / 0.07) % 2 else "tan", sides=32)
    m.railing(arc(0.86, 0, 360, 20), 0.14)
    with m.at(-0.16, 0.16, 0.14):
        m.banded(0, 0, 0, [(0.48, 0), (0.48, 0.08), (0.48, 0.3), (0.48, 0.36)], ("white", "light"), 12)
        for x, y in circle(0.48, 12):
            m.cylinder(x, y, 0, 0.018, 0.34, "navy", sides=8)
        m.gored(0, 0, 0.3, [(0.58, 0), (0.58, 0.04), (0.34, 0.17), (0.001, 0.25)], ("navy+", "white"), 20)
        with m.facing(0, 0, 0.68, 1.25, 45):
            shell = glossy("red")
            m.ball(0, 0, 0, 0.18, shell, 0.65)
            for side in (-1, 1):
                m.tube([(side * 0.14, 0, 0), (side * 0.26, 0, 0.07), (side * 0.27, 0, 0.17)], 0.025, shell)
                m.plate([(side * 0.27, 0.23)] + arc(0.09, 120, 420, 12, side * 0.27, 0.23), 0.03, 0.06, shell)
                m.tube([(side * 0.055, -0.1, 0.05), (side * 0.06, -0.11, 0.15)], 0.012, shell)
                m.ball(side * 0.06, -0.11, 0.16, 0.034, "white")
                m.ball(side * 0.06, -0.136, 0.172, 0.016, "black")
                for y in (-0.1, -0.02, 0.06):
                    m.tube([(side * 0.12, y, -0.03), (side * 0.25, y * 1.5, -0.04), (side * 0.29, y * 1.7, -0.17)],
                           0.016, shell)
    for x, y in arc(0.64, -115, 25, 3):
        m.parasol(x, y, "coral", 1.15, 0.145)
    m.crowd((0.38, -0.38), (0.05, -0.45), z=0.145)


@waterfront("marina", 3, 2)
def marina(m):
    m.deck(0, 0.6, 2.8, 0.66)
    for x in (-0.55, 0.55):
        m.deck(x, -0.28, 0.2, 1.1)
        m.lamp(x, -0.78, z=DECK_HEIGHT)
    club = m.walls(-0.55, 0.64, 1.2, 0.48, 0.36, "white", z=DECK_HEIGHT, trim="navy").siding()
    club.windows(columns=6, door="navy", shape="round", w=0.11)
    club.hip("blue", 0.18)
    tower = m.walls(0.22, 0.64, 0.36, 0.4, 0.82, "white", z=DECK_HEIGHT, trim="navy").siding()
    for length in tower.faces():
        m.glazing(0, 0.6, length - 0.1, 0.17, frame="navy")
        m.lifebuoy(0, 0.41, 0.07)
    top = tower.hip("blue")
    m.flag(0.22, 0.64, top, 0.3, "red")
    m.garland((0.22, 0.64, top + 0.15), (1.35, 0.64, 0.4))
    m.cylinder(1.35, 0.64, DECK_HEIGHT, 0.01, 0.3, "white")
    m.parasol(0.8, 0.55, "blue", 1.2, DECK_HEIGHT)
    m.motor_yacht(-0.2, -0.3, -90, 1.1)
    m.sloop(-1.05, -0.4, 15, 0.95, "red", "blue")
    m.motor_yacht(0.25, -0.2, -90, 0.7, "yellow")
    m.sloop(1.03, -0.3, 15, 0.9, "navy", "coral")
    m.buoy(1.3, -0.82, "green")
    m.crowd((0.55, 0), (-0.55, -0.4), (1.1, 0.45), z=DECK_HEIGHT)


@waterfront("shipyard", 3, 2)
def shipyard(m):
    m.quay(0, 0, 2.85, 1.8)
    with m.at(z=DECK_HEIGHT):
        shed = m.walls(-0.95, 0.4, 0.8, 0.85, 0.5, "blue+", floors=1).siding()
        m.vault(-0.95, 0.4, 0.5, 0.86, 0.92, 0.26, "white", "blue", end="blue+")
        shed.windows(columns=3, door="yellow", sides=["front"])
        with shed.face("right"):
            m.garage_door(0, 0.55, 0.42, "yellow")
        m.patch(0.3, -0.3, 2.15, 0.8, "slate")
        for x in np.linspace(-0.45, 0.95, 6):
            m.box(x, -0.3, 0, 0.08, 0.5, 0.08, "wood")
        with m.at(0.3, -0.3, 0.08):
            m.hull(1.9, 0.58, 0.2, "red", afloat=False)
            with m.at(z=0.05):
                m.hull(2.0, 0.64, 0.34, "navy", "orange+", afloat=False)
            bridge = m.walls(-0.55, 0, 0.45, 0.42, 0.24, "white", z=0.39).windows(columns=3, w=0.08, h=0.08, sill=False)
            m.box(-0.55, 0, bridge.top, 0.5, 0.48, 0.025, "white")
            for x in np.linspace(-0.1, 0.45, 5):
                m.box(x, 0, 0.39, 0.03, 0.44, 0.03, "brown")
        for x in (-0.2, 0.1, 0.4):
            m.lattice(x, -0.74, 0, 0.14, 0.14, 0.3, "steel", 2, 0.014)
        m.box(0.1, -0.74, 0.3, 0.8, 0.17, 0.018, "tan")
        m.person(0.05, -0.75, "orange", 0.32)
        m.lattice(0.45, 0.55, 0, 0.3, 0.18, 1.3, "yellow", 6, 0.03)
        with m.at(0.45, 0.55, 1.36, -100):
            m.truss((-0.35, 0, 0), 1.4, 0.11, "yellow")
            m.box(-0.3, 0, -0.14, 0.18, 0.17, 0.14, "charcoal")
            m.box(0.12, 0.1, -0.2, 0.16, 0.14, 0.14, "red")
            m.beam((0.9, 0, 0), (0.9, 0, -0.35), 0.012, "black")
            m.banded(0.9, 0, -0.62, [(0.11, 0), (0.1, 0.12), (0.1, 0.19), (0.095, 0.27)], ("red", "white", "black"))
        for i in range(3):
            m.tube([(0.8, 0.4 + i * 0.1, 0.05), (1.3, 0.4 + i * 0.1, 0.05)], 0.045, "terracotta")
        m.crate(-1.1, -0.5, size=0.16)
        m.barrel(-0.92, -0.62, colour="blue")
        m.person(-0.85, -0.3, "orange")


def gantry(m, x):
    for px, py in rectangle(0.44, 0.5, x=x, y=-0.12):
        m.box(px, py, 0, 0.06, 0.06, 1.15, "red")
    for side in (-0.22, 0.22):
        m.beam((x + side, -0.37, 0.5), (x + side, 0.13, 1.1), 0.035, "red")
        m.beam((x + side, -0.37, 0.5), (x + side, 0.13, 0.5), 0.045, "red")
        m.beam((x + side, -0.37, 1.15), (x, -0.25, 1.7), 0.04, "red")
    m.box(x, -0.12, 1.1, 0.52, 0.58, 0.06, "red")
    with m.at(x, 0.45, 1.23, -90):
        m.truss((0, 0, 0), 1.8, 0.13, "white")
    m.box(x, 0.3, 1.17, 0.26, 0.3, 0.2, "white")
    for y in (-1.2, 0.3):
        m.beam((x, -0.25, 1.7), (x, y, 1.3), 0.014, "white")
    for side in (-0.1, 0.1):
        m.beam((x, -1.0, 1.2), (x + side, -1.0, 0.92), 0.01, "black")
    m.container(x, -1.0, 0.78, m.random.choice(CARGO))


@waterfront("container_port", 3, 3)
def container_port(m):
    m.quay(0, 0.45, 2.85, 1.95)
    with m.at(z=DECK_HEIGHT):
        for x in (-0.5, -0.12, 0.4, 0.78, 1.16):
            for y in (0.62, 0.79, 1.08, 1.25):
                for level in range(m.random.randint(1, 3)):
                    m.container(x, y, level * 0.143, m.random.choice(CARGO))
        office = m.walls(-1.08, 1.0, 0.5, 0.6, 0.85, "white", trim="blue").windows()
        office.flat("blue", clutter=1)
        m.lorry(1.12, 0.1, 0, "blue", "orange")
        for x in (-0.55, 0.45):
            gantry(m, x)
    with m.at(0, -1.0):
        m.hull(2.8, 0.72, 0.26, "navy", "maroon+")
        bridge = m.walls(-1.02, 0, 0.32, 0.5, 0.48, "white", z=0.26, floors=3).windows(pitch=0.14, w=0.07, sill=False,
                                                                                       bars=(1, 1))
        m.box(-1.02, 0, bridge.top, 0.38, 0.64, 0.03, "white")
        m.banded(-1.06, 0, bridge.top, [(0.08, 0), (0.075, 0.14), (0.07, 0.2)], ("yellow", "black"))
        for x in (-0.6, -0.23, 0.14, 0.51):
            for y in (-0.165, 0, 0.165):
                for level in range(m.random.randint(1, 2)):
                    m.container(x, y, 0.265 + level * 0.143, m.random.choice(CARGO))
        m.flag(1.1, 0, 0.26, 0.3, "yellow", 0.7)
