"""Everything that travels. Each model has its nose to +x and its middle on the origin."""

from functools import partial

import numpy as np

from kit import arc, glossy, glowing, picture, shade, star

HEADINGS = {"north": 90, "east": 0, "south": 270, "west": 180}
SIDES = (-1, 1)
ROAD_SCALE = 1.3
RIVER_LEVEL = -0.05
RAIL_LEVEL = 0.025


def vehicle(name, draw, scale=1.0, z=0.0, shadow=True):
    def placed(m):
        with m.at(z=z, scale=scale):
            draw(m)

    picture(f"vehicle/{name}", "vehicles", headings=HEADINGS, shadow=shadow)(placed)


def chassis(m, length, colour, height=0.058, width=0.15):
    m.box(0, 0, 0.022, length, width, height, glossy(colour), 0.014, 0.028)
    for side in SIDES:
        m.ball(length / 2 - 0.006, side * 0.045, 0.056, 0.013, "light")
        m.ball(0.006 - length / 2, side * 0.045, 0.056, 0.011, "red")
        for axle in SIDES:
            m.wheel(axle * (length / 2 - 0.068), side * (width / 2 - 0.007))


def cab(m, x, length, colour, z=0.078, height=0.052):
    m.taper(x, 0, z, length, 0.136, height, length - 0.035, 0.122, "glass")
    m.box(x, 0, z + height, length - 0.025, 0.13, 0.014, glossy(colour), radius=0.02)


def beacons(m, x, z, colours=("red", "blue")):
    for side, colour in zip(SIDES, colours):
        m.box(x, side * 0.026, z, 0.03, 0.048, 0.022, glowing(colour))


def present(m, x, y, z, size, colour, ribbon="gold"):
    m.box(x, y, z, size, size, size * 0.85, colour)
    for w, d in ((1.04, 0.2), (0.2, 1.04)):
        m.box(x, y, z, size * w, size * d, size * 0.88, ribbon)
    m.ball(x, y, z + size * 0.92, size * 0.17, ribbon)


def santa(m, x, z, size=1.0):
    with m.at(x, 0, z, scale=size):
        m.ball(0, 0, 0.03, 0.042, "red")
        m.ball(0.004, 0, 0.088, 0.027, "skin")
        m.ball(0.02, 0, 0.066, 0.025, "white")
        m.torus(0, 0, 0.104, 0.024, 0.008, "white")
        m.tube([(0, 0, 0.104), (-0.008, 0, 0.135), (-0.03, 0, 0.15)], [0.025, 0.015, 0.004], "red")
        m.ball(-0.033, 0, 0.15, 0.01, "white")


def saloon(m, colour):
    m.car(0, 0, colour=colour)


def pickup(m):
    chassis(m, 0.35, "green")
    cab(m, 0.035, 0.135, "green")
    m.box(-0.105, 0, 0.07, 0.115, 0.115, 0.012, "charcoal")
    m.box(-0.11, 0.01, 0.08, 0.07, 0.07, 0.045, "straw")


def camper(m):
    chassis(m, 0.33, "teal", 0.072)
    cab(m, -0.005, 0.31, "white", 0.092)
    for x in (-0.08, 0, 0.08):
        m.taper(x, 0, 0.092, 0.016, 0.14, 0.052, 0.016, 0.126, "white")
    m.box(0, 0, 0.16, 0.25, 0.055, 0.012, "orange", radius=0.027)


def van(m):
    chassis(m, 0.37, "orange")
    cab(m, 0.1, 0.13, "orange")
    m.box(-0.068, 0, 0.07, 0.235, 0.158, 0.12, "white")
    m.box(-0.068, 0, 0.11, 0.17, 0.162, 0.035, "orange")


def taxi(m):
    m.car(0, 0, colour="yellow")
    m.box(-0.018, 0, 0.138, 0.035, 0.075, 0.026, "white")
    for i, x in enumerate(np.arange(-0.06, 0.07, 0.02)):
        m.box(x, 0, 0.04 + i % 2 * 0.014, 0.02, 0.154, 0.014, "black")


def police_car(m):
    m.car(0, 0, colour="white")
    for x in (-0.128, 0.118):
        m.box(x, 0, 0.03, 0.072, 0.153, 0.053, glossy("navy"), 0.012, 0.03)
    beacons(m, -0.018, 0.138)


def ambulance(m):
    chassis(m, 0.38, "white")
    cab(m, 0.1, 0.13, "white")
    m.box(-0.068, 0, 0.07, 0.245, 0.156, 0.115, "white")
    m.box(0, 0, 0.058, 0.36, 0.16, 0.016, "red")
    for a, b in ((0.085, 0.028), (0.028, 0.085)):
        m.box(-0.08, 0, 0.185, a, b, 0.003, "red")
        m.box(-0.07, 0, 0.128 - b * 0.4, a * 0.8, 0.16, b * 0.8, "red", 0)
    beacons(m, 0.1, 0.144, ("blue", "blue"))


def fire_truck(m):
    chassis(m, 0.44, "red", 0.07)
    cab(m, 0.15, 0.13, "red", 0.09)
    m.box(-0.068, 0, 0.08, 0.295, 0.152, 0.07, "red")
    for x in (-0.16, -0.07, 0.02):
        m.box(x, 0, 0.088, 0.07, 0.156, 0.048, "steel")
    for side in SIDES:
        m.beam((-0.22, side * 0.035, 0.165), (0.1, side * 0.035, 0.2), 0.013, "white")
    for t in np.linspace(0.05, 0.95, 7):
        m.box(-0.22 + 0.32 * t, 0, 0.16 + 0.035 * t, 0.012, 0.07, 0.01, "white")
    beacons(m, 0.16, 0.156, ("blue", "blue"))


def santa_car(m):
    chassis(m, 0.37, "red")
    m.box(0, 0, 0.05, 0.33, 0.156, 0.012, "gold", radius=0.03)
    m.box(0.08, 0, 0.078, 0.012, 0.125, 0.04, "glass")
    santa(m, 0.015, 0.065)
    present(m, -0.115, -0.025, 0.078, 0.075, "green")
    present(m, -0.08, 0.04, 0.078, 0.055, "blue", "white")
    present(m, -0.115, -0.01, 0.142, 0.045, "white", "red")


ROAD_VEHICLES = {
    "car_1": partial(saloon, colour="red"), "car_2": partial(saloon, colour="blue"),
    "car_3": partial(saloon, colour="pink"), "car_4": pickup, "car_5": camper, "car_6": van, "taxi": taxi,
    "police_car": police_car, "ambulance": ambulance, "fire_truck": fire_truck, "santa_car": santa_car,
}
for name, draw in ROAD_VEHICLES.items():
    vehicle(name, draw, ROAD_SCALE)


def pedestrian(m, shirt, legs, skin, hair, skirt, hat, stride):
    for side in SIDES:
        swing = side * stride
        m.tube([(0, side * 0.011, 0.06), (swing * 0.024, side * 0.011, 0.004)], 0.0105, legs)
        m.tube([(0, side * 0.026, 0.1), (-swing * 0.022, side * 0.031, 0.06)], 0.008, shirt)
        m.ball(-swing * 0.024, side * 0.031, 0.056, 0.008, skin)
    m.lathe(0, 0, 0.04 if skirt else 0.052, [(0.034 if skirt else 0.023, 0), (0.022, 0.045), (0.01, 0.062)], shirt, 12)
    m.ball(0, 0, 0.13, 0.025, skin)
    m.ball(-0.007, 0, 0.137, 0.025, hair)
    if hat:
        m.lathe(0, 0, 0.146, [(0.04, 0), (0.022, 0.006), (0.018, 0.022)], hat, 12)


PEOPLE = [("red", "navy", "skin", "brown", False, None), ("yellow", "skin", "skin", "brick", True, None),
          ("blue", "charcoal", "wood", "black", False, None), ("pink", "tan", "tan", "black", True, "straw"),
          ("white", "blue", "skin", "straw", False, "teal"), ("purple", "brown", "brown", "black", True, None)]
for number, looks in enumerate(PEOPLE, 1):
    for suffix, stride in (("", 1.0), ("_step", -0.25)):
        vehicle(f"pedestrian_{number}{suffix}", lambda m, looks=looks, stride=stride: pedestrian(m, *looks, stride), 1.4)


def hull(m, length, width, height, colour, deck="wood+"):
    def ring(scale, z):
        half = [(-0.5, 0.36), (-0.25, 0.5), (0.1, 0.5), (0.33, 0.3), (0.5, 0.02)]
        points = [(x, -y) for x, y in half] + half[::-1]
        return [(x * length * scale ** 0.5, y * width * scale, z) for x, y in points]

    m.polygon(ring(1.1, 0.001), glowing("#d8f6ff", 0.2))
    for side in SIDES:
        m.polygon([(-length * 0.4, side * width * 0.5, 0), (-length * 0.8, side * width * 0.62, 0),
                   (-length * 0.45, side * width * 0.2, 0)], glowing("#d8f6ff", 0.2))
    m.loft([ring(0.8, 0), ring(0.98, height * 0.75)], glossy(colour))
    m.loft([ring(1.0, height * 0.75), ring(1.0, height)], "white")
    m.polygon(ring(0.8, height + 0.002), deck)


def motor_boat(m):
    hull(m, 0.5, 0.21, 0.06, "blue", "white")
    m.box(-0.08, 0, 0.06, 0.2, 0.13, 0.004, "wood")
    m.taper(0.05, 0, 0.06, 0.06, 0.15, 0.045, 0.01, 0.13, "glass")
    m.person(-0.04, 0, "red", 0.01)
    m.box(-0.25, 0, 0.03, 0.05, 0.05, 0.06, "charcoal")


def tug(m):
    hull(m, 0.5, 0.24, 0.07, "red")
    m.box(0.02, 0, 0.07, 0.17, 0.14, 0.085, "white")
    m.box(0.04, 0, 0.11, 0.136, 0.144, 0.032, "glass", 0)
    m.box(0.02, 0, 0.155, 0.2, 0.165, 0.014, "navy")
    m.cylinder(-0.11, 0, 0.07, 0.028, 0.12, "yellow")
    m.cylinder(-0.11, 0, 0.19, 0.029, 0.02, "black")


def sailing_boat(m, sail="coral"):
    hull(m, 0.5, 0.19, 0.055, "teal")
    m.cylinder(0.05, 0, 0.05, 0.008, 0.46, "brown", sides=8)
    m.polygon([(0.04, 0, 0.1), (-0.22, 0.04, 0.11), (-0.09, 0.035, 0.33), (0.04, 0, 0.5)], glowing("white", 0.25))
    m.polygon([(0.065, 0, 0.09), (0.25, 0, 0.07), (0.06, 0, 0.44)], glowing(sail, 0.25))
    m.polygon([(0.05, 0, 0.51), (0.05, 0, 0.55), (-0.03, 0, 0.53)], "red")


for number, draw in enumerate((motor_boat, tug, sailing_boat), 1):
    vehicle(f"boat_{number}", draw, z=RIVER_LEVEL, shadow=False)

# A train keeps 1.65 cells between the middles of its wagons, so they are long enough to look coupled.
WAGON = 1.42


def underframe(m, colour="charcoal", axles=(-0.55, -0.4, 0.4, 0.55)):
    m.box(0, 0, 0.075, WAGON, 0.28, 0.04, colour)
    m.box(0, 0, 0.075, 1.64, 0.04, 0.025, "black")
    for x in axles:
        for side in SIDES:
            m.wheel(x, side * 0.125, 0.055, 0.04)


def barrel_roof(m, x, length, z, colour, width=0.33):
    section = [(py, z + pz * 0.38) for py, pz in arc(width / 2, 0, 180, 8)]
    m.loft([[(x + end * length / 2, py, pz) for py, pz in section] for end in SIDES], colour, smooth=True)


def garland(m, start, end, z, y=0.16):
    for side in SIDES:
        for i, x in enumerate(np.arange(start, end, 0.04)):
            level = z - 0.03 * abs(np.sin((x - start) * 11))
            m.ball(x, side * y, level, 0.02, "pine")
            if i % 3 == 0:
                m.ball(x, side * (y + 0.014), level - 0.008, 0.015, glowing(("gold", "red", "white")[i // 3 % 3]))


def locomotive(m, body, trim, roof, festive=False):
    underframe(m, trim, (-0.6, -0.45, 0.58))
    for side in SIDES:
        for x in (-0.12, 0.1, 0.32):
            with m.at(x, side * 0.15, 0.095, pitch=90):
                m.cylinder(0, 0, -0.015, 0.095, 0.03, "black")
                m.cylinder(0, 0, -0.018, 0.072, 0.036, trim)
        m.beam((-0.12, side * 0.175, 0.075), (0.48, side * 0.175, 0.075), 0.018, "steel")
    with m.at(-0.02, 0, 0.235, roll=90):
        m.cylinder(0, 0, 0, 0.12, 0.52, glossy(body))
        m.lathe(0, 0, 0.52, [(0.124, 0), (0.124, 0.11), (0.07, 0.15)], "charcoal")
        for z in (0.14, 0.32, 0.5):
            m.cylinder(0, 0, z, 0.125, 0.02, "gold")
    m.ball(0.655, 0, 0.25, 0.036, "light")
    m.lathe(0.53, 0, 0.33, [(0.04, 0), (0.04, 0.08), (0.07, 0.14), (0.06, 0.17)], "charcoal")
    m.lathe(0.2, 0, 0.34, [(0.05, 0), (0.045, 0.05), (0.015, 0.08)], "gold")
    m.taper(0.7, 0, 0.02, 0.16, 0.28, 0.1, 0.03, 0.22, trim)
    m.box(-0.17, 0, 0.11, 0.32, 0.3, 0.3, glossy(body))
    m.box(-0.17, 0, 0.28, 0.19, 0.306, 0.09, "light" if festive else "glass", 0)
    barrel_roof(m, -0.17, 0.4, 0.41, roof, 0.35)
    m.box(-0.54, 0, 0.11, 0.33, 0.29, 0.17, glossy(body))
    m.box(-0.54, 0, 0.24, 0.336, 0.296, 0.016, "gold", 0)
    if festive:
        present(m, -0.6, 0.03, 0.28, 0.13, "green")
        present(m, -0.47, -0.04, 0.28, 0.1, "white", "red")
        garland(m, 0.02, 0.58, 0.29, 0.125)
    else:
        for _ in range(22):
            m.ball(m.random.uniform(-0.65, -0.43), m.random.uniform(-0.09, 0.09), 0.28, m.random.uniform(0.03, 0.045), "black")


def coach(m, body, roof="concrete", festive=False):
    underframe(m)
    m.box(0, 0, 0.11, WAGON - 0.04, 0.3, 0.11, glossy(body))
    m.box(0, 0, 0.22, WAGON - 0.045, 0.295, 0.13, "cream")
    for x in np.linspace(-0.56, 0.56, 7):
        m.box(x, 0, 0.24, 0.125, 0.302, 0.08, "light" if festive else "glass", 0)
    m.box(0, 0, 0.13, WAGON - 0.03, 0.1, 0.19, shade(body, -0.25), 0)
    barrel_roof(m, 0, WAGON, 0.35, roof)
    for x in (-0.4, 0, 0.4):
        m.cylinder(x, 0, 0.4, 0.025, 0.03, "grey")
    if festive:
        garland(m, -0.68, 0.7, 0.215)


def timber_wagon(m):
    underframe(m, "maroon")
    for y, z in ((-0.09, 0.16), (0, 0.16), (0.09, 0.16), (-0.045, 0.238), (0.045, 0.238)):
        reach = m.random.uniform(0.6, 0.66)
        m.tube([(-reach, y, z), (reach, y, z)], 0.046, shade("brown", m.random.uniform(0, 0.2)))
        m.tube([(-reach - 0.003, y, z), (reach + 0.003, y, z)], 0.036, "sand")
    for x in (-0.48, 0, 0.48):
        for side in SIDES:
            m.box(x, side * 0.14, 0.11, 0.025, 0.018, 0.17, "charcoal")


def tank_wagon(m):
    underframe(m)
    with m.at(0, 0, 0.245, roll=90):
        m.lathe(0, 0, 0, [(0.01, -0.68), (0.1, -0.65), (0.135, -0.58), (0.135, 0.58), (0.1, 0.65), (0.01, 0.68)], glossy("yellow"))
        for z in (-0.42, 0.38):
            m.cylinder(0, 0, z, 0.139, 0.04, "orange")
    m.cylinder(0, 0, 0.36, 0.06, 0.05, "orange")


def caboose(m):
    underframe(m)
    m.box(0, 0, 0.11, 1.06, 0.3, 0.23, "red")
    for x in (-0.36, -0.12, 0.12, 0.36):
        m.box(x, 0, 0.22, 0.13, 0.304, 0.085, "white", 0)
        m.box(x, 0, 0.232, 0.1, 0.308, 0.06, "glass", 0)
    barrel_roof(m, 0, WAGON - 0.04, 0.34, "slate")
    m.box(0, 0, 0.37, 0.28, 0.22, 0.1, "red")
    m.box(0, 0, 0.41, 0.2, 0.224, 0.04, "glass", 0)
    barrel_roof(m, 0, 0.34, 0.47, "slate", 0.26)
    for end in SIDES:
        m.beam((end * 0.67, -0.13, 0.21), (end * 0.67, 0.13, 0.21), 0.015, "yellow")
        for side in SIDES:
            m.box(end * 0.67, side * 0.13, 0.11, 0.016, 0.016, 0.24, "yellow")


def gift_wagon(m):
    underframe(m)
    m.box(0, 0, 0.11, WAGON - 0.04, 0.3, 0.1, "red")
    garland(m, -0.68, 0.7, 0.2)
    for i, x in enumerate((-0.56, -0.38, -0.22, 0.22, 0.39, 0.56)):
        present(m, x, 0.04 * (-1) ** i, 0.21, 0.17 - i % 3 * 0.025, ("blue", "white", "green", "purple")[i % 4], "red" if i % 4 == 1 else "gold")
    m.pine(0, 0, 0.9, z=0.17)
    m.ball(0, 0, 0.62, 0.028, glowing("gold"))


TRAIN = {
    "locomotive": partial(locomotive, body="green", trim="red", roof="charcoal"),
    "wagon_1": partial(coach, body="blue"), "wagon_2": timber_wagon, "wagon_3": tank_wagon, "last_wagon": caboose,
    "xmas_locomotive": partial(locomotive, body="red", trim="pine", roof="snow", festive=True),
    "xmas_wagon_1": partial(coach, body="red", roof="snow", festive=True), "xmas_wagon_2": gift_wagon,
}
for name, draw in TRAIN.items():
    vehicle(name, draw, z=RAIL_LEVEL)


def reindeer(m, x, y, z, nose):
    with m.at(x, y, z, roll=-8):
        m.tube([(-0.1, 0, 0), (-0.07, 0, 0), (0.06, 0, 0), (0.09, 0, 0.02), (0.12, 0, 0.1)], [0.025, 0.046, 0.046, 0.035, 0.024], "wood")
        m.tube([(0.1, 0, 0.115), (0.135, 0, 0.115), (0.185, 0, 0.1)], [0.02, 0.031, 0.017], "wood+")
        m.ball(0.19, 0, 0.102, 0.015, nose)
        m.ball(-0.11, 0, 0.025, 0.018, "white")
        m.box(0, 0, -0.02, 0.06, 0.098, 0.07, "red")
        for side in SIDES:
            w = side * 0.026
            m.tube([(0.06, w, -0.02), (0.13, w, -0.045), (0.14, w, -0.1)], 0.011, "brown")
            m.tube([(-0.07, w, -0.02), (-0.12, w, -0.06), (-0.18, w, -0.07)], 0.012, "brown")
            m.tube([(0.12, w / 2, 0.13), (0.1, w * 1.6, 0.18), (0.08, w * 2, 0.23)], 0.007, "cream")
            m.tube([(0.1, w * 1.6, 0.18), (0.14, w * 2, 0.21)], 0.006, "cream")


@picture("vehicle/santa_craft", "vehicles", turn=HEADINGS["south"], zoom=2.3)
def santa_craft(m):
    side_wall = [(-0.62, 0.05), (-0.22, 0.05), (-0.15, 0.12), (-0.14, 0.2), (-0.2, 0.19), (-0.26, 0.13), (-0.42, 0.13),
                 (-0.5, 0.22), (-0.66, 0.25)]
    m.box(-0.41, 0, 0.05, 0.44, 0.2, 0.07, "maroon")
    m.box(-0.185, 0, 0.08, 0.04, 0.2, 0.1, "red")
    for side in SIDES:
        m.plate(side_wall, side * 0.11 + 0.01, 0.02, glossy("red"))
        m.tube([(x, side * 0.11, z) for x, z in side_wall[3:]], 0.011, "gold")
        m.tube([(-0.68, side * 0.11, 0)] + [(x, side * 0.11, z) for x, z in arc(0.05, -90, 110, 6, -0.12, 0.05)], 0.01, "gold")
        for x in (-0.55, -0.27):
            m.box(x, side * 0.11, 0, 0.015, 0.015, 0.06, "gold")
        m.tube([(-0.3, side * 0.04, 0.21), (-0.1, side * 0.09, 0.17), (0.1, side * 0.11, 0.19), (0.45, 0, 0.22)], 0.005, "gold")
        reindeer(m, 0.1, side * 0.11, 0.14, "black")
    reindeer(m, 0.46, 0, 0.18, glowing("red"))
    santa(m, -0.36, 0.12, 1.6)
    m.ball(-0.55, 0, 0.21, 0.1, "green")
    present(m, -0.55, 0.02, 0.28, 0.08, "blue")
    present(m, -0.5, -0.06, 0.26, 0.06, "white", "red")
    for i in range(6):
        with m.at(-0.74 - i * 0.07, m.random.uniform(-0.1, 0.1), m.random.uniform(0, 0.16), turn=135, pitch=60):
            m.extrude(star(0.04 - i * 0.004, 4, 0.35), 0, 0.002, glowing("lemon"))
