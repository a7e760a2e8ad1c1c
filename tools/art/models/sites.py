"""A construction site for every footprint in the catalogue. The raised bed lets it stand in water too."""

import numpy as np

from kit import circle, picture, rectangle
from roster import footprints

BED = 0.03
LIFT = 0.26
BAY = 0.42


def hoarding(m, path):
    for a, b in zip(path, path[1:]):
        points = np.linspace(a, b, round(np.hypot(*np.subtract(a, b)) / 0.075) + 1)
        for i, (p, q) in enumerate(zip(points, points[1:])):
            m.beam((*p, 0.075), (*q, 0.075), 0.028, "white" if i % 2 else "red")
            if i % 3 == 0:
                m.box(*p, 0, 0.02, 0.02, 0.1, "white")


def girders(m, xs, ys, z, laid):
    """One floor of the frame, its top at z, with or without its slab."""
    for x in xs:
        m.beam((x, ys[0], z), (x, ys[-1], z), 0.032, "terracotta")
        for y in ys:
            m.box(x, y, z - LIFT, 0.036, 0.036, LIFT + (0 if laid else 0.04), "terracotta")
    for y in ys:
        m.beam((xs[0], y, z), (xs[-1], y, z), 0.032, "terracotta")
    for row, (near, far) in enumerate(zip(ys, ys[1:])) if laid else ():
        for column, (left, right) in enumerate(zip(xs, xs[1:])):
            # The slab has not reached the nearest corner yet.
            gap = row + len(xs) - 2 - column - (len(xs) + len(ys)) // 4
            if gap >= 0 or column == 0:
                m.box((left + right) / 2, (near + far) / 2, z, right - left - 0.03, far - near - 0.03, 0.022,
                      "straw" if gap == 0 else "concrete+")


def shell(m, x, y, w, d, floors):
    """Brick below, bare girders above, and scaffolding along the front."""
    m.box(x, y, 0, w + 0.05, d + 0.05, 0.03, "concrete")
    xs, ys = (np.linspace(c - side / 2, c + side / 2, max(2, round(side / BAY) + 1)) for c, side in ((x, w), (y, d)))
    for floor in range(floors):
        # Each floor is less far along than the one under it.
        across, deep = (max(2, round(len(axis) * (1 - floor * 0.2))) for axis in (xs, ys))
        girders(m, xs[:across], ys[-deep:], (floor + 1) * LIFT, laid=floor < floors - 1)
        if floor and deep < len(ys) - floor + 1 and across > 2:
            (timber, pipes)[floor % 2](m, xs[1] - 0.08, ys[-deep] - BAY / 2, floor * LIFT + 0.022)
            builder(m, xs[0] + 0.12, ys[-deep] - BAY / 2, floor * LIFT + 0.022)
    for turn, length, out in ((0, w, d / 2), (90, d, w / 2)):
        with m.at(x, y, 0.03, turn):
            for course in range(6):
                for px in np.arange(0.04 - length / 2 + course % 2 * 0.04, length / 2 - 0.03 - course * length * 0.1, 0.08):
                    m.box(px * (-1 if turn else 1), -out, course * 0.037, 0.075, 0.04, 0.034,
                          m.random.choice(("brick", "brick+", "coral")), 0)
    front = ys[0] - 0.08
    m.box(x, front, LIFT - 0.02, w + 0.04, 0.1, 0.014, "straw")
    m.railing([(xs[0], front - 0.05), (xs[-1], front - 0.05)], 0, LIFT + 0.07, "blue", BAY)
    for left, right in zip(xs, xs[1:]):
        m.beam((left, front - 0.05, 0), (right, front - 0.05, LIFT), 0.01, "blue")
    builder(m, x, front, LIFT)


def crane(m, x, y, h, jib):
    m.box(x, y, 0, 0.18, 0.18, 0.05, "concrete")
    corners = rectangle(0.08, 0.08, 0, x, y)
    for i, corner in enumerate(corners):
        m.beam((*corner, 0), (*corner, h), 0.016, "yellow")
        for k, z in enumerate(np.arange(0.05, h - 0.08, 0.1)):
            m.beam((*corners[i - k % 2], z), (*corners[i - 1 + k % 2], z + 0.1), 0.011, "yellow")
    with m.at(x, y, h, 200):
        m.box(0.03, 0.07, -0.09, 0.12, 0.09, 0.1, "red")
        m.box(0.045, 0.078, -0.05, 0.096, 0.08, 0.045, "glass")
        m.box(jib / 2 - 0.1, 0, 0, jib + 0.2, 0.05, 0.018, "yellow")
        m.beam((0, 0, 0.075), (jib - 0.05, 0, 0.075), 0.015, "yellow")
        for k, px in enumerate(np.arange(0, jib - 0.05, 0.06)):
            m.beam((px, 0, 0.075 * (1 - k % 2)), (px + 0.06, 0, 0.075 * (k % 2)), 0.011, "yellow")
        m.box(-0.16, 0, -0.04, 0.09, 0.08, 0.1, "grey")
        m.taper(0, 0, 0, 0.07, 0.07, 0.22, 0.015, 0.015, "yellow")
        for end in (-0.18, jib * 0.6):
            m.beam((0, 0, 0.22), (end, 0, 0.07), 0.007, "charcoal")
        m.beam((jib * 0.8, 0, 0), (jib * 0.8, 0, -0.18), 0.008, "charcoal")
        m.ball(jib * 0.8, 0, -0.17, 0.02, "red")
        m.box(jib * 0.8, 0, -0.22, 0.035, 0.3, 0.03, "terracotta")


def builder(m, x, y, z=0.0):
    m.person(x, y, "orange", z)
    m.ball(x, y, z + 0.136, 0.024, "yellow", 0.7)


def sand_heap(m, x, y):
    m.lathe(x, y, 0, [(0.13, 0), (0.08, 0.05), (0.03, 0.11), (0.002, 0.12)], "lemon", 12)
    m.beam((x + 0.04, y - 0.04, 0.05), (x + 0.09, y - 0.06, 0.2), 0.011, "brown")


def timber(m, x, y, z=0.0):
    for layer in range(3):
        for py in (-0.04, 0, 0.04):
            m.box(x + m.random.uniform(-0.015, 0.015), y + py, z + layer * 0.022, 0.3, 0.034, 0.02, m.random.choice(("straw", "sand")))


def pipes(m, x, y, floor=0.0):
    for py, z in ((-0.04, floor + 0.04), (0.04, floor + 0.04), (0, floor + 0.108)):
        m.tube([(x - 0.13, y + py, z), (x + 0.13, y + py, z)], 0.04, "sky")
        m.tube([(x, y + py, z), (x + 0.132, y + py, z)], 0.027, "navy")


def digger(m, x, y):
    with m.at(x, y, turn=10):
        for side in (-0.065, 0.065):
            m.box(-0.06, side, 0, 0.22, 0.045, 0.045, "charcoal", 0.014)
        m.box(-0.07, 0, 0.045, 0.2, 0.15, 0.06, "yellow")
        m.box(-0.04, -0.02, 0.105, 0.095, 0.095, 0.06, "glass")
        m.box(-0.04, -0.02, 0.165, 0.11, 0.11, 0.015, "yellow")
        m.tube([(0, 0.04, 0.08), (0.12, 0.04, 0.24), (0.21, 0.04, 0.09)], 0.022, "yellow", 4)
        m.taper(0.2, 0.04, 0.03, 0.04, 0.08, 0.06, 0.08, 0.08, "charcoal")


def cabin(m, x, y):
    m.walls(x, y, 0.38, 0.22, 0.22, "blue", plinth=None).windows(2, h=0.08, sill=False).flat("white", "white")


def site(m):
    m.box(0, 0, -0.03, m.u - 0.04, m.v - 0.04, 0.03 + BED, "wood", radius=0.04)
    half_u, half_v = m.u / 2 - 0.06, m.v / 2 - 0.06
    apron = 0.5 if m.v > 1 else 0.18
    with m.at(z=BED):
        m.patch(0, 0, m.u - 0.1, m.v - 0.1, "tan+")
        for _ in range(m.u * m.v * 8):
            m.extrude(circle(m.random.uniform(0.02, 0.07), 7, *(m.random.uniform(-1, 1) * (h - 0.08) for h in (half_u, half_v))),
                      0.008, 0.003, "tan")
        w, d, floors = m.u - (0.75 if m.u > 1 else 0.48), m.v - 0.36 - apron, min(m.u, m.v, 3) + (m.u > 1)
        shell(m, 0.12 - half_u + w / 2, half_v - 0.1 - d / 2, w, d, floors)
        crane(m, half_u - (0.22 if m.u > 1 else 0.12), half_v - 0.25, floors * LIFT + 0.42, max(0.55, m.u * 0.45))
        sand_heap(m, half_u - 0.17, 0.2 - half_v)
        if m.v > 1:
            for x, supply in zip(np.arange(0.3 - half_u, half_u - 0.4, 0.52), (cabin, digger, timber, pipes, timber, digger)):
                supply(m, x, 0.24 - half_v)
            for y, supply in zip(np.arange(0.62 - half_v, half_v - 0.5, 0.42), (pipes, timber, sand_heap, cabin, timber, pipes)):
                supply(m, half_u - 0.25, y)
        if m.u > 1:
            builder(m, half_u - 0.38, 0.36 - half_v)
        edge = rectangle(half_u * 2, half_v * 2)
        hoarding(m, edge + edge[:1])


for u, v in footprints():
    picture(f"site/{u}x{v}", "sites", footprint=(u, v))(site)
