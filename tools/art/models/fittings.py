"""Parts that homes, public buildings and landmarks share."""

import math

import numpy as np

from kit import arc, circle, glossy, glowing, mix, rectangle, shade, star


def ellipse(w, d, sides=32, x=0.0, y=0.0):
    return [(x + px * w / 2, y + py * d / 2) for px, py in circle(1, sides)]


def ring(outline, z):
    return [(x, y, z) for x, y in outline]


def glass_band(m, outline, z, h, glass="glass", frame="white", pane=0.13):
    """Glazing all round an anticlockwise outline."""
    for a, b in zip(outline, [*outline[1:], outline[0]]):
        turn = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
        count = max(1, round(math.dist(a, b) / pane))
        step = math.dist(a, b) / count
        with m.at(*a, z, turn):
            for i in range(count):
                m.pane(rectangle(step, h, 0, (i + 0.5) * step, h / 2), 0, glass)
                m.box(i * step, 0, 0, 0.01, 0.01, h, frame)


def terrace(m, x, y, z, w, d, colour="white"):
    """A timber sun deck with a railing."""
    deck(m, x, y, z, w, d)
    outline = rectangle(w - 0.02, d - 0.02, 0, x, y)
    m.railing(outline + outline[:1], z + 0.02, 0.07, colour, 0.06)


def deck(m, x, y, z, w, d, colour="tan"):
    count = round(w / 0.06)
    m.box(x, y, z - 0.012, w, d, 0.024, shade(colour, -0.25))
    for i in range(count):
        m.box(x + ((i + 0.5) / count - 0.5) * w, y, z, w / count - 0.007, d + 0.01, 0.02,
              shade(colour, m.random.uniform(-0.08, 0.12)), 0)


def lounger(m, x, y, colour="white", z=0.0):
    m.box(x, y, z + 0.02, 0.07, 0.12, 0.014, colour)
    with m.at(x, y + 0.055, z + 0.02, pitch=40):
        m.box(0, 0.035, 0, 0.07, 0.07, 0.014, colour)


def planter(m, x, y, size=0.9, colour="leaf", z=0.0):
    m.box(x, y, z, 0.15, 0.15, 0.04, "white")
    m.box(x, y, z + 0.04, 0.115, 0.115, 0.003, "soil")
    m.tree(x, y, size, colour, z + 0.03)


def dinghy(m, x, y, turn=0.0, colour="red"):
    plan = [(0.24, 0), (0.14, 0.07), (0, 0.09), (-0.18, 0.07), (-0.18, -0.07), (0, -0.09), (0.14, -0.07)]
    with m.at(x, y, turn=turn):
        m.loft([ring(np.array(plan) * 0.75, 0), ring(plan, 0.055)], colour)
        m.extrude(np.array(plan) * 0.9, 0.055, 0.002, "wood")
        m.rim(plan, 0.05, 0.02, 0.016, "white")
        for seat in (-0.09, 0.06):
            m.box(seat, 0, 0.057, 0.04, 0.14, 0.01, "sand")


def water_tank(m, x, y, z):
    for px, py in circle(0.085, 4, x, y):
        m.box(px, py, z, 0.018, 0.018, 0.13, "charcoal")
    m.cylinder(x, y, z + 0.13, 0.11, 0.18, "wood")
    for level in (0.16, 0.26):
        m.cylinder(x, y, z + level, 0.114, 0.012, "charcoal")
    m.cone(x, y, z + 0.31, 0.13, 0.08, "slate")


def solar_panels(m, x, y, z, count, pitch=25):
    for i in range(count):
        with m.at(x + (i + 0.5 - count / 2) * 0.15, y, z, pitch=pitch):
            m.box(0, 0, 0, 0.14, 0.2, 0.014, "white")
            for px, py in rectangle(0.062, 0.092):
                m.box(px, py, 0.014, 0.056, 0.086, 0.003, glossy("navy"))


def mast(m, x, y, z, h):
    for i in range(4):
        m.cylinder(x, y, z + h * i / 4, 0.02 - i * 0.004, h / 4, "red" if i % 2 else "white", 0.016 - i * 0.004, 10)
    m.ball(x, y, z + h, 0.018, glowing("red"))


def cupola(m, x, y, z, w, roof, wall="white"):
    """An open bell cote."""
    m.box(x, y, z - w, w, w, w * 1.3, wall)
    for px, py in rectangle(w * 0.82, w * 0.82, 0, x, y):
        m.box(px, py, z + w * 0.3, w * 0.15, w * 0.15, w * 0.85, wall)
    with m.at(x, y, z + w * 0.45, scale=w):
        m.lathe(0, 0, 0, [(0.34, 0), (0.22, 0.16), (0.18, 0.42), (0.02, 0.55)], "gold", 14)
    m.box(x, y, z + w * 1.12, w * 1.2, w * 1.2, 0.02, wall)
    m.spire(x, y, z + w * 1.12 + 0.02, w * 0.85, w * 1.1, roof, 4)


def statue(m, x, y, size=1.0, colour="copper"):
    with m.at(x, y, scale=size):
        m.box(0, 0, 0, 0.17, 0.17, 0.03, "stone")
        m.box(0, 0, 0.03, 0.11, 0.11, 0.11, "white")
        m.lathe(0, 0, 0.14, [(0.042, 0), (0.028, 0.08), (0.036, 0.13), (0.01, 0.155)], colour, 12)
        m.ball(0, 0, 0.315, 0.026, colour)
        m.tube([(0.02, 0, 0.27), (0.07, -0.01, 0.3), (0.085, -0.01, 0.37)], 0.011, colour)


def barrel_vault(m, x, y, z, w, d, rise, colour, end="glass", ribs="white"):
    """Its axis runs along y, so that the glazed end looks to the front."""
    section = [(x + px * w / 2, z + pz * rise) for px, pz in arc(1, 0, 180, 14)]
    m.loft([[(px, y + side * d / 2, pz) for px, pz in section] for side in (-1, 1)], colour, smooth=True)
    for py in np.linspace(y - d / 2, y + d / 2, round(d / 0.2) + 1):
        m.tube([(px, py, pz) for px, pz in section], 0.015, ribs, 6)
    m.pane(section, y - d / 2 - 0.003, end)
    for px, pz in section[2:-1:2]:
        m.beam((x, y - d / 2 - 0.005, z), (px, y - d / 2 - 0.005, pz), 0.012, ribs)


def helipad(m, x, y, z, radius, colour="slate"):
    m.cylinder(x, y, z, radius, 0.03, colour, sides=28)
    m.rim(circle(radius * 0.88, 28, x, y), z + 0.03, 0.003, 0.025, "yellow")
    for px, py in circle(radius * 0.97, 8, x, y):
        m.ball(px, py, z + 0.035, 0.013, "light")


def helicopter(m, x, y, z, colour, turn=0.0):
    with m.at(x, y, z, turn):
        with m.at(0, 0, 0.1, scale=(1.5, 1, 1)):
            m.ball(0, 0, 0, 0.07, glossy(colour))
            m.ball(0.025, 0, 0.01, 0.054, glossy("sky"))
        m.tube([(-0.06, 0, 0.11), (-0.3, 0, 0.13)], [0.032, 0.011], "white")
        m.plate([(-0.26, 0.12), (-0.3, 0.21), (-0.33, 0.21), (-0.31, 0.1)], 0.006, 0.012, colour)
        m.cylinder(0, 0, 0.16, 0.012, 0.04, "charcoal", sides=8)
        for side in (-0.055, 0.055):
            m.beam((-0.08, side, 0.008), (0.1, side, 0.008), 0.012, "charcoal")
            m.beam((0, side, 0.008), (0, side / 2, 0.06), 0.01, "charcoal")
        for spin in (25, 115):
            with m.at(turn=spin):
                m.box(0, 0, 0.195, 0.48, 0.022, 0.006, "charcoal")


def cross(size, x=0.0, z=0.0):
    a, b = size / 2, size / 6
    quarter = np.array([(a, -b), (a, b), (b, b)])
    return [(x + px, z + pz) for k in range(4) for px, pz in quarter @ np.linalg.matrix_power([[0, 1], [-1, 0]], k)]


def coin(m, x, y, z, radius, metal="gold"):
    """Upright, facing the front."""
    with m.at(x, y, z, scale=radius):
        m.plate(circle(1, 28), 0.12, 0.24, shade(metal, -0.08))
        with m.at(pitch=90):
            m.rim(circle(1.02, 28), -0.16, 0.34, 0.16, shade(metal, 0.15))
        m.plate(star(0.66), -0.12, 0.1, mix(metal, "white", 0.5), 0.05)
