"""Power plants, from the windmill to the fusion reactor."""

import math
from functools import partial

import numpy as np

from kit import arc, building, circle, glossy, glowing, rectangle

plant = partial(building, atlas="power")


def turbine(m, z, h, blade, tip, spin):
    m.cylinder(0, 0, z, 0.06, h, "white", 0.03)
    with m.at(0, 0, z + h, 25):
        m.box(0, 0.03, -0.045, 0.09, 0.24, 0.09, tip, 0.02, 0.04)
        m.ball(0, -0.11, 0, 0.05, "white")
        for i in range(3):
            with m.at(y=-0.1, roll=spin + i * 120, scale=(1, 1, blade)):
                m.plate([(-0.018, 0), (0.018, 0), (0.07, 0.22), (0.028, 0.8), (-0.016, 0.8)], 0, 0.018, "white")
                m.plate([(-0.016, 0.8), (0.028, 0.8), (0.01, 1), (-0.012, 1)], 0, 0.018, tip)


def cooling_tower(m, x, y, radius, h, band):
    profile = [(radius * math.hypot(0.6, (t - 0.72) * 1.11), 0.08 + h * t) for t in np.linspace(0, 1, 13)]
    m.cylinder(x, y, 0, radius * 0.92, 0.08, "charcoal")
    for px, py in circle(radius * 0.98, 20, x, y):
        m.cylinder(px, py, 0, 0.018, 0.09, "white", sides=6)
    m.banded(x, y, 0, profile, ["white"] * 9 + [band, "white", band], 32)
    m.cylinder(x, y, 0.08 + h, profile[-1][0] - 0.03, 0.004, "slate")
    m.steam(x, y, h + 0.1, radius * 4.6)


@plant("windmill", 1, 1)
def windmill(m):
    m.lot()
    with m.at(-0.05, 0.05):
        m.cylinder(0, 0, 0, 0.27, 0.22, "brick", 0.25, 8)
        m.cylinder(0, 0, 0.22, 0.32, 0.02, "wood", sides=8)
        m.railing(circle(0.31, 8) + circle(0.31, 8)[:1], 0.24, 0.06)
        m.banded(0, 0, 0.24, [(0.23 - i * 0.01, i * 0.055) for i in range(9)], ("cream", "white"), 8)
        m.dome(0, 0, 0.68, 0.17, "red", 1.1, finial=None)
        with m.at(y=-0.245):
            m.door(0, "blue", 0.1, 0.17, arched=True)
        with m.at(0.195, 0, 0, 90):
            m.window(0, 0.38, 0.07, 0.1, shape="arch")
        with m.at(0, 0, 0.72, 20), m.at(y=-0.25, pitch=-10):
            m.tube([(0, 0.15, 0), (0, -0.02, 0)], 0.025, "brown")
            m.ball(0, -0.025, 0, 0.035, "red")
            for i in range(4):
                with m.at(roll=38 + i * 90):
                    m.box(0, -0.012, 0, 0.022, 0.022, 0.48, "brown")
                    m.box(0.06, 0, 0.11, 0.11, 0.006, 0.36, "white")
                    m.box(0.115, -0.004, 0.11, 0.01, 0.01, 0.36, "wood")
                    for z in np.linspace(0.11, 0.46, 5):
                        m.box(0.06, -0.005, z, 0.12, 0.01, 0.01, "wood")
    m.flowers(0.36, -0.1, 0.13, 0.6, ("red", "yellow"))
    m.paving(-0.05, -0.35, 0.14, 0.2)
    m.bush(-0.35, -0.35)


@plant("wind_turbine", 1, 1)
def wind_turbine(m):
    m.lot()
    m.cylinder(0, 0, 0, 0.19, 0.035, "concrete", sides=8)
    m.banded(0, 0, 0.03, [(0.064 - i * 0.002, i * 0.08) for i in range(4)], ("green", "lime", "lime++"))
    turbine(m, 0, 1.15, 0.56, "red", 15)
    m.transformer(0.28, -0.28)
    m.bush(-0.33, -0.3, 1.3)
    m.flowers(0.32, 0.28, 0.18, 0.22, ("white", "yellow"))


@plant("offshore_turbine", 1, 1, shadow=True)
def offshore_turbine(m):
    m.lattice(0, 0, 0, 0.42, 0.22, 0.34, "yellow", 2, 0.045)
    for x, y in rectangle(0.42, 0.42):
        m.ripples(circle(0.08, 12, x, y))
    m.box(0, 0, 0.34, 0.38, 0.38, 0.03, "slate")
    m.railing(rectangle(0.36, 0.36) + [(0.18, 0.18)], 0.37, 0.07, "yellow")
    turbine(m, 0.37, 1.05, 0.62, "blue", 95)
    m.buoy(-0.36, -0.4)


@plant("solar_farm", 2, 2)
def solar_farm(m):
    m.lot()
    for y in (-0.68, -0.24, 0.2):
        for x in (-0.44, 0.44):
            m.solar_array(x, y, 0.76, 0.24)
    m.solar_array(0.44, 0.66, 0.76, 0.24)
    hut = m.walls(-0.6, 0.68, 0.5, 0.36, 0.34, "white", plinth="yellow")
    top = hut.flat("yellow")
    for _ in hut.faces():
        m.bolt(0, 0.21, 0.15)
    with m.facing(-0.6, 0.68, top + 0.22):
        m.ball(0, 0, 0, 0.11, glowing("yellow", 0.35))
        for i in range(10):
            with m.at(roll=i * 36):
                m.cone(0, 0, 0.125, 0.035, 0.09, glowing("orange", 0.3), 6)
    m.transformer(-0.18, 0.7)


@plant("coal_plant", 3, 2)
def coal_plant(m):
    m.lot("concrete")
    for x in (-1.05, -0.55):
        m.stack(x, 0.7, 0, 0.15, 1.65, ("brick", "white"), "grey+")
    boiler = m.walls(-0.75, 0.1, 1.15, 0.8, 0.9, "brick", floors=2, trim="cream").bricks(50)
    boiler.windows(columns=4, shape="arch", w=0.14, frame="cream", glass="light", door="charcoal")
    boiler.gable("slate", 0.3)
    with boiler.face("right"):
        m.bolt(0, 0.98, 0.18)
    hall = m.walls(0.25, 0.5, 0.85, 0.7, 0.42, "brick").bricks().windows(shape="arch", frame="cream")
    hall.gable("slate", 0.2)
    for x, y, size in ((0.95, -0.4, 0.42), (0.5, -0.6, 0.26)):
        m.cone(x, y, 0, size, size * 0.85, "black+", 12)
        for _ in range(round(size * 130)):
            angle, t = m.random.uniform(0, 6.3), m.random.random() ** 0.5
            m.boulder(x + math.cos(angle) * size * t, y + math.sin(angle) * size * t, 0.045, "black",
                      size * 0.8 * (1 - t))
    with m.at(0.72, -0.15, 0.18, 180, roll=-30):
        m.box(0.52, 0, 0, 1.04, 0.15, 0.05, "yellow")
        m.box(0.52, 0, 0.05, 1.02, 0.1, 0.008, "black")
    m.lattice(0.15, -0.15, 0, 0.16, 0.12, 0.5, "yellow", 3)
    m.lorry(-0.3, -0.68, 0, "orange", "charcoal")
    m.pylon(1.15, 0.62, 1.0)
    for x in (-1.2, -0.95):
        m.transformer(x, -0.7)


@plant("tidal_generator", 2, 1, shadow=True)
def tidal_generator(m):
    for x in (-0.78, 0, 0.78):
        m.box(x, 0, 0, 0.26, 0.8, 0.3, "white", 0.02, 0.12)
        m.box(x, 0, 0, 0.27, 0.81, 0.08, "navy", radius=0.12)
        m.ripples(rectangle(0.36, 0.9, 0.17, x))
    m.tube([(-0.8, -0.05, 0.3), (0.8, -0.05, 0.3)], 0.035, "steel")
    for x in (-0.39, 0.39):
        with m.at(x, -0.05, 0.3, roll=90):
            for z in (-0.19, 0.19):
                m.torus(0, 0, z, 0.3, 0.02, "yellow")
            for i in range(10):
                with m.at(turn=i * 36):
                    m.box(0.24, 0, -0.19, 0.17, 0.018, 0.38, "orange" if i % 2 else "yellow")
                    for z in (-0.19, 0.19):
                        m.beam((0, 0, z), (0.3, 0, z), 0.018, "white")
        for px in np.linspace(x - 0.2, x + 0.2, 6):
            m.ball(px, -0.3 - m.random.uniform(0, 0.08), 0.02, m.random.uniform(0.035, 0.055), glowing("white", 0.2))
    cabin = m.walls(0, 0.05, 0.26, 0.5, 0.5, "teal", z=0.3)
    with cabin.face():
        m.bolt(0, 0.32, 0.17)
    with cabin.face("right"):
        m.glazing(0, 0.34, 0.4, 0.11)
    m.flag(0, 0.1, cabin.flat(), 0.25, "yellow", 0.8)
    m.transformer(0.78, 0.15, 0.3)
    m.lamp(-0.78, -0.25, z=0.3)


@plant("gas_plant", 3, 2)
def gas_plant(m):
    m.lot("concrete")
    hall = m.walls(-0.6, 0.35, 1.5, 0.9, 0.62, "sky", plinth="navy").siding().band(0.5, "white", 0.05)
    top = hall.flat("white", "slate")
    with hall.face():
        m.glazing(-0.2, 0.24, 0.95, 0.2)
        m.bolt(0.52, 0.3, 0.24)
    for x in (-1.05, -0.6, -0.15):
        m.box(x, 0.45, top, 0.3, 0.4, 0.14, "white")
        m.stack(x, 0.5, top, 0.09, 0.85, ("steel", "blue"))
    for x, y in ((0.95, 0.48), (0.8, -0.42)):
        for px, py in circle(0.33, 8, x, y):
            m.cylinder(px, py, 0, 0.018, 0.42, "slate", sides=8)
        m.ball(x, y, 0.42, 0.35, glossy("white"))
        m.torus(x, y, 0.42, 0.35, 0.025, "orange")
        m.cylinder(x, y, 0.75, 0.08, 0.035, "orange")
    for y, colour in ((-0.35, "yellow"), (-0.5, "red")):
        m.tube([(0.6, y, 0.1), (0.2, y, 0.1), (0.15, y, 0.3), (-0.1, y, 0.3), (-0.15, y, 0.1), (y - 0.2, y, 0.1),
                (y - 0.28, y + 0.08, 0.1), (y - 0.28, -0.1, 0.1)], 0.034, colour)
    m.tank(-1.18, -0.62, 0.2, 0.25)
    m.lattice(0.35, 0.8, 0, 0.16, 0.06, 1.3, "red", 6, 0.018)
    m.lathe(0.35, 0.8, 1.3, [(0.02, 0), (0.065, 0.07), (0.04, 0.16), (0.002, 0.27)], glowing("orange"))
    m.lorry(-0.2, -0.78, 0, "blue")


@plant("geothermal_plant", 2, 2)
def geothermal_plant(m):
    m.lot("tan-", "stone")
    m.lathe(-0.42, 0.42, 0, [(0.52, 0), (0.36, 0.25), (0.22, 0.6), (0.17, 0.72), (0.13, 0.66)], "brown", 9)
    m.cylinder(-0.42, 0.42, 0.66, 0.145, 0.04, glowing("orange"))
    for turn in (-100, -45, 15):
        with m.at(-0.42, 0.42, 0, turn):
            m.tube([(0.15, 0, 0.72), (0.22, 0.02, 0.58), (0.3, -0.02, 0.38), (0.37, 0.02, 0.22)],
                   [0.035, 0.03, 0.024, 0.01], glowing("coral"))
    m.steam(-0.42, 0.42, 0.78, 1.4)
    hall = m.walls(0.52, 0.35, 0.68, 0.9, 0.42, "white", floors=1, plinth="green").band(0.34, "green", 0.05)
    top = hall.flat("green")
    with hall.face():
        m.bolt(0, 0.2, 0.2)
    with hall.face("right"):
        m.glazing(0, 0.1, 0.7, 0.18)
    for y in (0.15, 0.58):
        m.lathe(0.52, y, top, [(0.18, 0), (0.13, 0.12), (0.15, 0.22)], "steel")
        m.steam(0.52, y, top + 0.22, 1.0)
    for z, colour in ((0.1, "red"), (0.24, "steel")):
        m.tube([(-0.3, 0.25, z), (-0.15, -0.12, z), (-0.08, -0.24, z), (0.22, -0.26, z), (0.28, -0.2, z),
                (0.28, -0.1, z)],
               0.04, colour)
    for radius, z, colour in ((0.34, 0.02, "yellow"), (0.29, 0.024, "orange"), (0.25, 0.028, "mint"),
                              (0.18, 0.032, "pool")):
        m.cylinder(-0.48, -0.52, 0, radius, z, colour, sides=14)
    m.lathe(-0.48, -0.52, 0.03, [(0.05, 0), (0.02, 0.05), (0.04, 0.26)], glowing("pool+++", 0.3))
    m.foliage(-0.48, -0.52, 0.32, 0.08, glowing("white", 0.3))
    m.tank(0.62, -0.55, 0.17, 0.3, band="green")
    m.transformer(0.2, -0.72)
    for x, y in ((-0.85, -0.05), (-0.08, -0.82), (0.02, 0.82)):
        m.boulder(x, y, 0.08)


@plant("solar_tower", 3, 3)
def solar_tower(m):
    m.lot("sand")
    for radius, count in ((0.62, 11), (0.95, 17), (1.26, 22)):
        m.rim(circle(radius + 0.08, 40), 0, 0.004, 0.16, "sand-")
        for x, y in circle(radius, count):
            m.cylinder(x, y, 0, 0.014, 0.1, "slate", sides=6)
            with m.at(x, y, 0.1, math.degrees(math.atan2(y, x)) - 90, pitch=20):
                m.box(0, 0, 0, 0.29, 0.21, 0.012, "white")
                for px in (-0.07, 0.07):
                    m.box(px, 0, 0.012, 0.128, 0.186, 0.003, glossy("glass+" if y > x else "glass"))
    m.cylinder(0, 0, 0, 0.34, 0.2, "white", sides=8)
    m.banded(0, 0, 0.2, [(0.2, 0), (0.15, 0.5), (0.142, 0.62), (0.12, 1.2), (0.12, 1.32), (0.22, 1.45)],
             ("white", "orange"))
    m.cylinder(0, 0, 1.65, 0.19, 0.3, glowing("yellow", 0.9))
    for x, y in circle(0.195, 10):
        m.cylinder(x, y, 1.65, 0.008, 0.3, "orange", sides=4)
    m.dome(0, 0, 1.96, 0.21, "white", 0.5)
    for x, y in circle(0.95, 7):
        m.tube([(x, y, 0.14), (x * 0.15, y * 0.15, 1.75)], [0.003, 0.012], glowing("lemon", 0.9), 4)
    m.tank(-1.22, -1.22, 0.17, 0.24, band="orange")
    m.tank(1.22, 1.22, 0.17, 0.24, band="orange")
    m.transformer(1.22, -1.22)


@plant("nuclear_plant", 3, 3)
def nuclear_plant(m):
    m.lot()
    m.patch(0, 0, 2.7, 2.7, "concrete", 0.2)
    cooling_tower(m, -0.75, 0.3, 0.56, 1.35, "red")
    cooling_tower(m, 0.45, 0.78, 0.56, 1.35, "red")
    m.banded(0.75, -0.55, 0, [(0.46, 0), (0.46, 0.08), (0.45, 0.44), (0.45, 0.5)], ("slate", "cream", "yellow"), 32)
    m.dome(0.75, -0.55, 0.5, 0.44, glossy("white"), 0.85, finial=None)
    with m.facing(1.07, -0.87, 0.27, turn=45):
        m.sign(0, 0, 0.28, colour="yellow", frame="black")
        m.ball(0, -0.03, 0, 0.02, "black")
        for start in (0, 120, 240):
            m.plate(arc(0.12, start, start + 60, 4) + arc(0.035, start + 60, start, 2), -0.03, 0.004, "black")
    hall = m.walls(-0.45, -0.75, 1.35, 0.62, 0.4, "sky", plinth="navy").windows(columns=7, door="navy")
    m.vault(-0.45, -0.75, 0.4, 1.4, 0.68, 0.16, "blue", count=7, end="white")
    m.tube([(hall.x + 0.6, -0.7, 0.25), (0.4, -0.65, 0.25)], 0.06, "steel")
    m.pylon(1.18, 0.2, 0.9)
    for x in (-0.9, -0.65):
        m.transformer(x, -1.24)
    for x in (0.15, 0.26, 0.37):
        m.barrel(x, -1.2, colour="yellow")


@plant("fusion_reactor", 2, 2)
def fusion_reactor(m):
    plasma = glowing("pool", 0.7)
    m.lot("white", "slate")
    m.banded(0, 0, 0, [(0.88, 0), (0.86, 0.08), (0.8, 0.081), (0.8, 0.11), (0.78, 0.16)],
             ("slate", "slate", plasma, "navy"), 32)
    m.torus(0, 0, 0.38, 0.54, 0.17, glowing("pink-", 0.55))
    for i in range(12):
        with m.at(turn=i * 30 + 15):
            m.box(0.56, 0, 0.14, 0.3, 0.1, 0.1, "steel")
            m.tube([(x, 0, z) for x, z in arc(0.19, -60, 240, 14, 0.54, 0.38)], 0.048, glossy("white"))
    m.banded(0, 0, 0.16, [(0.26, 0), (0.2, 0.4), (0.2, 0.46), (0.11, 0.62), (0.16, 0.7)], (glossy("white"), plasma))
    with m.facing(0, 0, 1.22):
        m.ball(0, 0, 0, 0.13, glowing("yellow", 0.7))
        for roll in (0, 60, 120):
            with m.at(roll=roll), m.at(pitch=-8):
                m.torus(0, 0, 0, 0.36, 0.017, glowing("blue+", 0.4))
                m.ball(0.36, 0, 0, 0.045, "pink-")
    for x, y in rectangle(1.6, 1.6):
        m.banded(x, y, 0, [(0.09 - i % 2 * 0.035, i * 0.04) for i in range(7)], ("navy", "steel"), 12)
        m.ball(x, y, 0.29, 0.06, plasma)
