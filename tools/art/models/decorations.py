"""Gardens, monuments and other things that are only there to please."""

import math
from functools import partial

import numpy as np

from kit import arc, arch, building, circle, glossy, glowing, mix, rectangle, star

decoration = partial(building, atlas="decorations")
SPRAY = glowing("pool+++", 0.3)


def tulip(m, x, y, z, colour):
    m.cylinder(x, y, z, 0.018, 0.05, "green", 0.006, 6)
    m.lathe(x, y, z + 0.045, [(0.008, 0), (0.027, 0.018), (0.021, 0.05)], colour, 10)


def pond(m, x, y, w, d):
    shore = [(x + px * w / 2 * wobble, y + py * d / 2 * wobble)
             for i, (px, py) in enumerate(circle(1, 36)) for wobble in [1 + 0.1 * math.sin(i * math.pi / 6 + 1)]]
    m.extrude(shore, 0, 0.008, "water")
    m.extrude([(x + (px - x) * 0.72, y + (py - y) * 0.72) for px, py in shore], 0, 0.01, mix("water", "blue", 0.25))
    for px, py in shore:
        m.boulder(px, py, m.random.uniform(0.045, 0.07), "stone")


def lily(m, x, y):
    m.extrude([(x, y)] + arc(0.055, 20, 340, 10, x, y), 0.01, 0.006, "lime")
    m.ball(x - 0.01, y, 0.028, 0.02, "pink")


def duck(m, x, y, turn, size, colour):
    with m.at(x, y, 0.01, turn, size):
        m.ball(0, 0, 0.025, 0.05, colour, 0.75)
        m.tube([(-0.03, 0, 0.03), (-0.075, 0, 0.065)], [0.028, 0.004], colour)
        m.ball(0.035, 0, 0.08, 0.03, colour)
        m.box(0.07, 0, 0.068, 0.035, 0.024, 0.01, "orange")
        for side in (-1, 1):
            m.ball(0.05, side * 0.022, 0.09, 0.005, "black")


def footbridge(m, x, y, turn, length, colour):
    with m.at(x, y, 0, turn):
        span = [(t * length / 2, 0.02 + 0.13 * (1 - t * t)) for t in np.linspace(-1, 1, 11)]
        m.plate(span + [(px, pz - 0.03) for px, pz in span[::-1]], 0.09, 0.18, "tan")
        for side in (-0.09, 0.09):
            m.tube([(px, side, pz + 0.08) for px, pz in span], 0.012, colour)
            for px, pz in span[::2]:
                m.cylinder(px, side, pz - 0.03, 0.012, 0.125, colour, sides=8)


def jets(m, count, start, end, z, lift, fall, thickness=0.009):
    for x, y in circle(1, count):
        m.tube([(x * (start + (end - start) * t), y * (start + (end - start) * t),
                 z + 4 * lift * t * (1 - t) - fall * t)
                for t in np.linspace(0, 1, 10)], thickness, SPRAY, 5)
        m.ball(x * end, y * end, z - fall, thickness * 2.6, "white", 0.6)


@decoration("flower_bed", 1, 1)
def flower_bed(m):
    m.lot()
    for z, radius, colours in ((0, 0.42, ("red", "yellow")), (0.05, 0.27, ("pink", "white")), (0.1, 0.13, ("purple",))):
        m.rim(circle(radius, 24), z, 0.05, 0.028, "white")
        m.cylinder(0, 0, z, radius - 0.02, 0.04, "hedge")
        for i, (x, y) in enumerate(circle(radius - 0.075, round(radius * 58))):
            tulip(m, x, y, z + 0.03, colours[i // 3 % len(colours)])
    for x, y in rectangle(0.76, 0.76):
        m.bush(x, y, 0.9)


@decoration("oak_tree", 1, 1)
def oak_tree(m):
    m.lot()
    m.lathe(-0.05, 0.05, 0, [(0.12, 0), (0.07, 0.06), (0.055, 0.25), (0.06, 0.5)], "brown", 10)
    for x, y, z, radius in ((-0.05, 0.05, 0.78, 0.25), (-0.22, -0.13, 0.58, 0.19), (0.15, 0.22, 0.6, 0.2),
                            (0.1, -0.08, 0.64, 0.17), (-0.2, 0.22, 0.6, 0.18)):
        m.tube([(-0.05, 0.05, 0.28), (x, y, z)], 0.028, "brown")
        m.foliage(x, y, z, radius, "leaf", 18)
    with m.facing(0.2, 0.18, 0.1, turn=45):
        m.box(0, 0, 0, 0.13, 0.05, 0.016, "red")
        for x in (-0.055, 0.055):
            m.beam((x, 0, 0), (x, 0, 0.42), 0.008, "cream")
    m.bench(0.02, -0.28)
    m.flowers(-0.3, -0.34, 0.18, 0.14, ("white", "yellow"))
    m.bush(0.35, -0.32)


@decoration("fountain", 1, 1)
def fountain(m):
    m.lot("paving")
    m.fountain(0, 0, 0.4)
    m.lathe(0, 0, 0.32, [(0.03, 0), (0.02, 0.14), (0.04, 0.2), (0.005, 0.24)], SPRAY, 10)
    for x, y in rectangle(0.76, 0.76):
        m.flowers(x, y, 0.13, 0.13)


@decoration("palm_trees", 1, 1, shadow=True)
def palm_trees(m):
    m.palm(-0.28, -0.2, 1.45)
    m.palm(0.2, 0.28, 1.9)
    for i in range(3):
        m.tube([(-0.27 + 0.46 * t + dx, -0.2 + 0.47 * t - dx, 0.28 - 0.62 * t * (1 - t)) for t in np.linspace(0, 1, 9)
                for dx in [(i - 1) * 0.04 * math.sin(t * math.pi)]], 0.019, "white" if i == 1 else "coral")
    m.bush(-0.22, 0.25, 1.5)
    m.boulder(0.33, 0.08, 0.07, "stone")
    m.extrude([(x + 0.22, y - 0.25) for x, y in star(0.08)], 0, 0.018, "orange")


@decoration("anchor_monument", 1, 1)
def anchor_monument(m):
    m.lot("stone")
    m.lathe(0, 0, 0, [(0.3, 0), (0.3, 0.04), (0.22, 0.041), (0.2, 0.15), (0.23, 0.16), (0.23, 0.19)], "white", 8)
    m.cylinder(0, 0, 0.08, 0.218, 0.04, "navy", sides=8)
    with m.facing(0, 0, 0.22):
        m.tube([(0, 0, 0), (0, 0, 0.54)], 0.034, "gold")
        m.tube([(x, 0, z) for x, z in arc(0.24, 190, 350, 12, 0, 0.25)], 0.034, "gold")
        m.tube([(-0.14, 0, 0.44), (0.14, 0, 0.44)], 0.026, "gold")
        for side in (-1, 1):
            m.ball(side * 0.14, 0, 0.44, 0.038, "gold")
            m.plate([(side * 0.15, 0.19), (side * 0.3, 0.15), (side * 0.26, 0.32)], 0.02, 0.04, "gold")
        with m.at(z=0.6, pitch=90):
            m.torus(0, 0, 0, 0.06, 0.022, "gold")
        m.tube([(0.052 * math.cos(a), 0.052 * math.sin(a), 0.08 + a * 0.022) for a in np.linspace(0, 15, 36)], 0.012,
               "red")
    for x, y in rectangle(0.72, 0.72):
        m.flowers(x, y, 0.17, 0.17, ("blue", "white"))


@decoration("duck_pond", 2, 2)
def duck_pond(m):
    m.lot()
    pond(m, 0.05, -0.08, 1.45, 1.3)
    footbridge(m, 0.05, 0.3, 0, 1.25, "white")
    with m.at(0.38, -0.12):
        m.walls(0, 0, 0.18, 0.16, 0.12, "yellow", plinth="wood").gable("red", along="y", overhang=0.025)
        m.plate(arch(0.07, 0.08, 0, 0.04), -0.08, 0.004, "brown")
    duck(m, -0.05, -0.38, 30, 1.8, "white")
    for x, y in ((-0.26, -0.46), (-0.38, -0.34), (-0.42, -0.18)):
        duck(m, x, y, 0, 1.05, "yellow")
    for x, y in ((0.32, -0.42), (0.1, -0.1), (-0.2, 0.02)):
        lily(m, x, y)
    for x, y in circle(0.05, 5, -0.6, -0.05) + circle(0.05, 5, 0.58, -0.52):
        m.banded(x, y, 0, [(0.01, 0), (0.006, 0.15), (0.013, 0.16), (0.013, m.random.uniform(0.2, 0.24))],
                 ("green", "brown", "brown"), 6)
    m.tree(-0.68, 0.66, 1.9)
    for x, y in ((-0.82, 0.3), (-0.35, 0.8), (0.85, 0.0), (-0.82, -0.4)):
        m.bush(x, y, 1.5)
    m.tree(0.1, 0.8, 1.3, "pink")
    m.tree(-0.8, -0.72, 1.1)
    m.bench(0.72, 0.8)
    m.flowers(0.72, -0.82, 0.35, 0.15)
    m.person(-0.4, -0.84)


@decoration("sailing_boat", 1, 1, shadow=True)
def sailing_boat(m):
    m.sloop(0, 0, 20, 1.15, "red", "blue")
    m.person(-0.3, -0.13, "yellow", 0.08)


@decoration("lighthouse", 2, 2, shadow=True)
def lighthouse(m):
    m.ripples(circle(0.93, 44))
    for x, y in circle(0.7, 15):
        m.boulder(x, y, m.random.uniform(0.15, 0.23), "grey", squash=1.0)
    m.lathe(0, 0, 0, [(0.72, 0), (0.68, 0.2), (0.6, 0.22)], "grass")
    with m.at(0.2, 0.18, 0.22):
        m.cylinder(0, 0, 0, 0.3, 0.08, "stone")
        m.banded(0, 0, 0.08, [(0.26 - i * 0.018, i * 0.24) for i in range(6)], ("red", "white"))
        m.lathe(0, 0, 1.24, [(0.17, 0), (0.27, 0.06), (0.27, 0.08)], "white")
        m.railing(arc(0.26, 0, 360, 12), 1.32, colour="navy")
        m.cylinder(0, 0, 1.32, 0.14, 0.22, glowing("lemon", 0.8))
        for x, y in circle(0.142, 8):
            m.cylinder(x, y, 1.32, 0.009, 0.22, "navy", sides=4)
        m.dome(0, 0, 1.55, 0.16, "red", 0.9)
        with m.at(turn=40):
            with m.at(y=-0.262):
                m.door(0, "navy", z=0.06, arched=True)
            for z, y in ((0.6, -0.222), (0.85, -0.202)):
                with m.at(y=y):
                    m.window(0, z, 0.06, 0.1, shape="arch", bars=(1, 1))
    house = m.walls(-0.28, -0.15, 0.5, 0.4, 0.28, "white", z=0.22).windows(columns=2, shutters="blue", w=0.08)
    house.gable("red")
    m.chimney(-0.42, -0.1, 0.6, 0.15)
    m.flowers(0.2, -0.42, 0.25, 0.1, z=0.22)


@decoration("bandstand", 1, 1)
def bandstand(m):
    m.lot()
    m.banded(0, 0, 0, [(0.36, 0), (0.36, 0.07), (0.38, 0.09)], ("brick", "white"), 8)
    posts = circle(0.33, 8)
    for x, y in posts:
        m.column(x, y, 0.09, 0.4, 0.015)
    m.railing(posts[7:] + posts[:7], 0.09)
    with m.at(turn=45):
        m.steps(0, -0.34, 0.2, 0.09)
    m.cylinder(0, 0, 0.47, 0.38, 0.04, "white", sides=8)
    m.gored(0, 0, 0.51, [(0.41, 0), (0.26, 0.07), (0.12, 0.17), (0.03, 0.3)], ("copper", "teal"), 16)
    m.finial(0, 0, 0.8)
    for x, y in ((0.17, -0.1), (0.02, -0.2), (0.2, 0.08)):
        m.person(x, y, "red", 0.09)
        m.tube([(x + 0.01, y - 0.01, 0.2), (x + 0.05, y - 0.05, 0.21), (x + 0.07, y - 0.07, 0.22)],
               [0.006, 0.01, 0.03], "gold")
    for x, y in ((-0.38, -0.38), (0.38, 0.38)):
        m.flowers(x, y, 0.15, 0.15)


@decoration("hedge_maze", 2, 2)
def hedge_maze(m):
    m.lot("sand+", "grass")
    walls = ([(-0.15, -0.85), (-0.85, -0.85), (-0.85, 0.85), (0.85, 0.85), (0.85, -0.85), (0.15, -0.85)],
             [(0.57, 0.25), (0.57, -0.57), (-0.57, -0.57), (-0.57, -0.1)], [(-0.57, 0.2), (-0.57, 0.57), (0.57, 0.57)],
             [(-0.29, 0.29), (-0.29, -0.29), (0.29, -0.29), (0.29, 0.29), (0, 0.29)], [(0.29, 0), (0.57, 0)],
             [(0.3, -0.57), (0.3, -0.85)], [(-0.2, 0.57), (-0.2, 0.85)], [(-0.57, -0.29), (-0.29, -0.29)])
    for wall in walls:
        m.hedge(wall, 0.1, 0.075, "leaf")
    m.column(0, 0, 0, 0.2, 0.045)
    m.statue(0, 0, 0.2, 1.3)
    for i, (x, z) in enumerate(arc(0.15, -30, 210, 12, 0, 0.2)):
        m.ball(x, -0.85, z, 0.036, "pink" if i % 2 else "leaf")
    for x, y in rectangle(1.7, 1.7):
        m.cypress(x, y, 0.95, "pine", 0.06)
    m.crowd((0.71, -0.2), (-0.3, -0.69), (-0.42, 0.3))


@decoration("carousel", 2, 2)
def carousel(m):
    m.lot("paving")
    m.banded(0, 0, 0, [(0.85, 0), (0.85, 0.04), (0.76, 0.041), (0.76, 0.1)], ("white", "teal", "teal"), 32)
    m.gored(0, 0, 0.103, [(0.73, 0), (0.1, 0.001)], ("cream", "rose"), 16)
    m.gored(0, 0, 0.1, [(0.2, 0), (0.2, 0.7)], ("gold", "sky"))
    for i, (x, y) in enumerate(circle(0.6, 9)):
        m.cylinder(x, y, 0.1, 0.011, 0.68, "gold", sides=8)
        lift = 0.13 + i % 2 * 0.08
        m.animal(x, y, 110 + i * 40, ("white", "pink", "sky")[i % 3], 1.55, lift, nose="cream")
        m.ball(x, y, lift + 0.16, 0.055, ("red", "purple", "yellow")[i % 3], 0.6)
    m.cylinder(0, 0, 0.76, 0.76, 0.1, "teal", sides=32)
    for x, y in circle(0.765, 28):
        m.ball(x, y, 0.81, 0.022, "light")
        m.ball(x * 0.97, y * 0.97, 0.87, 0.036, "gold")
    m.gored(0, 0, 0.86, [(0.74, 0), (0.45, 0.13), (0.2, 0.3), (0.02, 0.52)], ("red", "white"), 16)
    m.flag(0, 0, 1.35, 0.24, "yellow")
    for x, y in ((-0.8, -0.8), (0.8, 0.8)):
        m.flowers(x, y, 0.2, 0.2)
    m.crowd((0.8, -0.7), (0.68, -0.82))
    m.balloons(0.85, -0.66, 0.06)


@decoration("sandcastle", 1, 1, shadow=True)
def sandcastle(m):
    def turret(x, y, z, radius, h):
        m.lathe(x, y, z, [(radius * 1.15, 0), (radius * 0.9, h * 0.8), (radius * 1.1, h * 0.84), (radius * 1.1, h)],
                "straw")
        for px, py in circle(radius * 0.92, 7, x, y):
            m.box(px, py, z + h, 0.028, 0.028, 0.03, "straw")

    m.cylinder(0, 0, 0, 0.46, 0.006, "water", sides=28)
    m.torus(0, 0, 0, 0.46, 0.024, "straw+")
    m.cylinder(0, 0, 0, 0.38, 0.03, "straw-", 0.35)
    m.rim(rectangle(0.46, 0.46), 0.03, 0.13, 0.05, "straw")
    for x, y in rectangle(0.42, 0.42):
        turret(x, y, 0.03, 0.07, 0.22)
    turret(0, 0, 0.03, 0.125, 0.32)
    turret(0, 0, 0.35, 0.065, 0.14)
    m.flag(0, 0, 0.49, 0.2, "red", 0.7)
    m.plate(arch(0.1, 0.11, 0, 0.03), -0.23, 0.004, "brown")
    m.box(0, -0.36, 0.03, 0.1, 0.22, 0.01, "wood")
    with m.at(0.232, 0, 0.095, 90):
        m.plate(star(0.055), 0, 0.012, "coral")
    m.cylinder(0.39, -0.39, 0, 0.045, 0.09, "blue", 0.06)
    m.cylinder(0.39, -0.39, 0.09, 0.05, 0.003, "sand")
    with m.facing(-0.39, -0.39, 0.055):
        m.gored(0, 0, 0, arc(0.055, -90, 90, 8), ("red", "white", "blue", "yellow"), 8)


@decoration("clock_tower", 1, 1)
def clock_tower(m):
    m.lot("paving")
    m.box(0, 0, 0, 0.56, 0.56, 0.05, "stone")
    shaft = m.walls(0, 0, 0.38, 0.38, 1.0, "brick", trim="cream").bricks()
    shaft.windows(columns=1, shape="arch", frame="cream", door="navy", w=0.08, h=0.17)
    head = m.walls(0, 0, 0.46, 0.46, 0.38, "cream", z=1.0).band(0, "white", 0.03, 0.02)
    for _ in head.faces():
        m.clock(0, 0.2, 0.28)
    m.finial(0, 0, head.hip("copper", 0.48, 0.03))
    for x, y in rectangle(0.46, 0.46):
        m.finial(x, y, head.top + 0.02)
    for x, y in rectangle(0.74, 0.74):
        m.flowers(x, y, 0.15, 0.15)


@decoration("pagoda_garden", 2, 2)
def pagoda_garden(m):
    m.lot()
    m.box(-0.35, 0.38, 0, 0.9, 0.9, 0.08, "stone")
    for level in range(4):
        w, z = 0.6 - level * 0.1, 0.08 + level * 0.34
        storey = m.walls(-0.35, 0.38, w, w, 0.28, "cream", z=z).corners("red")
        for length in storey.faces():
            m.glazing(0, 0.03, length - 0.12, 0.14, 3, frame="red", glass="light")
        with m.at(-0.35, 0.38, z + 0.22):
            m.hip_roof(w + 0.3, w + 0.3, 0.15, "teal-", min(0.24, w / 2 + 0.148) if level < 3 else None, "red")
            for x, y in rectangle(w + 0.3, w + 0.3):
                m.tube([(x * 0.8, y * 0.8, 0.06), (x, y, 0.04), (x * 1.1, y * 1.1, 0.1)], [0.02, 0.018, 0.006], "gold")
                m.ball(x, y, -0.04, 0.026, glowing("red", 0.3))
    m.banded(-0.35, 0.38, 1.46, [(0.012 + (0.05 - i * 0.005) * (i % 2), i * 0.035) for i in range(9)], ("gold",), 10)
    pond(m, 0.32, -0.42, 1.05, 0.8)
    footbridge(m, 0.32, -0.42, 70, 0.85, "red")
    lily(m, 0.6, -0.48)
    for x, y in ((0.02, -0.45), (0.1, -0.58), (0.58, -0.3)):
        m.tube([(x - 0.04, y, 0.012), (x, y + 0.01, 0.012), (x + 0.04, y, 0.012)], [0.004, 0.016, 0.008], "orange")
    m.tree(0.62, 0.58, 1.8, "pink")
    m.tree(-0.7, -0.62, 1.4, "pink")
    m.bush(0.8, 0.15, 1.5, "coral")
    m.paving(-0.35, -0.3, 0.2, 0.5, "stone")


@decoration("pirate_ship", 2, 1, shadow=True)
def pirate_ship(m):
    m.hull(1.6, 0.56, 0.26, "brown", stripe="gold")
    castle = m.walls(-0.57, 0, 0.4, 0.44, 0.17, "maroon", z=0.26)
    castle.windows(columns=3, w=0.06, h=0.07, frame="gold", glass="light", sill=False, bars=(1, 1)).flat("gold", "tan")
    for x in (-0.3, -0.08, 0.14, 0.34):
        m.box(x, -0.255, 0.13, 0.08, 0.03, 0.07, "red")
        m.tube([(x, -0.25, 0.165), (x, -0.34, 0.17)], 0.02, "black")
    m.tube([(0.65, 0, 0.26), (0.98, 0, 0.45)], 0.016, "wood")
    m.sail((0.96, 0, 0.46), (0.5, 0, 0.45), (0.36, 0, 1.1), ("cream",) * 4)
    for x, h, w, colours in ((0.33, 0.95, 0.22, ("red", "cream")), (-0.2, 1.25, 0.3, ("charcoal",))):
        m.cylinder(x, 0, 0.26, 0.02, h, "wood")
        m.cylinder(x, 0, 0.12 + h, 0.05, 0.06, "brown", 0.06)
        m.flag(x, 0, 0.26 + h, 0.12, "red", 0.9)
        with m.at(x, 0, 0.45, 50):
            tall = h - 0.38
            m.beam((-w - 0.04, -0.02, tall), (w + 0.04, -0.02, tall), 0.024, "wood")
            for i in range(7):
                m.add([((i + k - 3.5) * w / 3.5, -0.03 - 0.1 * math.sin(t * math.pi), t * tall)
                       for t in np.linspace(0, 1, 9) for k in (0, 1)],
                      [(j, j + 1, j + 3, j + 2) for j in range(0, 16, 2)], colours[i % len(colours)], True)
    with m.at(-0.2, 0, 0.9, 50), m.at(y=-0.135):
        for side in (-1, 1):
            m.tube([(side * 0.15, 0, -0.17), (-side * 0.15, 0, -0.02)], 0.017, "white")
            m.ball(side * 0.038, -0.03, 0.06, 0.026, "black")
        m.plate(circle(0.095, 16, 0, 0.07), 0, 0.035, "white")
        m.box(0, -0.018, -0.06, 0.1, 0.035, 0.06, "white")


@decoration("triumphal_arch", 2, 1)
def triumphal_arch(m):
    m.lot("stone")
    outline = [(-0.62, 0), (-0.22, 0), *arc(0.22, 180, 0, 12, 0, 0.48), (0.22, 0), (0.62, 0), (0.62, 0.85),
               (-0.62, 0.85)]
    m.plate(outline, 0.22, 0.44, "cream")
    m.tube([(x, -0.22, z) for x, z in arc(0.24, 0, 180, 12, 0, 0.48)], 0.025, "white")
    for z, h, grow, colour in ((0.8, 0.06, 0.16, "white"), (0.86, 0.17, 0, "cream"), (1.03, 0.04, 0.1, "white")):
        m.box(0, 0, z, 1.24 + grow, 0.44 + grow, h, colour)
    for x in np.linspace(-0.5, 0.5, 7):
        m.plate([(x + px, 0.94 + pz) for px, pz in star(0.05)], -0.22, 0.012, "gold")
    for side in (-1, 1):
        m.box(side * 0.44, -0.03, 0, 0.42, 0.56, 0.14, "white")
        for x in (0.3, 0.58):
            m.column(side * x, -0.26, 0.14, 0.66, 0.032)
        m.plate(arch(0.14, 0.34, side * 0.44, 0.25), -0.22, 0.005, "navy")
        m.statue(side * 0.44, -0.25, 0.25, 0.9)
        m.flag(side * 0.55, 0, 1.07, 0.3, "red", 0.8)
        m.animal(side * 0.2, -0.03, -90, "gold", 1.5, 1.07, nose="gold")
        m.flowers(side * 0.82, 0, 0.16, 0.75)
    with m.at(0.62, 0, 0, 90):
        m.sign(0, 0.55, 0.2, colour="navy")
        m.plate([(x, 0.55 + z) for x, z in star(0.08)], -0.03, 0.01, "gold")
    m.statue(0, 0.05, 1.07, 2.0)
    m.patch(0, 0, 0.3, 0.9, "red", 0.01)


@decoration("hot_air_balloon", 1, 1)
def hot_air_balloon(m):
    m.lot()
    m.cylinder(0, 0, 0, 0.26, 0.008, "sand")
    m.banded(0, 0, 0.2, [(0.075, 0), (0.085, 0.04), (0.09, 0.08), (0.1, 0.1)], ("wood", "tan", "brown"), 12)
    m.person(0.02, -0.02, z=0.22)
    for x, y in circle(1, 4):
        m.beam((x * 0.09, y * 0.09, 0.3), (x * 0.11, y * 0.11, 0.52), 0.008, "brown")
        m.beam((x * 0.08, y * 0.08, 0.22), (x * 0.3, y * 0.3, 0), 0.007, "cream")
        m.ball(x * 0.3, y * 0.3, 0.02, 0.03, "tan")
    m.ball(0, 0, 0.45, 0.028, glowing("orange"), 1.6)
    m.cylinder(0, 0, 0.5, 0.1, 0.06, "navy", 0.14)
    m.gored(0, 0, 0.55, [(0.12, 0), (0.24, 0.16)] + arc(0.41, -30, 90, 10, 0, 0.54),
            [glowing(c, 0.1) for c in ("red", "orange", "yellow", "white", "sky", "blue")], 18)
    m.flowers(-0.33, -0.35, 0.18, 0.14)
    m.bush(0.36, 0.34, 1.2)


@decoration("palm_house", 2, 2)
def palm_house(m):
    m.lot()
    m.paving(0, -0.55, 0.35, 0.8)
    glass = glossy(mix("mint", "glass", 0.4))
    for turn, length, y in ((0, 1.7, 0.25), (90, 1.2, 0.15)):
        with m.at(0, y, 0, turn):
            wing = m.walls(0, 0, length, 0.6, 0.3, "white", plinth="brick")
            m.vault(0, 0, 0.3, length, 0.6, 0.28, glass, count=9, end=glass)
            for py, pz in arc(1, 30, 150, 4):
                m.beam((-length / 2, py * 0.3, 0.3 + pz * 0.28), (length / 2, py * 0.3, 0.3 + pz * 0.28), 0.014,
                       "white")
            for side in wing.faces() if turn == 0 else ():
                m.glazing(0, 0.06, side - 0.06, 0.22, glass="copper")
    with m.at(0.3, -0.25, 0, 90):
        m.glazing(0, 0.06, 0.36, 0.22, glass="copper")
    with m.at(0, -0.452):
        m.glazing(0, 0.06, 0.54, 0.22, glass="copper")
        m.door(0, "green", 0.18, 0.27, arched=True, double=True)
        m.window(0, 0.34, 0.16, 0.16, shape="round")
    m.cylinder(0, 0.25, 0.4, 0.4, 0.36, glass)
    for x, y in circle(0.405, 12, 0, 0.25):
        m.cylinder(x, y, 0.4, 0.012, 0.36, "white", sides=4)
    m.dome(0, 0.25, 0.76, 0.4, glass, 1.05, "white")
    for side, colours in ((-1, ("red", "orange")), (1, ("purple", "pink"))):
        m.flowers(side * 0.58, -0.78, 0.55, 0.17, colours)
        m.palm(side * 0.68, -0.45, 1.15)
    m.person(0.05, -0.75)


@decoration("grand_fountain", 2, 2)
def grand_fountain(m):
    m.lot("stone")
    basin = [(x * r, y * r) for i, (x, y) in enumerate(circle(1, 64))
             for r in [0.8 + 0.09 * abs(math.sin(i * math.pi / 8))]]
    m.rim(basin, 0, 0.09, 0.05, "white")
    m.extrude([(x * 0.97, y * 0.97) for x, y in basin], 0, 0.06, "pool")
    for z, radius in ((0.06, 0.46), (0.38, 0.27)):
        m.lathe(0, 0, z, [(radius * 0.45, 0), (radius * 0.25, 0.14), (radius * 0.85, 0.24), (radius, 0.31)], "white")
        m.torus(0, 0, z + 0.31, radius, 0.018, "gold")
        m.cylinder(0, 0, z + 0.31, radius - 0.01, 0.006, "pool")
        jets(m, round(radius * 34), radius, radius + 0.13, z + 0.32, 0.08, 0.31)
    m.column(0, 0, 0.69, 0.2, 0.045)
    m.statue(0, 0, 0.89, 2.0)
    for turn in (0, 90, 180, 270):
        with m.at(turn=turn):
            m.tube([(0.72 + x, 0, z) for x, z in arc(0.12, -30, 140, 7, -0.06, 0.12)],
                   [0.01, 0.02, 0.034, 0.042, 0.044, 0.038, 0.024, 0.008], "gold")
            m.plate([(0.74, 0.22), (0.76, 0.32), (0.68, 0.26)], 0.008, 0.016, "gold")
    for x, y in rectangle(1.64, 1.64):
        m.flowers(x, y, 0.22, 0.22)
    for x, y in ((-0.82, -0.82), (0.82, 0.82)):
        m.lamp(x, y, 1.3)
