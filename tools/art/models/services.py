"""Post, schools, police, fire brigades, hospitals and the town hall."""

from functools import partial

import numpy as np

from kit import arc, arch, building, circle, glossy, glowing, rectangle, star

from .fittings import barrel_vault, cross, cupola, glass_band, helicopter, helipad, mast, planter, solar_panels, statue
from .vehicles import ambulance, beacons, cab, chassis, fire_truck, police_car

service = partial(building, atlas="community")


def park(m, vehicle, x, y, turn):
    with m.at(x, y, 0.008, turn, 1.2):
        vehicle(m)


def school_bus(m):
    chassis(m, 0.52, "yellow", 0.08)
    cab(m, -0.035, 0.44, "yellow", 0.1)
    for x in np.arange(-0.2, 0.16, 0.07):
        m.taper(x, 0, 0.1, 0.016, 0.14, 0.052, 0.016, 0.126, "yellow")
    m.box(-0.03, 0, 0.075, 0.42, 0.154, 0.01, "charcoal")


def badge(m, x, z, size):
    shield = np.array([(0, -0.6), (0.34, -0.36), (0.48, 0), (0.48, 0.4), (0.22, 0.42), (0, 0.55), (-0.22, 0.42),
                       (-0.48, 0.4), (-0.48, 0), (-0.34, -0.36)])
    with m.at(x, 0, z, scale=size):
        m.plate(shield * 1.16, 0.05, 0.15, "gold")
        m.plate(shield, 0, 0.13, "navy")
        m.plate(star(0.38), -0.13, 0.06, "gold", 0.02)


def flame(m, x, z, size):
    tongue = np.array([*arc(0.3, 180, 360, 8, 0, -0.1), (0.26, 0.16), (0.17, 0.07), (0.12, 0.3), (-0.02, 0.47),
                       (-0.08, 0.22), (-0.14, 0.1), (-0.22, 0.22)])
    m.sign(x, z, size, frame="yellow")
    m.plate(tongue * size + (x, z), -0.03, 0.012, "red")
    m.plate(tongue * size * 0.52 + (x, z - size * 0.13), -0.042, 0.008, "yellow")


def hydrant(m, x, y):
    m.lathe(x, y, 0, [(0.026, 0), (0.018, 0.012), (0.018, 0.06), (0.025, 0.064), (0.003, 0.09)], "red", 10)
    m.beam((x - 0.03, y, 0.045), (x + 0.03, y, 0.045), 0.016, "yellow")


def first_aid_sign(m, x, z, size):
    m.sign(x, z, size, colour="red", frame="white")
    m.plate(cross(size * 0.74, x, z), -0.03, 0.018, glowing("white", 0.15))


def pencil(m, x, y, h, paint):
    m.cylinder(x, y, 0, 0.04, h, paint, sides=6)
    m.cone(x, y, h, 0.038, 0.1, "sand")
    m.cone(x, y, h + 0.06, 0.017, 0.042, paint)


def slide(m, x, y):
    for px, py in rectangle(0.12, 0.12, 0, x, y):
        m.box(px, py, 0, 0.016, 0.016, 0.25, "blue")
    m.box(x, y, 0.12, 0.14, 0.14, 0.016, "yellow")
    m.taper(x, y, 0.25, 0.19, 0.19, 0.09, 0, 0, "red")
    m.plate([(x + 0.06, 0.135), (x + 0.06, 0.11), (x + 0.25, 0), (x + 0.33, 0), (x + 0.33, 0.02), (x + 0.26, 0.025)],
            y + 0.04, 0.08, "yellow")


def ball_court(m, x, y, w, d):
    m.patch(x, y, w + 0.1, d + 0.1, "teal")
    m.box(x, y, 0.009, w, d, 0.002, "orange")
    for outline in (rectangle(w, d, 0, x, y), circle(0.1, 16, x, y), rectangle(0.2, 0.22, 0, x - w / 2 + 0.1, y),
                    rectangle(0.2, 0.22, 0, x + w / 2 - 0.1, y)):
        m.rim(outline, 0.011, 0.002, 0.014, "white")
    for side in (-1, 1):
        m.box(x + side * w / 2, y, 0, 0.016, 0.016, 0.27, "navy")
        m.box(x + side * (w / 2 - 0.015), y, 0.21, 0.012, 0.14, 0.1, "white")
        m.torus(x + side * (w / 2 - 0.05), y, 0.23, 0.026, 0.006, "red")
    m.crowd((x - 0.15, y + 0.08), (x + 0.1, y - 0.1))


@service("post_office", 1, 1)
def post_office(m):
    m.lot("paving")
    office = m.walls(-0.05, 0.12, 0.7, 0.56, 0.4, "yellow", trim="white").windows(sides=["right"], shape="arch", pitch=0.28)
    office.hip("blue", 0.18, 0.035)
    with office.face():
        m.door(0, "blue", 0.16, double=True)
        m.awning(0, 0.33, 0.26, "blue", depth=0.1)
        for x in (-0.22, 0.22):
            m.window(x, 0.11, 0.1, 0.17, shape="arch")
        with m.at(0, 0.04, 0.6, roll=-8):
            m.plate(rectangle(0.42, 0.27, 0.015), 0, 0.04, "white")
            m.plate([(-0.19, 0.115), (0, -0.03), (0.19, 0.115)], -0.04, 0.008, "rose")
            m.tube([(-0.195, -0.046, 0.12), (0, -0.046, -0.035), (0.195, -0.046, 0.12)], 0.009, "red", 4)
            m.plate(circle(0.038, 12, 0, -0.02), -0.05, 0.012, "red")
    m.lathe(0.33, -0.34, 0, [(0.055, 0), (0.047, 0.03), (0.047, 0.14), (0.058, 0.15), (0.04, 0.18), (0.002, 0.19)], "red")
    m.box(0.33, -0.384, 0.11, 0.05, 0.012, 0.014, "black")
    for x, y, z in ((-0.34, -0.33, 0), (-0.23, -0.35, 0), (-0.3, -0.33, 0.07)):
        m.box(x, y, z, 0.09, 0.08, 0.07, "tan")
        m.box(x, y, z, 0.018, 0.084, 0.073, "cream")
    m.flowers(0.39, 0.12, 0.09, 0.5)


@service("school", 2, 2)
def school(m):
    m.lot()
    m.paving(0, -0.5, 0.36, 0.9)
    house = m.walls(0, 0.46, 1.56, 0.72, 0.44, "red", trim="white").siding().windows(6, w=0.14, h=0.22, bars=(2, 3))
    house.gable("slate", 0.32)
    with house.face("right"):
        m.window(0, 0.52, 0.12, 0.12, shape="round")
    porch = m.walls(0, 0.2, 0.54, 0.6, 0.56, "cream", 1, trim="white")
    top = porch.gable("slate", 0.27, "y")
    with porch.face():
        m.door(0, "green", 0.22, 0.3, arched=True, double=True)
        m.clock(0, 0.52, 0.22, "red")
    cupola(m, 0, 0.14, top, 0.22, "red")
    m.patch(-0.55, -0.5, 0.62, 0.56, "sand", 0.15)
    slide(m, -0.68, -0.45)
    for i, paint in enumerate(("red", "yellow", "blue", "green")):
        m.box(0, -0.35 - i * 0.11, 0.006, 0.1, 0.1, 0.002, paint + "+")
    for side, paint in ((-1, "blue"), (1, "yellow")):
        pencil(m, side * 0.22, -0.9, 0.22, paint)
        m.fence([(side * 0.28, -0.92), (side * 0.92, -0.92), (side * 0.92, 0.1)])
    m.flag(0.4, -0.2, h=0.7, colour="blue")
    m.tree(0.72, -0.6, 1.15, fruit="red")
    m.flowers(0.58, -0.02, 0.46, 0.1)
    m.crowd((-0.42, -0.68), (0.1, -0.6), (0.4, -0.62))


@service("school_2", 3, 2)
def primary_school(m):
    m.lot()
    m.paving(0.15, -0.38, 2.5, 1.1)
    house = m.walls(0.2, 0.52, 2.2, 0.66, 0.66, "lemon", trim="white").windows(8, w=0.18, bars=(3, 2))
    house.hip("teal", 0.26)
    wing = m.walls(-1.02, 0.2, 0.66, 1.3, 0.66, "orange+", trim="white").windows(2, w=0.18, bars=(3, 2))
    wing.gable("teal", 0.3, "y")
    with wing.face():
        m.window(0, 0.72, 0.12, 0.12, shape="round")
    # The stair tower is a stubby pencil.
    m.cylinder(0.25, 0.2, 0, 0.34, 1.04, "red", sides=6)
    m.cylinder(0.25, 0.2, 1.04, 0.34, 0.3, "sand", 0.13, 6)
    m.cone(0.25, 0.2, 1.34, 0.13, 0.2, "red", 6)
    with m.at(0.25, 0.2, turn=30), m.at(y=-0.295):
        m.clock(0, 0.84, 0.24, "yellow")
        m.window(0, 0.42, 0.16, 0.2, shape="arch")
        m.door(0, "blue", 0.2, 0.25, double=True)
    ball_court(m, 0.92, -0.45, 0.8, 0.52)
    m.patch(-0.3, -0.25, 0.56, 0.4, "sand", 0.12)
    slide(m, -0.42, -0.22)
    m.patch(-0.62, -0.76, 1.5, 0.34, "asphalt")
    park(m, school_bus, -0.7, -0.76, 0)
    m.crowd((0.05, -0.65), (0.2, -0.5), (0.3, -0.72))


@service("highschool", 3, 3)
def highschool(m):
    m.lot()
    m.paving(-0.2, 0.0, 2.4, 0.8)
    m.paving(-0.35, -0.9, 0.44, 1.05)
    house = m.walls(-0.35, 0.85, 2.0, 0.84, 0.96, "brick", trim="cream").windows(8, w=0.16, bars=(3, 2))
    house.hip("green-", 0.3)
    entry = m.walls(-0.35, 0.55, 0.66, 0.6, 1.06, "cream", 3).windows(3, ["front"], 1, h=0.2, shape="arch")
    entry.flat()
    with entry.face():
        m.door(0, "maroon", 0.22, double=True, z=0.06)
        m.portico(0, 0.62, 0.34, "green-")
    belfry = m.walls(-0.35, 0.55, 0.4, 0.4, 0.42, "brick", z=1.06, trim="cream")
    for _ in belfry.faces():
        m.clock(0, 0.22, 0.25)
    m.finial(-0.35, 0.55, belfry.hip("green-", 0.3))
    gym = m.walls(1.02, 0.55, 0.74, 1.5, 0.46, "cream", 1, trim="brick").windows(sides=["right"], w=0.17, h=0.22, pitch=0.3)
    barrel_vault(m, 1.02, 0.55, gym.top, 0.78, 1.52, 0.32, "orange")
    with gym.face():
        m.door(0, "maroon", 0.24, double=True)
        m.awning(0, 0.35, 0.5, "maroon")
    ball_court(m, 0.66, -0.92, 1.2, 0.7)
    m.patch(-1.02, -1.08, 0.76, 0.66, "asphalt")
    park(m, school_bus, -1.02, -1.24, 0)
    park(m, school_bus, -1.02, -0.94, 0)
    m.flag(0.2, -0.1, h=0.9, colour="maroon", size=1.3)
    m.tree(-1.25, -0.2, 1.4)
    m.tree(-1.25, 0.2, 1.1, "lime")
    m.bench(-0.85, 0.2)
    m.hedge([(0.08, 0.33), (0.55, 0.33)])
    m.crowd((-0.4, -0.4), (-0.28, -0.5), (-0.35, -1.1), (0.5, -0.15), (-0.75, -0.1))


@service("university", 3, 3)
def university(m):
    m.lot()
    m.paving(0, -0.55, 0.36, 1.8)
    m.paving(0, -0.72, 2.88, 0.26, z=0.001)
    m.cylinder(0, -0.72, 0, 0.36, 0.011, "paving")
    hall = m.walls(0, 0.92, 2.68, 0.76, 0.8, "sand", 2, trim="white").windows(10, shape="arch", h=0.24)
    hall.gable("#c9403f", 0.34)
    for side in (-1, 1):
        x = side * 1.02
        wing = m.walls(x, 0.12, 0.6, 0.84, 0.68, "terracotta", 2, trim="cream").windows(sides=["right"], shape="arch", h=0.2)
        with m.at(x, 0.25, wing.top, -90):
            m.gable_roof(1.1, 0.6, 0.36, "#c9403f", "terracotta", overhang=0.02)
        with wing.face():
            m.window(0, 0.18, 0.26, 0.56, shape="arch", bars=(3, 4), frame="cream")
        for turret in (x - 0.3, x + 0.3):
            m.cylinder(turret, -0.3, 0, 0.065, 0.8, "cream", sides=8)
            m.spire(turret, -0.3, 0.8, 0.08, 0.24, "teal", 8)
        m.tree(side * 1.2, -1.18, 1.2, "orange" if side > 0 else "leaf")
        m.flowers(side * 0.62, -1.25, 0.56, 0.14, ("purple", "yellow"))
        m.lamp(side * 0.25, -1.35)
        m.bench(side * 0.62, -0.52)
    gate = m.walls(0, 0.72, 0.66, 0.66, 1.6, "sand", 4, trim="white").windows(2, first=2, last=2, shape="arch", h=0.26)
    gate.flat()
    for _ in gate.faces():
        m.clock(0, 1.4, 0.27)
    with gate.face():
        m.door(0, "maroon", 0.22, 0.34, 0.06, arched=True, double=True)
        m.portico(0, 0.86, 0.56, "#c9403f", depth=0.26)
    # The tower wears a mortarboard.
    m.cylinder(0, 0.72, 1.6, 0.27, 0.22, "navy")
    with m.at(0, 0.72, 1.82, turn=18, pitch=-4):
        m.box(0, 0, 0, 0.74, 0.74, 0.04, "navy")
        m.ball(0, 0, 0.045, 0.035, "gold")
        m.tube([(0, 0, 0.05), (0.05, -0.36, 0.05), (0.05, -0.39, 0.02), (0.05, -0.39, -0.08)], 0.012, "gold")
        m.cylinder(0.05, -0.39, -0.18, 0.04, 0.12, "gold", 0.015)
    statue(m, 0, -0.72, 1.3)
    m.crowd((0.08, -0.2), (-0.06, -1.2), (0.6, -0.74), (0.7, -0.7), (-0.8, -0.72))


@service("police_station", 2, 1)
def police_station(m):
    m.lot("paving")
    house = m.walls(-0.3, 0.13, 1.16, 0.58, 0.62, "white").band(0, "blue", 0.1).band(0.3, "blue", 0.04)
    house.windows(5).flat("blue", "slate+")
    entry = m.walls(-0.3, -0.12, 0.42, 0.2, 0.76, "blue")
    entry.flat("white", "navy")
    with entry.face():
        m.door(0, "navy", 0.18, double=True)
        m.box(0, -0.05, 0.26, 0.36, 0.12, 0.025, "white")
        badge(m, 0, 0.52, 0.3)
    with m.at(-0.3, -0.12, 0.77, 90, 3):
        beacons(m, 0, 0)
    mast(m, -0.72, 0.28, 0.62, 0.45)
    m.vent(0.08, 0.22, 0.62)
    garage = m.walls(0.58, 0.24, 0.6, 0.38, 0.3, "sky")
    garage.flat("blue", "slate+")
    with garage.face():
        m.garage_door(0, 0.42, colour="white", frame="navy")
    m.patch(0.6, -0.2, 0.62, 0.48, "asphalt")
    park(m, police_car, 0.6, -0.24, -20)
    for x in (-0.7, 0.08):
        m.hedge([(x - 0.11, -0.3), (x + 0.11, -0.3)], 0.06)
    m.person(-0.12, -0.38, "navy")


@service("police_station_2", 2, 2)
def police_headquarters(m):
    m.lot("paving")
    low = m.walls(0.34, 0.36, 1.0, 0.96, 0.62, "white").band(0, "navy", 0.08).band(0.31, "blue", 0.04)
    low.windows(4, w=0.16, bars=(2, 1)).flat("blue", "slate+")
    helipad(m, 0.38, 0.34, 0.65, 0.42)
    helicopter(m, 0.42, 0.32, 0.68, "blue", -60)
    high = m.walls(-0.5, 0.28, 0.72, 1.1, 1.44, "blue", 6, trim="white")
    with high.face("right"):
        m.glazing(0, 0.74, 0.9, 0.62, rows=3)
    with high.face():
        m.glazing(0, 0.36, 0.52, 0.54, 4, 3)
        m.box(0, 0, 0.95, 0.64, 0.04, 0.48, "white")
        with m.at(y=-0.02):
            badge(m, 0, 1.2, 0.36)
        m.door(0, "navy", 0.22, double=True)
        m.box(0, -0.1, 0.27, 0.62, 0.22, 0.04, "navy")
        for x in (-0.26, 0.26):
            m.column(x, -0.17, 0, 0.27, 0.018)
    high.flat("navy", "slate+")
    mast(m, -0.62, 0.62, 1.44, 0.55)
    with m.at(-0.45, 0.2, 1.56, turn=40, pitch=50):
        m.lathe(0, 0, 0, [(0.01, -0.02), (0.1, 0.01), (0.15, 0.06), (0.09, 0.025), (0.001, 0.01)], "white")
        m.cone(0, 0, 0, 0.014, 0.14, "red")
    m.cylinder(-0.45, 0.2, 1.44, 0.04, 0.11, "grey")
    m.patch(0.4, -0.6, 1.04, 0.66, "asphalt")
    for x in (0.08, 0.4, 0.72):
        park(m, police_car, x, -0.6, -90)
        m.box(x + 0.16, -0.6, 0.009, 0.012, 0.46, 0.002, "white")
    m.flag(-0.85, -0.6, h=0.6, colour="blue")
    m.flowers(-0.6, -0.86, 0.5, 0.1, ("blue", "white"))
    m.person(-0.35, -0.62, "navy")


def engine_bays(m, places, w=0.34):
    for x in places:
        m.plate(arch(w + 0.07, 0.42, x), 0, 0.016, "white")
        m.plate(arch(w, 0.385, x), -0.016, 0.004, "red")
        m.pane(arc(w / 2 - 0.025, 0, 180, 8, x, 0.385 - w / 2), -0.022)
        for z in (0.05, 0.1, 0.15, 0.2):
            m.box(x, -0.02, z, w, 0.004, 0.008, "maroon")


@service("fire_department", 2, 2)
def fire_department(m):
    m.lot()
    m.paving(-0.22, -0.5, 1.3, 0.88, "concrete", 0.22)
    hall = m.walls(-0.24, 0.36, 1.2, 0.92, 0.76, "brick", 2).bricks().corners("cream").band(0.45, "cream")
    hall.gable("charcoal+", 0.4, "y")
    with hall.face():
        engine_bays(m, (-0.27, 0.27), 0.38)
        for x in (-0.42, -0.22, 0.22, 0.42):
            m.window(x, 0.54, 0.1, 0.13)
        flame(m, 0, 0.84, 0.3)
    tower = m.walls(0.6, 0.14, 0.44, 0.44, 1.2, "red", 4, trim="white").windows(1, first=1, shape="arch")
    with tower.face():
        m.door(0, "yellow")
    tower.flat()
    cupola(m, 0.6, 0.14, 1.17, 0.3, "charcoal+")
    park(m, fire_truck, 0.03, -0.52, -90)
    hydrant(m, 0.55, -0.8)
    m.tube([(0.55, -0.8, 0.03), *((x, y, 0.015) for x, y in arc(0.1, -90, 400, 18, 0.68, -0.6))], 0.011, "yellow")
    m.tree(0.74, 0.72, 1.3)
    m.flowers(0.68, -0.25, 0.36, 0.1)
    m.person(-0.45, -0.5, "yellow")


@service("2_fire_department", 3, 2)
def fire_headquarters(m):
    m.lot("stone")
    m.paving(0.04, -0.5, 1.8, 0.88, "concrete", 0.22, 0.002)
    hall = m.walls(0.04, 0.4, 1.7, 0.9, 0.76, "red", 2).band(0.46, "white", 0.04)
    hall.flat("white", "slate+")
    with hall.face():
        engine_bays(m, (-0.54, 0, 0.54), 0.4)
        m.glazing(0, 0.55, 1.5, 0.14)
    # A fireman's helmet on the roof.
    with m.at(0.06, 0.36, 0.78, scale=(1, 1.15, 1)):
        m.lathe(0, 0.03, 0, [(0.42, 0), (0.41, 0.025), (0.28, 0.07)], glossy("yellow"))
        m.lathe(0, 0, 0.05, arc(0.29, 0, 89), glossy("yellow"))
        m.tube([(0, y, z) for y, z in arc(0.29, 10, 170, 12, 0, 0.05)], 0.03, "red")
        with m.at(0, -0.28, 0.2, pitch=-14):
            flame(m, 0, 0, 0.2)
    office = m.walls(1.14, 0.36, 0.5, 1.0, 0.6, "white", trim="red").windows(2, door="red")
    office.flat("red", "slate+")
    mast(m, 1.2, 0.7, 0.6, 0.5)
    m.vent(1.14, 0.2, 0.6)
    drill = m.walls(-1.1, 0.36, 0.56, 0.6, 1.5, "white", 5, trim="red").windows(sides=["right"], pitch=0.3)
    with drill.face():
        for floor in range(5):
            m.door(0, "charcoal", 0.14, 0.2, floor * 0.3)
            if floor:
                m.balcony(0, floor * 0.3 + 0.02, 0.44, 0.12, "red", "yellow")
    drill.flat("red", "slate+")
    m.lathe(-1.1, 0.36, 1.5, [(0.11, 0), (0.11, 0.08), (0.09, 0.08)], "white")
    m.lathe(-1.1, 0.36, 1.58, [(0.09, 0), *arc(0.09, 0, 89, 5, 0, 0.07)], glowing("red", 0.4))
    park(m, fire_truck, -0.5, -0.5, -90)
    park(m, fire_truck, 0.58, -0.58, -90)
    hydrant(m, 1.02, -0.8)
    planter(m, 1.28, -0.75)
    m.flowers(-1.2, -0.72, 0.3, 0.3)
    for x, y in ((-0.1, -0.45), (0.05, -0.65)):
        m.person(x, y, "yellow")


def wards(block, stripe="mint"):
    for floor in range(block.floors):
        block.band(floor * block.h / block.floors + 0.03, stripe, 0.05, 0.004)
    return block.windows(pitch=0.22, w=0.15, h=0.12, bars=(2, 1), sill=False)


@service("hospital", 2, 2)
def hospital(m):
    m.lot()
    m.patch(0, -0.58, 1.86, 0.5, "asphalt")
    wards(m.walls(0, 0.44, 1.66, 0.76, 0.88, "white")).flat("teal", "mint")
    core = m.walls(0, 0.26, 0.6, 0.76, 1.3, "white", trim="teal", floors=1)
    core.flat("teal", "mint", 1)
    with core.face("right"):
        m.glazing(0, 1.0, 0.56, 0.18)
    with core.face():
        first_aid_sign(m, 0, 1.02, 0.42)
        m.glazing(0, 0.4, 0.42, 0.34, 3, 2)
        m.door(0, "teal", 0.26, double=True)
        m.box(0, -0.15, 0.28, 0.68, 0.32, 0.05, "red")
        m.box(0, -0.15, 0.33, 0.62, 0.26, 0.004, "white")
        for x in (-0.29, 0.29):
            m.column(x, -0.26, 0, 0.28, 0.016)
    m.vent(0.58, 0.55, 0.88)
    solar_panels(m, -0.56, 0.42, 0.94, 3)
    park(m, ambulance, 0.52, -0.6, 0)
    m.car(-0.55, -0.66, 0, "sky")
    for x in (-0.62, 0.62):
        m.flowers(x, -0.1, 0.42, 0.14, ("pink", "white"))
    m.tree(-0.84, -0.22, 0.9, "pink")
    m.hedge([(-0.88, -0.9), (0.88, -0.9)], 0.05, 0.05)
    m.person(0.05, -0.52, "white")


@service("hospital_2", 3, 3)
def medical_centre(m):
    m.lot()
    m.paving(0, -0.5, 2.86, 0.9)
    m.patch(0.5, -1.08, 1.8, 0.64, "asphalt")
    wards(m.walls(-0.3, 0.9, 2.1, 0.8, 1.8, "white", 7), "peach").flat("coral", "concrete")
    spine = m.walls(-0.3, 0.76, 0.62, 0.8, 2.2, "teal+")
    spine.flat("white", "concrete", 1)
    with spine.face():
        m.glazing(0, 0.6, 0.44, 1.05, 3, 6)
        first_aid_sign(m, 0, 1.92, 0.44)
    for x in (-1.05, -0.85, 0.3, 0.5):
        m.vent(x, 0.95, 1.8)
    wards(m.walls(0.92, 0.36, 0.9, 1.5, 0.8, "white", 3), "peach").flat("coral", "concrete")
    helipad(m, 0.92, 0.04, 0.84, 0.44, "teal")
    m.extrude(cross(0.48, 0.92, 0.04), 0.87, 0.004, "white")
    helicopter(m, 0.92, 0.04, 0.875, "red", -110)
    with m.at(0.92, -0.39):
        m.box(0, -0.16, 0.29, 0.8, 0.34, 0.05, "red")
        m.extrude(cross(0.22, 0, -0.17), 0.34, 0.004, "white")
        for x in (-0.35, 0.35):
            m.column(x, -0.28, 0, 0.29, 0.016)
    for z in (0, 0.28):
        glass_band(m, circle(0.68, 28, -0.4, 0.22), z, 0.24)
        m.cylinder(-0.4, 0.22, z + 0.22, 0.72, 0.06, "white", sides=36)
    m.cylinder(-0.4, 0.22, 0.56, 0.66, 0.004, "grass", sides=36)
    m.dome(-0.4, 0.0, 0.57, 0.24, "glass", 0.6, "white", None)
    for x, y in ((-0.86, 0.1), (0.06, 0.1)):
        m.tree(x, y, 0.7, "pink", 0.56)
    with m.at(-0.4, -0.46):
        m.door(0, "blue", 0.22, 0.19, double=True)
    park(m, ambulance, 0.95, -0.95, 0)
    park(m, ambulance, 0.4, -1.22, 0)
    m.car(-0.1, -1.0, 90, "orange")
    m.pool(-0.95, -1.15, 0.6, 0.34, 0.14)
    m.tree(-1.3, -0.7, 1.2)
    m.bench(-0.9, -0.8)
    for x, y in ((-0.35, -0.68), (0.25, -0.55)):
        m.person(x, y, "white")


@service("town_hall", 3, 2)
def town_hall(m):
    m.lot("paving")
    hall = m.walls(0, 0.42, 2.1, 0.8, 0.74, "coral+", 2, trim="white").windows(9, h=0.21, flowers="red")
    hall.mansard("teal", 0.25)
    for side in (-1, 1):
        pavilion = m.walls(side * 1.08, 0.33, 0.54, 1.04, 0.8, "peach", 2, trim="white").windows(2, shape="arch", h=0.23)
        m.flag(side * 1.08, 0.3, pavilion.mansard("teal", 0.32), 0.32, "red")
        m.patch(side * 0.95, -0.62, 0.84, 0.5, "grass", 0.1)
        m.flowers(side * 0.9, -0.64, 0.46, 0.2)
        m.cypress(side * 1.27, -0.72)
        m.lamp(side * 0.45, -0.8)
    tower = m.walls(0, 0.22, 0.52, 0.56, 1.56, "cream", 4, trim="white").windows(2, first=2, last=2, shape="arch", h=0.22)
    tower.flat()
    for _ in tower.faces():
        m.clock(0, 1.36, 0.28)
    with tower.face():
        m.door(0, "brown", 0.2, 0.3, 0.08, arched=True, double=True)
        m.portico(0, 0.8, 0.56, "teal", depth=0.26, base=0.08)
    for x, y in circle(0.17, 8, 0, 0.22):
        m.column(x, y, 1.56, 0.26, 0.018)
    m.cylinder(0, 0.22, 1.56, 0.1, 0.26, "navy")
    m.dome(0, 0.22, 1.83, 0.2, "gold", 1.2)
    m.crowd((-0.15, -0.7), (0.2, -0.78))
