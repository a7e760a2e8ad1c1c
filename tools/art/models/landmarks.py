"""The station, the bank and the buildings that the island comes with."""

from functools import partial

import numpy as np

from kit import arc, arch, building, circle, glossy, glowing, mix, rectangle, shade

from .fittings import barrel_vault, coin, glass_band, planter, ring

landmark = partial(building, atlas="landmarks")


def siding(m, x, start, end):
    """A track along y with a buffer at its front end."""
    m.box(x, (start + end) / 2, 0, 0.32, end - start, 0.012, "grey")
    for y in np.arange(start + 0.04, end, 0.08):
        m.box(x, y, 0.012, 0.26, 0.036, 0.008, "brown")
    for side in (-0.075, 0.075):
        m.box(x + side, (start + end) / 2, 0.02, 0.016, end - start, 0.012, "steel")
        m.box(x + side, start + 0.03, 0.02, 0.024, 0.05, 0.08, "charcoal")
    m.box(x, start + 0.02, 0.07, 0.24, 0.03, 0.04, "red")


def tank_engine(m, x, y):
    with m.at(x, y, 0.03, -90, 1.25):
        m.box(0, 0, 0.045, 0.5, 0.18, 0.025, "red")
        m.tube([(-0.1, 0, 0.135), (0.19, 0, 0.135)], 0.07, glossy("green"), 16)
        m.tube([(0.19, 0, 0.135), (0.235, 0, 0.135)], 0.072, "charcoal", 16)
        m.ball(0.238, 0, 0.145, 0.022, "light")
        m.lathe(0.17, 0, 0.19, [(0.022, 0), (0.024, 0.05), (0.04, 0.09)], "charcoal")
        m.ball(0.04, 0, 0.205, 0.032, "gold")
        m.box(-0.16, 0, 0.07, 0.16, 0.17, 0.17, "green")
        m.box(-0.16, 0, 0.16, 0.09, 0.176, 0.055, "glass")
        m.box(-0.16, 0, 0.24, 0.2, 0.2, 0.02, "red")
        for axle in (-0.15, -0.02, 0.11):
            m.wheel(axle, 0.085, 0.045)
        for i in range(3):
            m.ball(0.16 - i * 0.05, 0, 0.32 + i * 0.05, 0.03 + i * 0.01, "white")


@landmark("train_station", 3, 3)
def train_station(m):
    m.lot("paving")
    hall = m.walls(-0.78, 0.5, 1.16, 1.4, 0.72, "sand", 2, trim="brick").windows(4, shape="arch", h=0.21, frame="cream")
    hall.hip("terracotta", 0.36)
    tower = m.walls(-0.78, -0.18, 0.46, 0.46, 1.44, "cream", 4, trim="brick").windows(1, first=1, last=2, shape="arch", h=0.2)
    for _ in tower.faces():
        m.clock(0, 1.26, 0.28, "teal")
    m.finial(-0.78, -0.18, tower.hip("terracotta", 0.4))
    with tower.face():
        m.door(0, "teal", 0.22, 0.27, arched=True, double=True)
        m.awning(0, 0.39, 0.56, "teal", depth=0.18)
    for x in (0.34, 0.92):
        siding(m, x, -1.38, 1.4)
    for x, w in ((-0.02, 0.36), (0.63, 0.22), (1.27, 0.32)):
        m.box(x, 0.12, 0, w, 2.56, 0.06, "sand")
        for side in (-1, 1):
            m.box(x + side * (w / 2 - 0.02), 0.12, 0.06, 0.016, 2.54, 0.002, "yellow")
    for y in np.linspace(-0.1, 1.36, 5):
        for x in (-0.1, 1.36):
            m.column(x, y, 0.06, 0.42, 0.026, "teal")
    m.rim(rectangle(1.54, 1.56, 0, 0.63, 0.63), 0.46, 0.06, 0.06, "teal")
    barrel_vault(m, 0.63, 0.63, 0.52, 1.5, 1.52, 0.52, glossy("sky"))
    m.tube([(x * 0.75 + 0.63, -0.14, z * 0.52 + 0.52) for x, z in arc(1, 0, 180, 16)], 0.035, "teal")
    m.box(0.63, 0.63, 1.02, 0.22, 1.5, 0.05, "teal")
    with m.at(0.63, -0.15):
        m.clock(0, 0.62, 0.2)
    tank_engine(m, 0.92, -0.8)
    m.box(0.92, -0.1, 0.09, 0.22, 0.68, 0.2, "maroon")
    m.box(0.92, -0.1, 0.29, 0.24, 0.7, 0.03, "cream", radius=0.03)
    for y in np.arange(-0.35, 0.2, 0.13):
        m.box(0.92, y, 0.19, 0.226, 0.085, 0.07, "light")
    for x, y in ((1.25, -0.5), (1.3, -0.9), (0.0, -0.6), (0.03, -0.75), (0.62, -0.5)):
        m.person(x, y, z=0.06)
    m.lamp(1.36, -1.1, z=0.06)
    m.lamp(-0.08, -1.1, z=0.06)
    m.patch(-0.85, -1.2, 1.1, 0.4, "asphalt")
    m.car(-0.6, -1.2, 0, "yellow", 1.1)
    m.car(-1.1, -1.2, 0, "blue", 1.1)
    planter(m, -1.28, -0.7)
    m.flowers(-0.36, -0.6, 0.2, 0.4)
    m.person(-0.8, -0.78)


def globe(m, x, y, z, radius):
    m.ball(x, y, z, radius, glossy("blue"))
    lands = ((-100, 38, 24), (-88, 14, 10), (-72, -12, 18), (-76, -34, 10), (-20, 48, 17), (-14, 8, 21), (-6, -18, 13),
             (25, 42, 25), (40, -22, 13), (-60, 72, 14), (150, 30, 30))
    for longitude, latitude, reach in lands:
        with m.at(x, y, z, longitude, radius * 1.015, roll=90 - latitude):
            m.lathe(0, 0, 0, arc(1, 90 - reach, 89.9, 5), "lime", 14)


def ingots(m, x, y):
    for row in range(3):
        for i in range(3 - row):
            m.taper(x + (i - 1 + row / 2) * 0.105, y, 0.03 + row * 0.055, 0.1, 0.22, 0.055, 0.07, 0.18, "gold")
    m.box(x, y, 0, 0.38, 0.3, 0.03, "navy")


@landmark("world_bank", 3, 3)
def world_bank(m):
    m.lot("paving")
    hall = m.walls(0, 0.48, 2.36, 1.56, 0.96, "white", 2).band(0, "stone", 0.14, 0.03).band(0.82, "gold", 0.03)
    hall.windows(8, shape="arch", h=0.24, frame="gold", glass="navy+").flat("white", "teal-")
    for length in hall.faces():
        count = round(length / 0.295)
        for i in range(count + 1):
            m.column((i - count / 2) * (length - 0.04) / count, -0.02, 0.14, 0.68, 0.034)
    with hall.face():
        m.box(0, -0.02, 0.14, 0.8, 0.12, 0.7, "navy")
        m.portico(0, 1.3, 0.86, "gold", 2, 0.34, 0.14, back=0.25)
        for x in (-0.42, 0.42):
            m.column(x, -0.29, 0.14, 0.72, 0.038)
        coin(m, 0, -0.36, 1.02, 0.1)
        with m.at(0, -0.2, 0.42, pitch=90):
            m.cylinder(0, 0, -0.12, 0.28, 0.14, "gold", sides=28)
            m.cylinder(0, 0, 0.02, 0.22, 0.025, "steel", sides=28)
            m.torus(0, 0, 0.06, 0.1, 0.016, "navy")
            for px, py in circle(0.15, 6):
                m.beam((0, 0, 0.06), (px, py, 0.06), 0.02, "navy")
    for x, y in rectangle(2.2, 1.4, 0, 0, 0.48):
        m.box(x, y, 0.96, 0.28, 0.28, 0.12, "white")
        m.dome(x, y, 1.09, 0.115, "gold")
    m.walls(0, 0.62, 1.1, 0.96, 0.3, "white", z=0.96, trim="gold").windows(5, h=0.12, frame="gold").flat("white", "teal-")
    m.lathe(0, 0.62, 1.26, [(0.36, 0), (0.34, 0.06), (0.16, 0.1), (0.12, 0.18), (0.22, 0.24)], "gold")
    globe(m, 0, 0.62, 1.84, 0.42)
    with m.at(0, 0.62, 1.84, 45, roll=20):
        m.torus(0, 0, 0, 0.52, 0.022, "gold")
    for side in (-1, 1):
        m.patch(side * 1.0, -0.95, 0.76, 0.84, "grass", 0.1)
        ingots(m, side * 0.98, -1.0)
        m.cypress(side * 1.3, -0.62, 1.1)
        m.flag(side * 0.5, -1.3, h=0.6, colour="navy")
    m.patch(0, -1.16, 0.4, 0.54, "red", 0.01)
    m.crowd((0.05, -1.1), (-0.1, -1.28))


def container(m, x, y, z, paint):
    m.box(x, y, z, 0.22, 0.5, 0.2, paint)
    for rib in np.arange(-0.21, 0.22, 0.06):
        m.box(x, y + rib, z + 0.012, 0.232, 0.022, 0.192, shade(paint, -0.1), 0)
    for bar in (-0.04, 0.04):
        m.box(x + bar, y - 0.25, z + 0.02, 0.01, 0.012, 0.16, "white")


def scales(m):
    m.lathe(0, 0, 0, [(0.2, 0), (0.18, 0.04), (0.04, 0.09), (0.028, 0.6)], "gold")
    m.ball(0, 0, 0.64, 0.055, "gold")
    m.tube([(-0.36, 0, 0.53), (0, 0, 0.58), (0.36, 0, 0.6)], 0.022, "gold")
    for x, z in ((-0.36, 0.53), (0.36, 0.6)):
        m.lathe(x, 0, z - 0.37, [(0.04, 0), (0.12, 0.03), (0.15, 0.07)], "gold")
        for px, py in circle(0.14, 3, x):
            m.beam((x, 0, z), (px, py, z - 0.3), 0.011, "gold")
    m.box(-0.36, 0, 0.23, 0.13, 0.13, 0.12, "red")
    m.ball(0.36, 0, 0.34, 0.07, "green")


@landmark("trading_center", 3, 3)
def trading_center(m):
    m.lot("paving")
    tower = m.walls(-0.55, 0.78, 1.5, 1.0, 1.56, "white", 6)
    tower.flat("orange", "teal")
    with tower.face("right"):
        m.glazing(0, 0.1, 0.84, 1.36, 5, 6)
    with tower.face():
        m.glazing(0, 0.1, 1.34, 0.62, 8, 3)
        m.sign(0, 1.14, 1.26, 0.62, "navy", "orange")
        for i, h in enumerate((0.1, 0.18, 0.13, 0.26, 0.34)):
            m.box((i - 2) * 0.21, -0.035, 0.88, 0.13, 0.02, h, glowing(("sky", "yellow")[i % 2], 0.3))
        m.tube([(-0.52, -0.06, 1.06), (-0.2, -0.06, 1.22), (0, -0.06, 1.12), (0.36, -0.06, 1.36)], 0.026, glowing("lime"), 4)
        m.plate([(0.5, 1.44), (0.28, 1.42), (0.39, 1.26)], -0.04, 0.04, glowing("lime"))
    with m.at(-0.55, 0.78, 1.57, 45, 1.1):
        scales(m)
    for radius, z in ((0.74, 0), (0.56, 0.3)):
        glass_band(m, [*arc(radius, 180, 360, 14, -0.55, 0.1), (radius - 0.55, 0.28), (-radius - 0.55, 0.28)], z, 0.26)
        m.extrude([*arc(radius + 0.05, 180, 360, 18, -0.55, 0.1), (radius - 0.5, 0.28), (-radius - 0.6, 0.28)], z + 0.25, 0.06,
                  "orange", 0.012)
    m.extrude(arc(0.54, 180, 360, 18, -0.55, 0.12), 0.61, 0.004, "grass")
    for x, y in arc(0.42, 190, 350, 6, -0.55, 0.1):
        m.bush(x, y, 0.9, m.random.choice(("leaf", "pink")), 0.61)
    with m.at(-0.55, -0.64):
        m.door(0, "navy", 0.24, double=True)
    depot = m.walls(0.8, 0.74, 1.12, 1.1, 0.46, "sky", 1, trim="white").windows(sides=["right"], w=0.18)
    barrel_vault(m, 0.8, 0.74, depot.top, 1.14, 1.12, 0.3, "blue")
    with depot.face():
        for x in (-0.26, 0.26):
            m.garage_door(x, 0.36, 0.32, "orange")
    m.patch(0.88, -0.6, 1.06, 1.56, "asphalt")
    for x, y, level, paint in ((1.22, -0.3, 0, "red"), (1.22, -0.3, 1, "yellow"), (0.96, -0.3, 0, "teal"), (1.22, -0.95, 0, "blue")):
        container(m, x, y, 0.01 + level * 0.205, paint)
    container(m, 0.62, -0.72, 0.07, "green")
    with m.at(0.62, -1.08, turn=-90):
        m.box(0, 0, 0.04, 0.18, 0.21, 0.19, "white", 0.02)
        m.box(0.03, 0, 0.14, 0.126, 0.216, 0.06, "glass")
        for axle in (0, -0.38, -0.5):
            m.wheel(axle, 0.1, 0.042)
    for i, paint in enumerate(("red", "yellow", "green", "blue", "purple")):
        m.flag(-1.3 + i * 0.33, -1.3, h=0.46, colour=paint)
    m.flowers(-0.62, -1.3, 1.5, 0.12)
    m.crowd((-0.5, -0.9), (-0.1, -0.8), (-0.95, -0.85))


def turning_arrow(m, start, paint):
    """A third of a ring of radius 1 round the origin, upright."""
    end = start + 118
    head = [arc(1.3, end, end, 1)[0], arc(1, end + 30, end + 30, 1)[0], arc(0.7, end, end, 1)[0]]
    m.plate(arc(1.12, start, end, 12) + head + arc(0.88, end, start, 12), 0.08, 0.16, paint)


@landmark("exchange_office", 2, 2)
def exchange_office(m):
    m.lot("paving")
    office = m.walls(-0.03, 0.22, 1.4, 1.14, 0.7, "mint-", 2, trim="cream").windows(5, first=1, shape="arch", frame="cream")
    office.mansard("slate", 0.2)
    with office.face("right"):
        for x in (-0.34, 0, 0.34):
            m.window(x, 0.1, 0.2, 0.15, "cream", bars=(4, 1))
            m.awning(x, 0.33, 0.28, "yellow", depth=0.1)
    with office.face():
        m.door(0, "gold", 0.22, 0.27, 0.05, double=True, arched=True)
        m.portico(0, 0.56, 0.42, "slate", 2, base=0.05, colour="cream")
        for x in (-0.48, 0.48):
            m.window(x, 0.1, 0.22, 0.15, "cream", bars=(4, 1))
            m.awning(x, 0.33, 0.3, "yellow", depth=0.1)
    m.lathe(-0.03, 0.22, 0.94, [(0.26, 0), (0.22, 0.08), (0.08, 0.11), (0.06, 0.2)], "cream")
    with m.at(-0.03, 0.22, 1.55, 28, 0.42):
        turning_arrow(m, 15, "lime")
        turning_arrow(m, 195, "red")
        coin(m, 0, 0, 0, 0.62)
    for x, y, count in ((0.62, -0.66, 6), (0.78, -0.76, 3), (0.58, -0.82, 2)):
        for i in range(count):
            m.lathe(x + m.random.uniform(-0.01, 0.01), y, i * 0.036, [(0.08, 0), (0.088, 0.015), (0.08, 0.034)], "gold")
    for i in range(3):
        with m.at(-0.66, -0.72, i * 0.055, i * 16):
            m.box(0, 0, 0, 0.32, 0.17, 0.052, "green+")
            m.box(0, 0, 0, 0.08, 0.176, 0.055, "white")
    m.hedge([(0.86, -0.35), (0.86, 0.82)], 0.06)
    m.crowd((0.1, -0.8), (-0.2, -0.78))


def spill(m, x, y, z, w, reach):
    """Water that leaves a gate at (x, y, z) and foams where it lands, `reach` further to the front."""
    strands = round(w / 0.04)
    for i in range(strands):
        left, tint = x - w / 2 + w * i / strands, m.random.uniform(0, 0.45)
        fall = np.linspace(0, 1, 8)
        m.add([(px, y - reach * t, z * (1 - t * t)) for t in fall for px in (left, left + w / strands)],
              [(2 * k, 2 * k + 1, 2 * k + 3, 2 * k + 2) for k in range(7)],
              [glowing(mix("water", "snow", min(1, tint + t * t * 0.7)), 0.2) for t in fall for _ in range(2)], True)
    for _ in range(strands * 5):
        away = m.random.random() ** 2
        m.ball(x + m.random.uniform(-0.6, 0.6) * w, y - reach - away * 0.24, 0.005, 0.058 - away * 0.04,
               glowing(mix("snow", "pool", away * 0.5), 0.25), 0.75)


def boulder(m, x, y, radius, h, grassy=True):
    plan = np.array([np.array(p) * m.random.uniform(0.85, 1.1) for p in circle(radius, 7)])
    m.loft([ring(plan * k + (x, y), h * z) for k, z in ((1, 0), (0.95, 0.55), (0.72, 1))],
           shade("#b9ad9c", m.random.uniform(-0.08, 0.1)))
    if grassy:
        m.extrude(plan * 0.76 + (x, y), h - 0.015, 0.035, "grass", 0.014)


def water_wheel(m, x, y, radius, w):
    with m.at(x, y, radius * 0.9, roll=90):
        for side in (-w / 2, w / 2):
            m.rim(circle(radius, 24), side - 0.012, 0.024, 0.05, "red")
            for px, py in circle(radius - 0.02, 8):
                m.beam((0, 0, side), (px, py, side), 0.022, "red")
        m.cylinder(0, 0, -w / 2 - 0.06, 0.045, w + 0.12, "yellow")
        for turn in range(0, 360, 24):
            with m.at(turn=turn):
                m.box(radius - 0.05, 0, -w / 2, 0.11, 0.016, w, "white")


@landmark("hydro_station", 3, 2, shadow=True)
def hydro_station(m):
    m.box(0, 0.38, 0, 2.9, 0.8, 0.3, "concrete")
    m.paving(0, 0.38, 2.86, 0.76, z=0.3)
    for x in (-1.27, 1.27):
        m.box(x, 0, 0, 0.44, 1.9, 0.12, "stone", radius=0.06)
        m.box(x, 0, 0.12, 0.38, 1.84, 0.005, "grass", radius=0.05)
        m.bush(x, -0.8, 1.4, z=0.12)
    with m.at(1.27, -0.02, 0.12):
        m.steps(0, 0, 0.24, 0.18, 5)
    for x in (-0.68, 0, 0.68):
        m.plate(arch(0.44, 0.28, x), -0.02, 0.006, "navy")
        spill(m, x, -0.03, 0.2, 0.42, 0.6)
        water_wheel(m, x, -0.34, 0.29, 0.24)
    for x in (-1.02, -0.34, 0.34, 1.02):
        m.loft([[(x + side, y, z) for y, z in ((0, 0), (-0.62, 0), (-0.62, 0.1), (-0.4, 0.28), (0, 0.3))] for side in (-0.06, 0.06)],
               "white")
    hall = m.walls(-0.25, 0.44, 1.8, 0.56, 0.5, "cream", 1, z=0.3, trim="white")
    hall.windows(6, shape="arch", w=0.16, h=0.28, bars=(2, 3)).gable("blue", 0.24)
    front = m.walls(-0.25, 0.36, 0.54, 0.56, 0.66, "blue", 1, z=0.3, trim="white")
    front.gable("blue", 0.22, "y")
    with front.face():
        m.bolt(0, 0.48, 0.36)
    with m.at(z=0.3):
        m.pylon(1.18, 0.52, 0.95, "red")
    m.transformer(0.88, 0.24, 0.3)
    m.railing([(-1.42, 0.74), (-1.42, 0.01), (1.12, 0.01)], 0.3, colour="yellow", step=0.08)
    m.railing([(1.42, 0.01), (1.42, 0.75), (0.7, 0.75)], 0.3, colour="yellow", step=0.08)


@landmark("dam", 3, 2, shadow=True)
def dam(m):
    height = 0.62

    def bow(x):
        return 0.42 - 0.2 * x * x

    section = ((-0.52, 0), (-0.3, 0.16), (-0.16, 0.38), (-0.11, height), (0.12, height), (0.14, 0))
    stations = np.linspace(-1.3, 1.3, 17)
    for i, pair in enumerate(zip(stations, stations[1:])):
        m.loft([[(x, bow(x) + y, z) for y, z in section] for x in pair], shade("#efe9da", i % 2 * -0.04))
    m.extrude([(x, bow(x) - 0.08) for x in stations] + [(x, bow(x) + 0.09) for x in stations[::-1]], height, 0.006, "tan")
    for side in (-0.1, 0.11):
        m.railing([(x, bow(x) + side) for x in stations], height, 0.07, "blue", 0.08)
    for x in (-0.42, 0, 0.42):
        m.box(x, bow(x) - 0.12, 0.46, 0.3, 0.05, 0.12, "navy")
        spill(m, x, bow(x) - 0.14, 0.52, 0.3, 0.62)
    for x in (-0.63, -0.21, 0.21, 0.63):
        m.loft([[(x + side, bow(x) + y, z) for y, z in ((0, 0), (-0.72, 0), (-0.7, 0.1), (-0.42, 0.44), (-0.2, height), (0, height))]
                for side in (-0.04, 0.04)], "white")
    for x in (-0.82, 0.82):
        gatehouse = m.walls(x, bow(x), 0.28, 0.32, 0.3, "cream", z=height, trim="white").windows(1, shape="arch")
        m.finial(x, bow(x), gatehouse.hip("red", 0.18, 0.04))
    for side in (-1, 1):
        for x, y, radius, h in ((1.3, 0.68, 0.3, 0.4), (1.32, 0.12, 0.36, 0.66), (1.3, -0.32, 0.3, 0.4), (1.34, -0.68, 0.24, 0.18)):
            boulder(m, side * x, y, radius, h)
        boulder(m, side * 1.02, -0.6, 0.12, 0.1, False)
        m.pine(side * 1.36, 0.14, 1.05, z=0.68)
        m.bush(side * 1.32, -0.38, 1.3, z=0.42)
        m.pine(side * 1.32, 0.7, 0.9, z=0.42)
    m.person(0.1, bow(0.1), z=height)
