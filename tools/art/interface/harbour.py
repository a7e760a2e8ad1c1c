"""The town of the loading picture: the game's own models on a terraced island round a bay.

x runs to the right of the picture and y away from the viewer; the origin is on the water at the middle of the quay.
"""
import math

import numpy as np

from kit.registry import PICTURES

VIEW = (76, 30)
QUAY, MIDDLE, TOP = 0.22, 0.8, 1.45
FOLIAGE = ("leaf", "leaf", "leaf", "hedge", "hedge", "lime", "pink")

# Height, half width, and y of the front at the middle.
TERRACES = ((QUAY, 10.8, 0.0), (MIDDLE, 8.9, 3.0), (TOP, 6.9, 5.9))
HALF_DEPTH = 2.3
# On each terrace: how far behind the front edge the buildings stand, then (model, x, scale).
STREETS = (
    (1.75, (("cottage", -9.1, 1), ("villa", -7.5, 0.85), ("row_houses", -5.4, 1), ("bakery", -3.6, 1), ("townhouse", -2.3, 1.1),
            ("cafe", -0.8, 0.9), ("row_houses", 1.2, 1), ("ice_cream_parlour", 2.8, 1), ("brownstone", 4.4, 0.95),
            ("family_house", 6.7, 0.9), ("cottage", 8.8, 1))),
    (1.5, (("windmill", -7.3, 1.2), ("bungalow", -5.6, 0.9), ("apartment_block", -3.4, 0.85), ("cottage", -1.75, 1),
           ("town_hall", 0.2, 0.75), ("townhouse", 2.15, 1), ("chapel", 3.6, 0.8), ("ferris_wheel", 6.6, 0.9))),
    (1.5, (("condo_tower", -5.3, 0.85), ("terrace_apartments", -3.3, 0.72), ("villa", -1.2, 0.8), ("family_house", 1.3, 0.8),
           ("loft_building", 3.2, 0.72), ("art_deco_tower", 5.1, 0.8))),
)


def front(x, terrace=0):
    return TERRACES[terrace][2] - 1.1 * (1 - math.cos(min(abs(x), 9) / 9 * math.pi))


def _outline(terrace, grow=0.0):
    half_width, depth = TERRACES[terrace][1] + grow, HALF_DEPTH + grow
    points = []
    for angle in np.linspace(0, 2 * math.pi, 160, endpoint=False):
        x, side = half_width * math.cos(angle), math.sin(angle)
        points.append((x, front(x, terrace) + HALF_DEPTH + math.copysign(depth * abs(side) ** 0.4, side)))
    return points


def _place(m, name, x, y, z, scale=1.0, turn=-24):
    picture = PICTURES[f"building/{name}"]
    m.u, m.v = picture.footprint
    with m.at(x, y, z, turn, scale):
        picture.draw(m)


def _rocks(m, x, y, spread, count, size):
    for _ in range(count):
        angle, radius = m.random.uniform(0, 2 * math.pi), size * m.random.uniform(0.6, 1.2)
        with m.at(x + spread * math.cos(angle), y + spread * math.sin(angle), turn=m.random.uniform(0, 90)):
            m.lathe(0, 0, 0, [(radius, 0), (radius * 0.9, radius * 0.7), (radius * 0.45, radius * 1.2)], m.random.choice(("stone", "concrete", "stone-")), 6)


def _land(m):
    m.extrude(_outline(0), 0, QUAY - 0.05, "stone-")
    m.extrude(_outline(0, 0.04), QUAY - 0.06, 0.04, "paving")
    m.extrude(_outline(0, -0.75), 0.1, QUAY - 0.11, "grass")
    for terrace in (1, 2):
        top = TERRACES[terrace][0]
        m.extrude(_outline(terrace), 0.1, top - 0.2, "sand")
        m.extrude(_outline(terrace, 0.06), top - 0.14, 0.13, "grass", 0.05)
    for x, y in _outline(0):
        if abs(x) > 10.1:
            _rocks(m, x, y, 0.2, 2, 0.27)


def _tree(m, x, y, z):
    if m.random.random() < 0.25:
        m.pine(x, y, m.random.uniform(1.5, 2.2), z=z)
    else:
        m.tree(x, y, m.random.uniform(1.2, 2.0), m.random.choice(FOLIAGE), z)


def _greenery(m):
    for terrace, (z, half_width, _) in enumerate(TERRACES):
        for x in np.arange(0.7 - half_width, half_width - 0.6, 0.42):
            _tree(m, x, front(x, terrace) + m.random.uniform(2.6, 3.0), z)
        for x, y in _outline(terrace, -0.25)[::2]:
            # A wood along the far edge hides where the terrace ends; a hedge trims the near one.
            if y > front(x, terrace) + HALF_DEPTH:
                _tree(m, x, y, z)
            elif terrace:
                m.bush(x, y, m.random.uniform(1.8, 3.0), m.random.choice(FOLIAGE), z)


def _promenade(m):
    for i, x in enumerate(np.arange(-8.4, 8.5, 0.7)):
        y = front(x) + 0.8 * (x / 10.8) ** 3 * np.sign(x)
        m.cylinder(x, y - 0.05, 0, 0.04, QUAY + 0.05, "wood")
        m.person(x + m.random.uniform(0.15, 0.5), y + m.random.uniform(0.25, 0.5), z=QUAY - 0.02, size=1.2)
        if i % 3 == 0:
            m.palm(x, y + 0.55, 1.5, QUAY - 0.02)
        elif i % 3 == 1:
            m.lamp(x, y + 0.2, 1.2, z=QUAY - 0.02)
        else:
            m.parasol(x, y + 0.45, m.random.choice(("red", "blue", "orange")), 1.2, QUAY - 0.02)


def _jetty(m, x, length):
    with m.at(x, front(x), turn=-14):
        for i, y in enumerate(np.arange(0, -length, -0.12)):
            m.box(0, y, QUAY - 0.07, 0.5, 0.105, 0.035, "tan")
            if i % 5 == 4:
                for side in (-0.25, 0.25):
                    m.cylinder(side, y, 0, 0.035, QUAY + 0.05, "brown")
        m.person(0, 0.4 - length, z=QUAY - 0.03, size=1.3)


def _bay(m):
    for x in (-2.6, 1.6):
        _jetty(m, x, 1.9)
    _place(m, "houseboat", -7.2, -3.4, 0, 0.9, -12)
    for x, y, scale, turn in ((-1.6, -1.5, 0.9, -20), (2.6, -1.6, 0.8, 165), (-4.9, -7.6, 1.6, -15), (-10.2, -6.5, 1.1, 10), (9.6, -7.4, 1.2, 200)):
        _place(m, "sailing_boat", x, y, 0, scale, turn)
    m.cylinder(5.3, -7.2, 0, 1.0, 0.24, "stone")
    _rocks(m, 5.3, -7.2, 1.05, 30, 0.27)
    _place(m, "lighthouse", 5.3, -7.2, 0.25, 1.2)


def town(m):
    with m.at(turn=VIEW[1]):
        _land(m)
        for terrace, (setback, street) in enumerate(STREETS):
            for name, x, scale in street:
                _place(m, name, x, front(x, terrace) + setback, TERRACES[terrace][0] + 0.01, scale)
        _greenery(m)
        _promenade(m)
        _bay(m)
