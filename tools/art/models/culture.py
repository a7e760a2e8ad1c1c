"""Places of worship, learning, sport and the arts."""

import math
from functools import partial

import numpy as np

from kit import arc, arch, building, circle, glossy, glowing, rectangle, star
from kit.mesh import inset
from kit.scenery import BRIGHT

from .fittings import ellipse, glass_band, lounger, planter, ring

venue = partial(building, atlas="community")


@venue("chapel", 2, 1)
def chapel(m):
    m.lot()
    m.paving(-0.58, -0.3, 0.24, 0.32, slab=0.08)
    nave = m.walls(0.1, 0.08, 1.06, 0.56, 0.44, "white", 1)
    nave.gable("#6667c9", 0.36)
    with nave.face():
        for i, glass in enumerate(("purple", "orange", "blue", "red")):
            m.window(-0.35 + i * 0.24, 0.12, 0.1, 0.25, "stone", glass, shape="arch")
            m.taper(-0.23 + i * 0.24, -0.02, 0, 0.05, 0.11, 0.34, 0.04, 0.03, "stone")
    with nave.face("right"):
        m.window(0, 0.52, 0.13, 0.13, "stone", "pink", shape="round")
    m.cylinder(0.64, 0.08, 0, 0.21, 0.3, "white")
    m.spire(0.64, 0.08, 0.3, 0.24, 0.2, "#6667c9", finial=None)
    with m.at(0.85, 0.08, turn=90):
        m.window(0, 0.1, 0.07, 0.14, "stone", "orange", shape="arch")
    tower = m.walls(-0.58, 0.04, 0.38, 0.38, 1.0, "white", 3, trim="stone")
    tower.band(1.0, "stone", 0.03, 0.025)
    for _ in tower.faces():
        m.plate(arch(0.16, 0.22, 0, 0.73), 0, 0.006, "navy")
        m.lathe(0, -0.005, 0.77, [(0.055, 0), (0.035, 0.03), (0.03, 0.08), (0.002, 0.11)], "gold")
    with tower.face():
        m.door(0, "wood", 0.17, 0.26, frame="stone", arched=True, double=True)
        m.window(0, 0.43, 0.15, 0.15, "stone", "pink", shape="round")
    m.spire(-0.58, 0.04, 1.03, 0.22, 0.62, "#6667c9", 8)
    m.flowers(0.12, -0.38, 0.9, 0.09, ("white", "pink", "yellow"))
    m.cypress(-0.86, -0.3)
    m.cypress(0.84, -0.34)


def open_book(m, w):
    """Lying flat, `w` across."""
    with m.at(scale=w):
        for side in (-1, 1):
            m.box(side * 0.265, 0, 0, 0.53, 0.68, 0.03, "red")
            leaf = [(0, 0.03), (0.49, 0.03), (0.47, 0.08), (0.3, 0.1), (0.14, 0.12), (0.04, 0.095), (0, 0.06)]
            m.plate([(side * x, z) for x, z in leaf], 0.31, 0.62, "white")
            for y in np.linspace(-0.2, 0.2, 5):
                m.beam((side * 0.12, y, 0.117), (side * 0.41, y, 0.087), 0.022, "slate+")
        m.box(0, -0.1, 0.075, 0.045, 0.6, 0.008, "gold")


@venue("library", 2, 2)
def library(m):
    m.lot("paving")
    hall = m.walls(-0.05, 0.32, 1.46, 1.0, 0.66, "tan", 1, trim="cream")
    hall.windows(sides=["right"], shape="arch", w=0.17, h=0.38, bars=(2, 4), pitch=0.32).flat("cream", "teal")
    with hall.face():
        m.door(0, "teal", 0.22, 0.32, 0.07, arched=True, double=True)
        m.steps(0, -0.06, 0.44, 0.08)
        m.sign(0, 0.52, 0.13, colour="glass", frame="cream")
        # The front is a shelf of giant books.
        for side in (-1, 1):
            for i in range(4):
                x, h = side * (0.27 + i * 0.13), m.random.uniform(0.48, 0.66)
                m.box(x, -0.06, 0, 0.122, 0.18, h, BRIGHT[(i * 2 + (side > 0)) % 7], radius=0.03)
                m.box(x, -0.045, h, 0.085, 0.14, 0.002, "white")
                for z in (0.08, h - 0.12, h - 0.08):
                    m.box(x, -0.15, z, 0.085, 0.006, 0.016, "cream")
    m.taper(-0.05, 0.4, 0.66, 0.5, 0.44, 0.2, 0.3, 0.1, "cream")
    with m.at(-0.05, 0.34, 0.9, turn=14, pitch=38):
        open_book(m, 0.95)
    for side in (-1, 1):
        m.patch(side * 0.58, -0.7, 0.6, 0.38, "grass", 0.08)
        m.bench(side * 0.5, -0.66)
        m.bush(side * 0.78, -0.76, 1.3, "pink")
        m.lamp(side * 0.24, -0.85)
    m.hedge([(0.84, -0.2), (0.84, 0.8)])
    m.crowd((0, -0.6))


def pitch(m, w, d):
    for i in range(10):
        m.box((i - 4.5) * w / 10, 0, 0.01, w / 10, d, 0.003, "leaf" if i % 2 else "grass")
    w, d = w - 0.08, d - 0.08
    for outline in (rectangle(w, d), rectangle(w / 2, d, 0, w / 4), circle(d * 0.17),
                    *(rectangle(w * 0.15, d * 0.55, 0, side * w * 0.425) for side in (-1, 1))):
        m.rim(outline, 0.013, 0.002, 0.016, "white")
    for side, shirt in ((-1, "red"), (1, "blue")):
        x = side * w / 2
        m.railing([(x, -0.14), (x + side * 0.07, -0.14), (x + side * 0.07, 0.14), (x, 0.14)], 0.01, 0.14, step=0.035)
        m.beam((x, -0.14, 0.15), (x, 0.14, 0.15), 0.018, "white")
        for px, py in ((0.42, 0), (0.25, 0.25), (0.2, -0.28), (-0.08, 0.12 * side)):
            m.person(side * px * w, py * d, shirt, 0.012)
    m.ball(0.04, -0.08, 0.035, 0.022, "white")


def floodlight(m, x, y, h, size=1.0):
    m.cylinder(x, y, 0, 0.022 * size, h, "white", 0.013 * size, 10)
    with m.at(x, y, h, math.degrees(math.atan2(y, x)) - 90, size, pitch=18):
        m.box(0, 0, 0, 0.21, 0.03, 0.13, "slate")
        for i in range(6):
            m.ball((i % 3 - 1) * 0.064, -0.014, 0.035 + i // 3 * 0.06, 0.026, "light")


def fan(m, x, y, z):
    m.cylinder(x, y, z, 0.024, 0.05, m.random.choice(BRIGHT), 0.016, 6)
    m.ball(x, y, z + 0.063, 0.018, m.random.choice(("skin", "skin", "wood")))


@venue("sports_field", 3, 2)
def sports_field(m):
    m.lot()
    with m.at(0, -0.2):
        m.box(0, 0, 0, 2.82, 1.44, 0.008, "terracotta", radius=0.55)
        for lane in range(3):
            m.rim(rectangle(2.78 - lane * 0.15, 1.4 - lane * 0.15, 0.53 - lane * 0.075, steps=8), 0.008, 0.002, 0.01, "white")
        m.box(0, 0, 0, 2.44, 1.06, 0.011, "grass", radius=0.36)
        pitch(m, 1.96, 0.94)
    for row in range(4):
        y, z = 0.58 + row * 0.09, 0.06 + row * 0.06
        m.box(0, y, 0, 1.5, 0.09, z, "white")
        m.box(0, y, z, 1.44, 0.06, 0.012, "blue" if row % 2 else "yellow")
        for x in m.random.sample(list(np.arange(-0.68, 0.7, 0.08)), 9):
            fan(m, x, y, z)
    for x in (-0.73, 0, 0.73):
        m.box(x, 0.91, 0, 0.03, 0.03, 0.56, "white")
    with m.at(0, 0.93):
        m.awning(0, 0.62, 1.56, "blue", depth=0.24)
    for x in (-1.3, 1.3):
        floodlight(m, x, 0.78, 0.8)
    with m.at(1.03, 0.7):
        m.box(0, 0.02, 0, 0.04, 0.03, 0.3, "charcoal")
        m.sign(0, 0.36, 0.3, 0.18, "black", "white")
        for x, paint in ((-0.07, "red"), (0.07, "sky")):
            m.plate(circle(0.045, 12, x, 0.36), -0.03, 0.004, glowing(paint))


@venue("stadium", 4, 4)
def stadium(m):
    m.lot("paving")
    inner = rectangle(2.3, 1.9, 0.55, steps=8)
    m.extrude(inner, 0, 0.01, "terracotta")
    pitch(m, 1.8, 1.3)
    rows, tread = 7, 0.09
    for row in range(rows):
        outline, z = inset(inner, -(row + 1) * tread), 0.08 + row * 0.07
        m.rim(outline, 0, z, tread, "white" if row == 3 else ("red" if row > 3 else "blue") + "+" * (row % 2))
        seats = inset(outline, tread / 2)
        for a, b in zip(seats, np.roll(seats, -1, 0)) if row != 3 else ():
            for x, y in np.linspace(a, b, max(1, round(math.dist(a, b) / 0.08)), endpoint=False):
                if m.random.random() < 0.6:
                    fan(m, x, y, z)
    wall = inset(inner, -rows * tread - 0.04)
    m.rim(wall, 0, 0.66, 0.04, "navy")
    glass_band(m, list(inset(wall, -0.005)), 0.3, 0.2)
    m.rim(inset(wall, -0.03), 0.24, 0.05, 0.04, "white")
    outer, lip = inset(wall, -0.08), inset(wall, 0.26)
    for i in range(len(wall)):
        steps = max(1, round(math.dist(wall[i - 1], wall[i]) / 0.22))
        feet, eaves, lips = (np.linspace(line[i - 1], line[i], steps + 1) for line in (wall, outer, lip))
        for k in range(steps):
            m.tube([(*feet[k], 0), (*eaves[k], 0.4), (*eaves[k], 0.7), (*lips[k], 0.82)], 0.022, "white", 6)
            m.polygon([(*eaves[k], 0.7), (*eaves[k + 1], 0.7), (*lips[k + 1], 0.82), (*lips[k], 0.82)],
                      "red" if (i + k) % 2 else "white")
    m.rim(inset(lip, -0.03), 0.81, 0.03, 0.04, "white")
    for x, y in rectangle(3.4, 3.2):
        if x < 0 or y > 0:
            floodlight(m, x, y, 1.25, 1.7)
    for x, paint in zip(np.linspace(-0.8, 0.8, 5), BRIGHT):
        m.flag(x, 1.62, 0.7, 0.45, paint, 1.2)
    gate = m.walls(0, -1.68, 0.96, 0.2, 0.44, "yellow")
    gate.flat("white", "red")
    with gate.face():
        for x in (-0.3, 0, 0.3):
            m.door(x, "navy", 0.19, 0.28, arched=True)
    m.lathe(0, -1.68, 0.45, [(0.09, 0), (0.025, 0.05), (0.025, 0.12), (0.11, 0.2), (0.13, 0.34), (0.1, 0.32)], "gold")
    for side in (-1, 1):
        m.tube([(side * x, -1.68, z) for x, z in arc(0.06, -100, 100, 8, 0.125, 0.71)], 0.013, "gold")
    planter(m, 1.76, -1.76, 1.1)
    m.crowd((0.6, -1.85), (0.75, -1.8), (-0.65, -1.84), (1.2, -1.8), (-1.0, -1.82))


def dinosaur(m, x, y):
    with m.at(x, y, 0.05, turn=20):
        m.box(0, 0, -0.05, 0.56, 0.26, 0.05, "white", radius=0.1)
        m.tube([(-0.46, 0, 0.14), (-0.32, 0, 0.13), (-0.18, 0, 0.19), (-0.04, 0, 0.22), (0.1, 0, 0.23), (0.2, 0, 0.32),
                (0.24, 0, 0.46), (0.27, 0, 0.58), (0.32, 0, 0.61)], [0.005, 0.03, 0.07, 0.11, 0.095, 0.052, 0.035, 0.03, 0.03], "green")
        with m.at(0.34, 0, 0.61, scale=(1.5, 1, 1)):
            m.ball(0, 0, 0, 0.042, "green")
        m.ball(0.34, -0.036, 0.625, 0.01, "black")
        for px, py in rectangle(0.22, 0.11):
            m.cylinder(px - 0.01, py, 0, 0.032, 0.19, "green", 0.042, 10)
        for px, pz in ((-0.22, 0.22), (-0.13, 0.275), (-0.04, 0.32), (0.05, 0.32)):
            m.cone(px, 0, pz, 0.028, 0.055, "orange", 8)


@venue("museum", 3, 2)
def museum(m):
    m.lot("paving")
    hall = m.walls(0, 0.46, 2.56, 0.8, 0.7, "cream", 1, trim="white").band(0.58)
    hall.windows(sides=["right"], shape="arch", h=0.3).flat("white", "sand")
    with hall.face():
        for side in (-1, 1):
            for i, paint in enumerate(("red", "blue", "purple")):
                x = side * (0.7 + i * 0.22)
                m.plate([(x - 0.06, 0.2), (x, 0.14), (x + 0.06, 0.2), (x + 0.06, 0.55), (x - 0.06, 0.55)], 0, 0.012, paint)
                m.plate(circle(0.032, 10, x, 0.42), -0.012, 0.004, "gold")
                m.column(x - side * 0.11, -0.015, 0.04, 0.54, 0.022)
        m.door(0, "brown", 0.22, 0.36, 0.12, double=True)
        m.portico(0, 1.1, 0.66, "terracotta", 6, 0.32, 0.12, back=0.2)
    m.cylinder(0, 0.52, 0.7, 0.34, 0.3, "cream", sides=28)
    m.dome(0, 0.52, 1.0, 0.34, "teal", 0.85, "white")
    for x in (-0.88, 0.88):
        m.taper(x, 0.46, 0.71, 0.52, 0.52, 0.26, 0, 0, "glass")
        for px, py in rectangle(0.52, 0.52, 0, x, 0.46):
            m.beam((px, py, 0.71), (x, 0.46, 0.97), 0.018, "white")
    m.patch(0.98, -0.52, 0.82, 0.72, "grass", 0.12)
    m.patch(-0.98, -0.52, 0.82, 0.72, "grass", 0.12)
    dinosaur(m, 0.98, -0.58)
    m.taper(-1.0, -0.52, 0, 0.13, 0.13, 0.5, 0.08, 0.08, "sand")
    m.taper(-1.0, -0.52, 0.5, 0.08, 0.08, 0.08, 0, 0, "gold")
    m.flowers(-1.0, -0.52, 0.4, 0.4)
    m.crowd((-0.2, -0.7), (0.3, -0.75), (0.4, -0.68))


@venue("swimming_pool", 2, 2)
def swimming_pool(m):
    m.lot("paving")
    cabins = m.walls(-0.32, 0.7, 1.14, 0.36, 0.32, "white")
    cabins.gable("blue", 0.16)
    with cabins.face():
        for i in range(5):
            m.door((i - 2) * 0.21, BRIGHT[i], 0.12, 0.22)
    with cabins.face("right"):
        m.lifebuoy(0, 0.2)
    m.pool(0.02, -0.2, 1.5, 0.94, 0.02)
    for y in (-0.48, -0.29):
        for i, x in enumerate(np.arange(-0.68, 0.74, 0.04)):
            m.ball(x, y, 0.018, 0.013, "red" if i // 3 % 2 else "white")
    for x, y in ((-0.2, -0.56), (0.3, -0.39), (-0.05, -0.05)):
        m.cylinder(x, y, 0.014, 0.05, 0.002, "pool+++")
        m.ball(x, y, 0.03, 0.024, "skin")
        m.ball(x, y, 0.04, 0.022, m.random.choice(BRIGHT))
    m.torus(-0.05, -0.05, 0.025, 0.05, 0.018, "pink")
    m.cylinder(0.6, 0.58, 0, 0.05, 0.78, "white")
    m.cylinder(0.6, 0.58, 0.76, 0.17, 0.025, "blue")
    m.parasol(0.6, 0.58, "red", 1.4, 0.76, False)
    coil = [(0.6 + 0.24 * math.cos(a), 0.58 + 0.24 * math.sin(a), 0.76 - 0.6 * t)
            for t in np.linspace(0, 1, 44) for a in [math.radians(-180 + 720 * t)]]
    m.tube(coil + [(0.36, 0.35, 0.11), (0.38, 0.1, 0.06)], 0.052, glossy("yellow"))
    m.box(-0.84, 0.05, 0, 0.08, 0.14, 0.5, "coral")
    for z, reach in ((0.2, 0.4), (0.44, 0.3)):
        m.box(-0.84 + reach / 2, 0.05, z, reach, 0.1, 0.018, "white")
    m.person(-0.62, 0.05, "red", 0.46)
    for x in (-0.6, -0.45, 0.0, 0.15, 0.3):
        lounger(m, x, -0.85, "orange" if x < 0 else "teal")
    m.parasol(-0.23, -0.82, "pink", table=False)
    m.bush(0.82, -0.82, 1.4)
    m.palm(-0.84, -0.8, 1.1)


def mask(m, x, z, paint, smile, lean):
    with m.at(x, 0, z, roll=lean):
        m.plate([*arc(0.11, 180, 360, 10), (0.115, 0.12), (0, 0.1), (-0.115, 0.12)], 0, 0.04, paint, 0.012)
        for eye in (-0.048, 0.048):
            m.plate(ellipse(0.05, 0.034, 10, eye, 0.045), -0.04, 0.003, "black")
        m.plate(arc(0.052, 180, 360, 8, 0, -0.02) if smile else arc(0.048, 0, 180, 8, 0, -0.068), -0.04, 0.003, "black")


@venue("theatre", 2, 2)
def theatre(m):
    m.lot("paving")
    stage = m.walls(0, 0.62, 1.1, 0.5, 1.22, "maroon", 1, trim="cream").band(0.86, "cream")
    stage.hip("purple", 0.2)
    house = m.walls(0, 0.16, 1.5, 0.9, 0.8, "maroon+", 2, trim="cream").windows(sides=["right"], shape="arch", frame="cream", h=0.22)
    house.mansard("purple", 0.2, False)
    front = m.walls(0, -0.3, 0.86, 0.2, 0.92, "coral", 1)
    with front.face():
        m.plate(arc(0.43, 0, 180, 14, 0, 0.9), 0.2, 0.2, "cream")
        m.plate(arc(0.37, 0, 180, 14, 0, 0.9), 0, 0.006, "red")
        m.tube([(x, 0, z) for x, z in arc(0.42, 0, 180, 14, 0, 0.9)], 0.024, "gold")
        with m.at(y=-0.01):
            mask(m, 0.12, 1.0, "white", False, 16)
        with m.at(y=-0.04):
            mask(m, -0.1, 1.04, "gold", True, -14)
        for x in (-0.25, 0, 0.25):
            m.window(x, 0.48, 0.14, 0.3, "white", "navy", shape="arch")
            m.door(x, "red", 0.16, 0.23, frame="gold", double=True)
        for x in (-0.38, -0.125, 0.125, 0.38):
            m.column(x, -0.025, 0.4, 0.46, 0.022)
        m.extrude([(x * 0.48, y * 0.26) for x, y in arc(1, 180, 360, 14)], 0.31, 0.08, "red", 0.01)
        for x, y in arc(1, 180, 360, 18):
            m.ball(x * 0.485, y * 0.265, 0.35, 0.015, "light")
    for x in (-0.62, 0.62):
        m.cylinder(x, -0.27, 0, 0.16, 0.9, "cream")
        m.dome(x, -0.27, 0.9, 0.16, "gold", 1.3)
        with m.at(x, -0.42):
            m.sign(0, 0.24, 0.13, 0.22, "navy")
            m.plate(np.array(star(0.05)) + (0, 0.25), -0.03, 0.005, "yellow")
            with m.at(y=-0.005):
                m.window(0, 0.55, 0.08, 0.18, "gold", shape="arch")
    m.patch(0, -0.68, 0.3, 0.54, "red", 0.01)
    for side in (-1, 1):
        m.railing([(side * 0.2, -0.9), (side * 0.2, -0.6)], 0, 0.07, "gold", 0.1)
        m.lamp(side * 0.82, -0.82)
        m.flowers(side * 0.52, -0.82, 0.36, 0.12, ("red", "white"))
    m.crowd((0.03, -0.76))


@venue("observatory", 2, 2)
def observatory(m):
    m.lot()
    m.paving(0.05, -0.66, 0.3, 0.56)
    m.lathe(0.05, 0.2, 0, [(0.72, 0), (0.7, 0.12)], "stone", 32)
    m.railing(arc(0.68, -72, 252, 22, 0.05, 0.2), 0.12, step=0.07)
    m.steps(0.05, -0.49, 0.3, 0.12, 4)
    m.cylinder(0.05, 0.2, 0.12, 0.52, 0.52, "#3a62c8", sides=32)
    for turn in (-45, 0, 45, 90, 135):
        with m.at(0.05, 0.2, 0.12, turn), m.at(y=-0.518):
            if turn:
                m.window(0, 0.1, 0.11, 0.2, glass="light", shape="arch")
            else:
                m.door(0, "yellow", 0.16, 0.28, arched=True)
            m.plate(np.array(star(0.055)) + (0, 0.42), 0, 0.014, "gold")
    m.cylinder(0.05, 0.2, 0.62, 0.57, 0.04, "gold", sides=32)
    m.dome(0.05, 0.2, 0.67, 0.52, glossy("white"), 1.0, "steel", None)
    with m.at(0.05, 0.2, 0.67, turn=-8):
        m.loft([[(x, -r, z) for r, z in [(0, 0), *arc(0.532, 6, 105, 12)]] for x in (-0.12, 0.12)], "navy-")
        for x in (-0.13, 0.13):
            m.tube([(x, -r, z) for r, z in arc(0.53, 3, 108, 12)], 0.022, "blue")
        with m.at(pitch=48):
            m.lathe(0, 0, 0.3, [(0.075, 0), (0.085, 0.36), (0.105, 0.36), (0.11, 0.62)], "gold")
            m.cylinder(0, 0, 0.88, 0.125, 0.07, "red")
            m.cylinder(0, 0, 0.95, 0.1, 0.003, "glass")
    annex = m.walls(-0.68, -0.48, 0.4, 0.56, 0.3, "white").windows(2, h=0.11)
    annex.flat("blue")
    m.dome(-0.68, -0.48, 0.32, 0.15, "steel", finial=None)
    m.lathe(0.68, -0.66, 0, [(0.1, 0), (0.09, 0.04), (0.025, 0.06), (0.02, 0.2)], "white")
    with m.at(0.68, -0.66, 0.28, roll=22):
        m.ball(0, 0, 0, 0.095, "orange")
        m.rim(circle(0.18, 24), 0, 0.008, 0.05, "lemon")
    m.pine(0.8, 0.78, 1.4)
    m.pine(-0.76, 0.72, 1.6)
    m.flowers(-0.45, -0.87, 0.6, 0.09, ("purple", "white"))


def fish(m, x, y, z, size, paint):
    with m.at(x, y, z, scale=size):
        m.plate(ellipse(1, 0.6, 12), 0, 0.1, paint)
        m.plate([(-0.35, 0), (-0.8, 0.32), (-0.8, -0.32)], 0, 0.08, paint)
        m.plate(circle(0.08, 8, 0.25, 0.06), -0.1, 0.02, "black")


@venue("aquarium", 3, 2)
def aquarium(m):
    m.lot("paving")
    hall = m.walls(-0.42, 0.34, 1.86, 1.0, 0.56, "blue", 1)
    hall.flat("white", "pool")
    for length in hall.faces():
        crest = [(x, 0.58 + 0.045 * math.sin(x * 17)) for x in np.linspace(length / 2 + 0.02, -length / 2 - 0.02, 50)]
        m.plate(crest + [(x, z - 0.1) for x, z in crest[::-1]], 0, 0.035, "white")
    with hall.face():
        for x, paint in ((-0.7, "orange"), (-0.38, "yellow"), (0.38, "pink"), (0.7, "orange")):
            m.window(x, 0.12, 0.24, 0.24, glass="pool", bars=(1, 1), shape="round")
            fish(m, x + 0.02, -0.01, 0.24, 0.11, paint)
        m.door(0, "orange", 0.24, 0.32, arched=True, double=True)
    # A whale surfaces from the roof.
    with m.at(-0.38, 0.34, 0.7):
        spine = [(0.6, 0, 0.03), (0.56, 0, 0.04), (0.44, 0, 0.06), (0.25, 0, 0.07), (0, 0, 0.04), (-0.25, 0, 0.01), (-0.45, 0, 0.06),
                 (-0.58, 0, 0.2), (-0.62, 0, 0.36)]
        girth = np.array([0.05, 0.15, 0.24, 0.28, 0.26, 0.19, 0.12, 0.07, 0.04])
        m.tube(spine, girth, glossy("#3a62c8"), 18)
        m.tube([(x + 0.015, y, z - 0.06) for x, y, z in spine[:6]], girth[:6] * 0.95, "white", 18)
        for side in (-1, 1):
            with m.at(-0.62, 0, 0.36, turn=35), m.at(side * 0.11, 0, 0.06, roll=-side * 28, scale=(1, 0.25, 0.48)):
                m.ball(0, 0, 0, 0.15, "#3a62c8")
            with m.at(0.1, side * 0.3, 0, turn=-side * 50, scale=(1, 0.45, 0.2)):
                m.ball(0, 0, 0, 0.16, "#3a62c8")
        m.ball(0.4, -0.215, 0.15, 0.04, "white")
        m.ball(0.412, -0.24, 0.157, 0.022, "black")
        for px, py in circle(1, 6):
            m.tube([(0.28 + px * t * t * 0.16, py * t * t * 0.16, 0.33 + 0.75 * t - 0.55 * t * t) for t in np.linspace(0, 1, 8)],
                   np.linspace(0.012, 0.024, 8), "pool++")
    m.cylinder(0.94, 0.3, 0, 0.46, 0.1, "white", sides=32)
    m.add(ring(circle(0.42, 32, 0.94, 0.3), 0.1) + ring(circle(0.42, 32, 0.94, 0.3), 0.8),
          [(i, (i + 1) % 32, (i + 1) % 32 + 32, i + 32) for i in range(32)],
          [glowing("blue", 0.3)] * 32 + [glowing("pool", 0.4)] * 32, True)
    m.cylinder(0.94, 0.3, 0.8, 0.42, 0.02, "pool", sides=32)
    m.rim(circle(0.45, 32, 0.94, 0.3), 0.79, 0.06, 0.06, "white")
    for i, turn in enumerate(range(-20, 121, 20)):
        with m.at(0.94, 0.3, turn=turn):
            fish(m, 0, -0.42, 0.33 + i * 3 % 4 * 0.11, 0.11, ("orange", "yellow", "coral")[i % 3])
            m.tube([(0.02 * math.sin(k * 2), -0.42, 0.1 + k * 0.035) for k in range(4 + i % 3)], 0.013, "lime")
    m.pool(0.8, -0.6, 1.0, 0.5, 0.22)
    m.ball(0.8, -0.58, 0.01, 0.17, "snow", 0.35)
    for x, y in ((0.74, -0.6), (0.87, -0.56)):
        m.ball(x, y, 0.12, 0.038, "black", 1.7)
        m.ball(x + 0.008, y - 0.014, 0.11, 0.029, "white", 1.6)
        m.ball(x + 0.015, y - 0.025, 0.165, 0.011, "orange")
    m.palm(-1.3, -0.75, 1.2)
    m.flowers(-0.95, -0.82, 0.44, 0.12)
    m.crowd((-0.4, -0.5), (-0.28, -0.62), (0.15, -0.7))


def petal(m, length, width, height):
    """A pointed vault that rises from the origin to a glazed mouth at the front."""
    def section(t):
        rise, half = height * math.sin(t * math.pi / 2) ** 0.9, width / 2 * (0.3 + 0.7 * t)
        return [(half * s, -length * t * (0.72 + 0.28 * (1 - abs(s) ** 1.5)), rise * (1 - abs(s) ** 1.7))
                for s in np.linspace(-1, 1, 17)]

    m.loft([section(t) for t in np.linspace(0.02, 1, 12)], glossy("white"), smooth=True, caps=False)
    m.tube(section(1), 0.022, "coral")
    mouth = section(0.93)
    for a, b in zip(mouth, mouth[1:]):
        foot = -length * 0.66
        m.add([(a[0], foot, 0), (b[0], foot, 0), b, a], [(0, 1, 2, 3)], [glowing("orange", 0.5)] * 2 + [glowing("lemon", 0.5)] * 2)
        m.beam((a[0], foot, 0), (a[0], a[1], a[2] + 0.001), 0.012, "white")


def lyre(m):
    arm = [(0, -0.1), (0.12, -0.07), (0.2, 0.03), (0.21, 0.16), (0.14, 0.3), (0.13, 0.42), (0.19, 0.5), (0.24, 0.47)]
    for side in (-1, 1):
        m.tube([(side * x, 0, z) for x, z in arm], np.linspace(0.05, 0.024, len(arm)), "gold")
    m.tube([(-0.16, 0, 0.39), (0.16, 0, 0.39)], 0.02, "red")
    for x in (-0.06, 0, 0.06):
        m.beam((x, 0, -0.08), (x, 0, 0.39), 0.012, "maroon")


@venue("opera_house", 3, 3)
def opera_house(m):
    m.lot("paving")
    m.pool(0, 0, 2.8, 2.8, 0.6)
    m.cylinder(0, 0.1, 0, 1.2, 0.07, "sand", sides=48)
    m.cylinder(0, 0.1, 0.07, 1.12, 0.06, "cream", sides=48)
    m.box(0, -1.2, 0, 0.6, 0.5, 0.04, "sand")
    m.box(0, -1.15, 0.04, 0.26, 0.58, 0.004, "red")
    # Three whorls of petals open round a lyre.
    for count, start, length, width, height in ((8, 0, 1.2, 0.66, 0.56), (8, 22.5, 0.86, 0.5, 0.98), (4, 0, 0.56, 0.5, 1.24)):
        for i in range(count):
            with m.at(0, 0.1, 0.13, start + i * 360 / count):
                petal(m, length, width, height)
    m.lathe(0, 0.1, 0.6, [(0.14, 0), (0.2, 0.4), (0.12, 0.6), (0.03, 0.72)], "gold")
    with m.at(0, 0.1, 1.42, 45):
        lyre(m)
    for side in (-1, 1):
        m.lamp(side * 0.25, -1.38, z=0.04)
        m.palm(side * 1.32, -1.32, 1.0)
    m.palm(1.32, 1.32, 1.0)
    m.person(0.04, -1.25, z=0.045)
