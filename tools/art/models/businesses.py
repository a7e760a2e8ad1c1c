"""The big businesses inland: leisure, trade and industry."""

from functools import partial

import numpy as np

from kit import arc, building, circle, glossy, glowing, rectangle, star

business = partial(building, atlas="businesses")
RAINBOW = ("red", "orange", "yellow", "green", "blue", "purple")


def marquee(m, w, z, colour, depth=0.22):
    """A canopy edged with bulbs, in the frame of a wall."""
    m.box(0, -depth / 2, z, w, depth, 0.1, colour)
    m.box(0, -depth / 2, z + 0.028, w + 0.008, depth + 0.008, 0.044, "light")
    for x in np.arange(0.03 - w / 2, w / 2, 0.06):
        m.ball(x, -depth, z + 0.1, 0.014, "light")


def poster(m, x, colour):
    m.sign(x, 0.19, 0.14, 0.2, colour)
    m.plate([(x + px, 0.2 + pz) for px, pz in star(0.05)], -0.03, 0.004, "white")


@business("cinema", 2, 2)
def cinema(m):
    m.lot("paving")
    hall = m.walls(-0.05, 0.25, 1.5, 1.2, 0.72, "maroon+", plinth="charcoal").corners("cream", 0.08).band(0.6, "gold")
    top = hall.flat("cream", "slate")
    with hall.face():
        for w, h in ((0.9, 0.8), (0.6, 0.9), (0.3, 1.0)):
            m.box(0, 0, 0.4, w, h * 0.1, h - 0.4, "cream")
        with m.at(0, -0.05, 0.74):
            m.plate(star(0.16), 0, 0.04, glowing("gold", 0.3), 0.012)
        marquee(m, 1.1, 0.36, "red", 0.28)
        for x in (-0.14, 0.14):
            m.door(x, "gold", 0.2, 0.26, double=True)
        poster(m, -0.5, "blue")
        poster(m, 0.5, "teal")
    with hall.face("right"):
        m.box(0, 0, 0.36, 1.0, 0.02, 0.2, "black")
        for i, x in enumerate(np.linspace(-0.39, 0.39, 5)):
            m.box(x, -0.01, 0.405, 0.16, 0.01, 0.11, glowing(RAINBOW[i], 0.3))
        for x, colour in ((-0.36, "orange"), (0, "purple"), (0.36, "green")):
            poster(m, x, colour)
    with m.facing(-0.05, 0.5, top):
        m.box(0, 0, 0, 0.12, 0.12, 0.16, "grey")
        m.box(0, 0, 0.16, 0.5, 0.2, 0.28, "charcoal", 0.025)
        m.tube([(0.24, 0, 0.3), (0.32, 0, 0.3), (0.46, 0, 0.3)], [0.06, 0.06, 0.13], "steel", 16)
        for x, r in ((-0.17, 0.18), (0.16, 0.14)):
            m.plate(circle(r, 20, x, 0.43 + r), 0.03, 0.06, "white", 0.01)
            for px, pz in circle(r * 0.56, 5, x, 0.43 + r):
                m.plate(circle(r * 0.22, 10, px, pz), 0, 0.034, "charcoal")
    m.gored(0.72, -0.72, 0, [(0.1, 0), (0.15, 0.3)], ("red", "white"), 14)
    m.foliage(0.72, -0.72, 0.31, 0.15, "cream", 18)
    m.patch(-0.05, -0.66, 0.4, 0.55, "red", 0.01)
    m.crowd((-0.1, -0.8), (-0.4, -0.78), (-0.55, -0.74), (0.25, -0.75))
    m.palm(-0.82, -0.75, 1.2)


@business("supermarket", 3, 2)
def supermarket(m):
    m.lot("asphalt")
    m.paving(-0.15, 0.3, 2.55, 1.25)
    hall = m.walls(-0.2, 0.42, 2.3, 0.95, 0.52, "white", plinth="green").band(0.38, "green", 0.08).band(0.35, "orange")
    top = hall.flat("green", "concrete")
    with hall.face():
        for x in (-0.75, 0.75):
            m.glazing(x, 0.06, 0.66, 0.24)
        porch = m.walls(0, -0.06, 0.66, 0.2, 0.56, "orange", plinth=None)
        porch.gable("green", 0.16, along="y")
        with porch.face():
            m.glazing(0, 0.02, 0.48, 0.42, 4, 2)
    with hall.face("right"):
        m.garage_door(-0.2, 0.3, 0.28, "steel")
    for x in (0.4, 0.7):
        m.vent(x, 0.7, top)
    m.solar_array(0.55, 0.25, 0.6, 0.24, top - 0.04)
    with m.at(-0.6, 0.5, top, 20):
        for x, y in rectangle(0.36, 0.22):
            m.wheel(x, y, 0.05, 0.035)
        low, high = rectangle(0.44, 0.24), rectangle(0.6, 0.32)
        m.box(0, 0, 0.11, 0.44, 0.24, 0.03, "red")
        for i in range(4):
            for t in (0.5, 1):
                ring = np.add(np.multiply(low, 1 - t), np.multiply(high, t))
                m.beam((*ring[i - 1], 0.13 + 0.28 * t), (*ring[i], 0.13 + 0.28 * t), 0.03 * t + 0.004, "red")
            for a, b in zip(np.linspace(low[i - 1], low[i], 6), np.linspace(high[i - 1], high[i], 6)):
                m.beam((*a, 0.13), (*b, 0.41), 0.018, "red")
        m.tube([(-0.3, -0.16, 0.41), (-0.42, -0.16, 0.54), (-0.42, 0.16, 0.54), (-0.3, 0.16, 0.41)], 0.02, "red")
        m.ball(0.13, 0, 0.36, 0.13, "lime")
        m.box(-0.14, 0.03, 0.15, 0.14, 0.14, 0.4, "sky")
        m.tube([(0, 0, 0.2), (0.03, 0.06, 0.65)], 0.045, "straw")
    m.car_park(-0.75, -0.7, 5, ("red", None, "sky", "yellow", None))
    m.car_park(0.75, -0.7, 4, ("white", "purple", None, "teal"))
    m.lorry(1.25, 0.45, -90, "green")
    m.crowd((0.05, -0.4), (-0.3, -0.38))
    m.tree(1.33, -0.2, 0.9)


@business("bowling_alley", 2, 2)
def bowling_alley(m):
    m.lot("paving")
    hall = m.walls(-0.1, 0.42, 1.55, 0.9, 0.38, "cream", plinth="teal").band(0.32, "coral", 0.06)
    m.vault(-0.1, 0.42, 0.38, 1.6, 0.96, 0.3, "teal", "white", 7, "coral")
    with hall.face():
        m.glazing(0.3, 0.07, 0.75, 0.2)
        m.door(-0.4, "coral", 0.22, 0.24, double=True)
    with hall.face("right"):
        for x in (-0.28, 0, 0.28):
            m.window(x, 0.1, 0.15, 0.15, shape="round")
    m.box(0.1, -0.55, 0, 1.55, 0.5, 0.03, "straw+", radius=0.05)
    for y in np.linspace(-0.72, -0.38, 5):
        m.box(0.1, y, 0.03, 1.5, 0.01, 0.002, "tan")
    pin = [(0.07, 0), (0.115, 0.12), (0.13, 0.24), (0.11, 0.36), (0.065, 0.48), (0.052, 0.52), (0.048, 0.55),
           (0.05, 0.59), (0.07, 0.67), (0.072, 0.72), (0.05, 0.77), (0.002, 0.79)]
    for x, y, roll in ((0.8, -0.3, 14), (0.22, -0.72, -4), (0.55, -0.55, 4)):
        with m.at(x, y, 0.03, 45, 0.95, roll=roll):
            m.lathe(0, 0, 0, pin, glossy("white"))
            for ring in (pin[4:6], pin[6:8]):
                m.lathe(0, 0, 0, [(r + 0.003, h) for r, h in ring], "red")
    m.ball(-0.48, -0.55, 0.26, 0.23, glossy("purple"))
    for turn, pitch in ((30, 45), (58, 45), (45, 72)):
        with m.at(-0.48, -0.55, 0.26, turn, pitch=pitch):
            m.cylinder(0, 0, 0.2, 0.03, 0.031, "black")
    m.crowd((-0.8, -0.3), (-0.2, -0.18))
    m.bush(0.83, 0.8, 1.4)


@business("chocolate_factory", 3, 2)
def chocolate_factory(m):
    m.lot("paving")
    hall = m.walls(-0.45, 0.3, 1.8, 1.1, 0.62, "peach", trim="brown", plinth="brown")
    hall.windows(columns=7, shape="arch", door="brown", h=0.18)
    for x in (-1.35, -0.9, -0.45, 0):
        m.plate([(x, 0.62), (x + 0.45, 0.62), (x, 0.84)], 0.85, 1.1, "cream")
        with m.at(x + 0.225, 0.3, 0.735, roll=26):
            m.box(0, 0, 0, 0.53, 1.16, 0.02, "brown-")
            for px in (-0.125, 0.125):
                for py in np.linspace(-0.44, 0.44, 4):
                    m.taper(px, py, 0.02, 0.23, 0.27, 0.04, 0.16, 0.2, glossy("brown"))
    for x, h in ((0.7, 1.45), (1.1, 1.15)):
        m.banded(x, 0.72, 0, [(0.12 - t * 0.03, h * t) for t in np.linspace(0, 1, 10)], ("pink-", "white"))
        m.steam(x, 0.72, h, 1.0, "rose")
    m.banded(1.0, -0.1, 0, [(0.3, 0), (0.34, 0.1), (0.34, 0.3), (0.36, 0.36)], ("gold-", "gold"))
    m.cylinder(1.0, -0.1, 0.36, 0.32, 0.004, glossy("brown-"))
    m.torus(1.0, -0.1, 0.36, 0.16, 0.014, "brown+")
    m.tube([(0.45, -0.1, 0.5), (0.6, -0.1, 0.56), (0.66, -0.1, 0.72), (0.9, -0.1, 0.75), (0.99, -0.1, 0.64)], 0.055,
           "steel")
    m.cylinder(0.99, -0.1, 0.36, 0.042, 0.28, glossy("brown"))
    for x, colour in ((-1.3, "red"), (-0.95, "teal")):
        m.cylinder(x, -0.72, 0, 0.014, 0.3, "white")
        with m.facing(x, -0.72, 0.38):
            for i, r in enumerate((0.13, 0.095, 0.06, 0.028)):
                m.plate(circle(r), 0.015, 0.03 + i * 0.003, "white" if i % 2 else colour)
    m.lorry(0.25, -0.68, 0, "brown", "rose")
    for x, z in ((0.85, 0), (0.98, 0), (0.91, 0.09)):
        m.crate(x, -0.75, z)
    m.crowd((-0.45, -0.55), (-0.3, -0.7))


@business("seaside_hotel", 2, 2)
def seaside_hotel(m):
    m.lot("paving")
    hotel = m.walls(-0.1, 0.45, 1.4, 0.75, 1.35, "rose", floors=5, trim="white")
    hotel.windows(columns=6, door="navy")
    hotel.mansard("teal", 0.24)
    with hotel.face():
        for floor in range(1, 5):
            m.balcony(0, floor * 0.27 + 0.02, 0.9)
        m.awning(0, 0.24, 0.5, "navy", depth=0.2)
    for x in (-0.76, 0.6):
        m.banded(x, 0.1, 0, [(0.17, i * 0.27 + dz) for i in range(6) for dz in (0, 0.1, 0.24)],
                 ("rose", "glass", "white"), 8)
        for px, py in circle(0.17, 8, x, 0.1):
            m.cylinder(px, py, 0, 0.016, 1.59, "white", sides=6)
        m.dome(x, 0.1, 1.6, 0.18, "teal", 1.3)
    for i in range(-2, 3):
        with m.at(-0.1 + i * 0.18, 0.3, 1.78 - i * i * 0.02, 15):
            m.plate(star(0.085), 0, 0.025, glowing("gold", 0.35))
    m.pool(0.1, -0.6, 1.0, 0.48, 0.15)
    m.torus(0.2, -0.6, 0.025, 0.045, 0.018, "coral")
    m.parasol(0.8, -0.4, "yellow", 1.2)
    m.parasol(-0.6, -0.75, "coral", 1.2)
    m.palm(-0.83, -0.45, 1.3)
    m.palm(0.82, -0.8, 1.0)
    m.crowd((-0.3, -0.25), (0.5, -0.26))


@business("ferris_wheel", 3, 2)
def ferris_wheel(m):
    m.lot()
    m.paving(0, -0.1, 2.6, 1.4)
    m.box(0, 0.2, 0, 1.5, 0.7, 0.07, "blue")
    m.steps(0, -0.15, 0.5, 0.07)
    hub, radius = 1.42, 1.12
    for y in (0.08, 0.32):
        for r, thickness, colour in ((radius, 0.026, "white"), (radius * 0.62, 0.018, "pink-")):
            with m.at(0, y, hub, pitch=90):
                m.torus(0, 0, 0, r, thickness, colour)
        for x, z in circle(radius, 12):
            m.beam((0, y, hub), (x, y, hub + z), 0.02, "white")
        for x in (-0.65, 0.65):
            m.tube([(x, 0.2 + (y - 0.2) * 2.6, 0.05), (0, 0.2 + (y - 0.2) * 1.5, hub)], 0.04, "red")
    for i, (x, z) in enumerate(circle(radius, 12)):
        colour = glossy(RAINBOW[i % 6])
        m.beam((x, 0.08, hub + z), (x, 0.32, hub + z), 0.02, "white")
        m.banded(x, 0.2, hub + z - 0.27, [(0.07, 0), (0.115, 0.04), (0.115, 0.1), (0.105, 0.18), (0.13, 0.181),
                                          (0.01, 0.27)],
                 (colour, colour, "glass+", colour, colour), 12)
    for x, z in circle(radius, 36):
        m.ball(x, 0.05, hub + z, 0.02, "light")
    with m.at(0, 0, hub):
        m.plate(star(0.26, 10, 0.62), 0, 0.04, glowing("gold", 0.3))
        m.ball(0, -0.03, 0, 0.09, "red")
    for x, colour in ((-1.0, "red"), (1.05, "purple")):
        m.banded(x, -0.52, 0, [(0.16, 0), (0.16, 0.11), (0.16, 0.26)], (colour, "light"), 8)
        m.gored(x, -0.52, 0.24, [(0.23, 0), (0.23, 0.03), (0.1, 0.12), (0.005, 0.25)], (colour, "white"))
    m.garland((-1.0, -0.52, 0.48), (1.05, -0.52, 0.48), sag=0.12)
    m.crowd((0, -0.42), (0.1, -0.6), (-0.3, -0.7), (0.5, -0.7))
    m.balloons(0.54, -0.7, 0.08)
    m.tree(1.25, 0.72, 1.2)
    m.tree(-1.28, 0.7, 1.2)


@business("shopping_mall", 3, 3)
def shopping_mall(m):
    m.lot("paving")
    for x, y, w, d, colour, accent in ((-0.8, 0.1, 1.15, 2.3, "peach", "coral"),
                                       (0.55, 0.75, 1.6, 1.1, "sky+", "blue")):
        wing = m.walls(x, y, w, d, 0.78, colour, floors=2).band(0.4, accent, 0.05)
        wing.flat(accent, "white")
        for length in wing.faces():
            m.glazing(0, 0.5, length - 0.2, 0.18)
            count = round(length / 0.42)
            for i in range(count):
                px = (i + 0.5 - count / 2) * (length - 0.08) / count
                m.glazing(px, 0.05, 0.28, 0.22)
                m.awning(px, 0.37, 0.32, RAINBOW[(i * 2 + count) % 6])
    m.vault(0.75, 0.75, 0.79, 1.0, 0.6, 0.22, "glass+")
    m.banded(-0.1, 0.1, 0, [(0.58, i * 0.34 + dz) for i in range(3) for dz in (0, 0.28)] + [(0.6, 1.04)],
             ("glass", "white"))
    for x, y in circle(0.585, 20, -0.1, 0.1):
        m.cylinder(x, y, 0, 0.012, 1.02, "white", sides=6)
    m.dome(-0.1, 0.1, 1.04, 0.56, "glass+", 0.7, "white")
    with m.facing(0.31, -0.31, 0, turn=45):
        m.door(0, "gold", 0.26, 0.25, double=True)
        marquee(m, 0.5, 0.28, "pink-", 0.16)
    for x, y, size, colour in ((-0.95, -0.72, 1.0, "pink-"), (-0.55, -0.72, 0.7, "yellow")):
        with m.at(x, y, 0.79, 20, size):
            m.taper(0, 0, 0, 0.42, 0.22, 0.42, 0.36, 0.13, colour)
            for py in (-0.05, 0.05):
                m.tube([(px, py, pz) for px, pz in arc(0.1, 0, 180, 8, 0, 0.42)], 0.014, "white")
            with m.at(0, -0.1, 0.2, pitch=-6):
                m.plate(star(0.11), 0.012, 0.012, "white")
    for y in (0.7, 1.0):
        m.vent(-1.0, y, 0.79)
    m.fountain(0.8, -0.8, 0.28)
    for x, y in ((0.05, -1.28), (1.3, -0.15), (1.28, -1.28)):
        m.flowers(x, y, 0.22, 0.22)
        m.palm(x, y, 1.15)
    m.crowd((0.5, -0.55), (0.3, -0.9), (0.9, -0.25), (0.6, -1.25), (-0.6, -1.3), (1.25, -0.7))


@business("office_tower", 2, 2)
def office_tower(m):
    m.lot("stone")
    podium = m.walls(0, 0.1, 1.55, 1.4, 0.36, "white")
    podium.flat("white", "grass")
    for length in podium.faces():
        m.glazing(0, 0.05, length - 0.2, 0.24, frame="navy")
    with podium.face():
        m.box(0, -0.1, 0.26, 0.5, 0.24, 0.03, "orange")
    for x, y, w, d, floors, glass in ((-0.22, 0.3, 0.9, 0.8, 10, "glass"), (0.35, 0.02, 0.65, 0.8, 6, "teal+")):
        tower = m.walls(x, y, w, d, floors * 0.22, "navy", z=0.36)
        for length in tower.faces():
            m.glazing(0, 0.02, length - 0.06, floors * 0.22 - 0.06, rows=floors, frame="sky+", glass=glass)
        tower.corners("white", 0.06)
        top = tower.flat("white", "slate")
    m.cylinder(0.35, -0.02, top, 0.27, 0.05, "charcoal")
    m.torus(0.35, -0.02, top + 0.05, 0.2, 0.014, "yellow")
    m.cylinder(0.35, -0.02, top + 0.05, 0.06, 0.004, "white")
    with m.at(-0.22, 0.3, 2.57, 20):
        for i, colour in enumerate(("yellow", "orange", "red")):
            m.box((i - 1) * 0.2, 0, 0, 0.16, 0.16, 0.16 + i * 0.14, colour)
    for x in (-0.6, -0.3):
        m.tree(x, -0.4, 0.8, z=0.36)
    for x in (-0.8, 0.8):
        m.tree(x, -0.8, 0.9)
    m.crowd((0.1, -0.85), (-0.35, -0.78), (0.4, -0.76))


@business("casino", 2, 2)
def casino(m):
    m.lot("paving")
    hall = m.walls(0, 0.25, 1.6, 1.2, 0.62, "navy+", plinth="gold").corners("gold", 0.07)
    hall.windows(columns=6, shape="arch", frame="gold", glass="light", first=1)
    top = hall.flat("gold", "green")
    with hall.face():
        marquee(m, 0.8, 0.27, "red", 0.3)
        m.door(0, "gold", 0.26, 0.24, double=True)
    with hall.face("right"):
        for i, x in enumerate((-0.36, -0.12, 0.12, 0.36)):
            m.sign(x, 0.18, 0.16, 0.2)
            m.plate([(x, 0.1), (x + 0.055, 0.18), (x, 0.26), (x - 0.055, 0.18)], -0.03, 0.005,
                    "black" if i % 2 else "red")
    with m.at(-0.25, 0.5, top + 0.5, 30, pitch=72):
        m.cylinder(0, 0, -0.08, 0.5, 0.08, "wood")
        m.torus(0, 0, 0, 0.49, 0.035, "gold")
        m.gored(0, 0, 0.004, [(0.46, 0), (0.27, 0.01)], ("red", "black"), 18)
        m.lathe(0, 0, 0, [(0.27, 0), (0.27, 0.02), (0.04, 0.07), (0.04, 0.13)], "gold")
        m.ball(0.2, 0.3, 0.04, 0.04, "white")
        for x, y in circle(0.49, 18):
            m.ball(x, y, 0.035, 0.02, "light")
    for x, y, turn, colour, pip in ((0.5, 0.35, 15, "white", "black"), (0.25, -0.1, -15, "red", "white")):
        with m.at(x, y, top + 0.14, turn):
            m.box(0, 0, -0.14, 0.28, 0.28, 0.28, glossy(colour), 0.025)
            for frame, pips in (({}, rectangle(0.14, 0.14) + [(0, 0)]), ({"pitch": 90}, [(-0.06, -0.06), (0.06, 0.06)]),
                                ({"roll": 90}, [(-0.07, -0.07), (0, 0), (0.07, 0.07)])):
                with m.at(**frame):
                    for px, py in pips:
                        m.cylinder(px, py, 0.14, 0.026, 0.003, pip)
    m.patch(0, -0.66, 0.32, 0.58, "red", 0.01)
    for x, colour in ((-0.62, "blue"), (0.66, "red")):
        for i in range(4):
            m.gored(x + i % 2 * 0.015, -0.7, i * 0.05, [(0.14, 0), (0.14, 0.044), (0.1, 0.045)], (colour, "white"))
            m.cylinder(x + i % 2 * 0.015, -0.7, i * 0.05, 0.1, 0.046, colour)
    m.crowd((0.05, -0.82), (-0.25, -0.8))


@business("space_center", 3, 3)
def space_center(m):
    m.lot()
    m.patch(0.1, -0.55, 0.4, 1.7, "asphalt")
    m.lathe(0.35, 0.5, 0, [(0.92, 0), (0.86, 0.1)], "concrete", 8)
    m.gored(0.35, 0.5, 0.103, [(0.72, 0), (0.62, 0.001)], ("yellow", "charcoal"), 24)
    m.lattice(-0.25, 0.55, 0.1, 0.34, 0.3, 2.3, "red", 8, 0.035)
    m.box(-0.25, 0.55, 2.4, 0.4, 0.4, 0.04, "white")
    m.cone(-0.25, 0.55, 2.44, 0.02, 0.4, "white")
    for z in (0.9, 1.5, 2.0):
        m.truss((-0.1, 0.52, z), 0.3, 0.09, "yellow")
    with m.at(0.4, 0.5, 0.2):
        white = glossy("white")
        m.banded(0, 0, 0, [(0.17, 0), (0.12, 0.12), (0.22, 0.2), (0.24, 0.9), (0.24, 1.05), (0.24, 1.6), (0.22, 1.95),
                           (0.15, 2.25), (0.005, 2.55)], ("charcoal", "steel", white, "blue", white, white, "red",
                                                          "red"))
        for z in (1.4, 1.7):
            with m.facing(0.165, -0.165, z, turn=45):
                m.sign(0, 0, 0.14, colour="glass", frame="navy")
        for turn in (0, 90, 180, 270):
            with m.at(turn=turn):
                m.banded(0.31, 0, 0, [(0.08, 0), (0.095, 0.1), (0.095, 0.75), (0.005, 1.0)],
                         ("charcoal", "orange", white))
                m.plate([(0.38, 0.1), (0.58, -0.1), (0.58, 0.15), (0.38, 0.5)], 0.015, 0.03, "red")
    control = m.walls(-0.8, -0.85, 1.05, 0.75, 0.42, "white", plinth="navy").band(0.33, "blue", 0.04)
    top = control.flat("white", "sky")
    for length in control.faces():
        m.glazing(0, 0.12, length - 0.16, 0.16)
    m.cone(-0.85, -0.85, top, 0.12, 0.3, "steel")
    with m.at(-0.85, -0.85, top + 0.26, 10, pitch=40):
        m.lathe(0, 0, 0, [(0.02, -0.02), (0.2, 0.03), (0.31, 0.12), (0.2, 0.05), (0.002, 0.01)], "white")
        m.cylinder(0, 0, 0, 0.01, 0.25, "grey")
        m.ball(0, 0, 0.26, 0.03, "red")
    for x, y in ((1.15, -0.6), (0.75, -1.05)):
        m.cylinder(x, y, 0, 0.12, 0.12, "grey")
        m.ball(x, y, 0.27, 0.21, glossy("white"))
        m.torus(x, y, 0.27, 0.208, 0.016, "blue")
    m.lorry(0.1, -1.0, 90, "orange")
    m.flag(1.3, -1.3, h=0.6, colour="blue")
    for y in (0.1, 0.65, 1.2):
        m.pine(-1.2, y, 1.3)
