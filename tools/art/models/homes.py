"""Houses and low blocks of flats."""

from functools import partial

import numpy as np

from kit import arc, building, circle, rectangle, shade

from .fittings import deck, dinghy, lounger, planter, solar_panels, terrace, water_tank

home = partial(building, atlas="homes")


@home("cottage", 1, 1)
def cottage(m):
    m.lot()
    m.paving(0.1, -0.35, 0.14, 0.22, "sand", 0.07)
    house = m.walls(-0.03, 0.14, 0.68, 0.46, 0.32, "cream").corners("wood", 0.035)
    house.gable("red", 0.27, overhang=0.04)
    with house.face():
        m.window(-0.19, 0.11, 0.12, 0.12, shutters="teal", flowers="pink")
    with house.face("right"):
        m.window(0, 0.11, 0.14, 0.13, shutters="teal", flowers="red")
        m.window(0, 0.37, 0.09, 0.09, shape="round")
    porch = m.walls(0.1, -0.08, 0.26, 0.26, 0.27, "cream")
    porch.gable("red", 0.15, "y", overhang=0.03)
    with porch.face():
        m.door(0, "teal", arched=True)
    m.chimney(-0.22, 0.14, 0.48, 0.2)
    m.fence([(-0.44, 0.1), (-0.44, -0.44), (0, -0.44)])
    m.fence([(0.2, -0.44), (0.44, -0.44), (0.44, 0.25)])
    m.flowers(-0.22, -0.27, 0.26, 0.12)
    m.bush(0.33, -0.3, 1.1, "pink")
    m.cypress(0.39, 0.39, 1.1)


@home("bungalow", 2, 1)
def bungalow(m):
    m.lot()
    m.paving(0.62, -0.22, 0.36, 0.48, "concrete")
    m.paving(-0.06, -0.33, 0.14, 0.26, slab=0.07)
    house = m.walls(-0.2, 0.14, 1.14, 0.52, 0.33, "yellow+").siding().corners()
    house.hip("blue", 0.24, 0.04)
    with house.face():
        m.door(0.14, "red")
        m.window(0.4, 0.12, 0.16, 0.13, flowers="red")
    bay = m.walls(-0.48, -0.08, 0.44, 0.34, 0.33, "yellow+").siding().corners()
    bay.gable("blue", 0.19, "y", overhang=0.035)
    with bay.face():
        m.window(0, 0.1, 0.22, 0.16, bars=(3, 2), shutters="blue")
        m.window(0, 0.36, 0.07, 0.07, shape="round")
    garage = m.walls(0.6, 0.2, 0.46, 0.44, 0.28, "white").windows(sides=["right"], pitch=0.4, h=0.1)
    garage.gable("blue", 0.15, "y", overhang=0.03)
    with garage.face():
        m.garage_door(0, 0.3, 0.2, "sky")
    m.chimney(0, 0.2, 0.45, 0.2)
    m.car(0.62, -0.26, -90, "coral")
    m.flowers(0.22, -0.24, 0.28, 0.1)
    m.hedge([(-0.7, -0.41), (-0.2, -0.41)], 0.06)
    m.hedge([(0.08, -0.41), (0.36, -0.41)], 0.06)
    m.tree(-0.84, -0.3, 1.0, fruit="red")


@home("townhouse", 1, 1)
def townhouse(m):
    m.lot("paving")
    house = m.walls(-0.03, 0.07, 0.56, 0.66, 0.66, "coral").bricks().band(0.33)
    house.windows(2, first=1, flowers="yellow").windows(sides=["right"], last=0, pitch=0.28)
    house.gable("slate", 0.3, "y", overhang=0.012)
    with house.face():
        for step in range(4):
            w = 0.58 - step * 0.15
            m.box(0, 0.015, 0.66 + step * 0.095, w, 0.07, 0.095, "coral", 0)
            m.box(0, 0.015, 0.745 + step * 0.095, w + 0.025, 0.09, 0.02, "white")
        with m.at(y=-0.02):
            m.window(0, 0.73, 0.1, 0.15, shape="arch")
        m.door(0.13, "navy", z=0.05, arched=True)
        m.steps(0.13, -0.06, 0.18, 0.05, 2)
        m.window(-0.12, 0.12, 0.15, 0.14)
        m.awning(-0.12, 0.32, 0.22, "teal", depth=0.08)
    m.chimney(0.1, 0.26, 0.78, 0.22)
    m.flowers(-0.2, -0.38, 0.28, 0.1)
    m.lamp(0.38, -0.38)
    for y in (-0.08, 0.1, 0.28):
        m.bush(0.37, y)


@home("beach_hut", 1, 1, shadow=True)
def beach_hut(m):
    for x, y in rectangle(0.62, 0.66, 0, -0.08, 0.04):
        m.cylinder(x, y, 0, 0.022, 0.1, "brown")
    deck(m, -0.08, 0.04, 0.08, 0.68, 0.74)
    hut = m.walls(-0.1, 0.14, 0.48, 0.46, 0.32, "white", z=0.1).windows(sides=["right"], pitch=0.4, shutters="coral")
    for length in hut.faces():
        for x in np.arange(0.035 - length / 2, length / 2, 0.105):
            m.box(x, 0, 0, 0.052, 0.006, 0.32, "teal")
    with hut.face():
        m.door(-0.08, "yellow")
        m.lifebuoy(0.12, 0.17)
    hut.gable("straw", 0.22, "y", trim="wood")
    m.railing([(-0.4, -0.1), (-0.4, -0.31), (-0.28, -0.31)], 0.1)
    m.railing([(-0.06, -0.31), (0.24, -0.31), (0.24, 0.38)], 0.1)
    m.steps(-0.17, -0.33, 0.18, 0.08, colour="tan")
    with m.at(0.3, -0.05, 0.15, roll=-14, scale=(0.2, 1, 3.4)):
        m.ball(0, 0, 0, 0.048, "orange")
    m.palm(0.33, 0.3, 1.15)
    m.ball(0.22, -0.42, 0.03, 0.03, "red")


@home("family_house", 2, 2)
def family_house(m):
    m.lot()
    m.paving(0.6, -0.42, 0.42, 1.08, "concrete")
    m.paving(0.03, -0.6, 0.18, 0.72, slab=0.09)
    house = m.walls(-0.22, 0.36, 1.1, 0.74, 0.64, "sky").siding().corners().windows(4, first=1)
    house.gable("terracotta", 0.36)
    wing = m.walls(-0.5, 0.02, 0.54, 0.5, 0.64, "sky").siding().corners()
    wing.windows(1, ["front"], w=0.22, bars=(3, 2), shutters="navy", flowers="pink")
    wing.gable("terracotta", 0.27, "y")
    with wing.face():
        m.window(0, 0.69, 0.09, 0.09, shape="round")
    with house.face():
        m.door(0.25, "red", z=0.03)
        deck(m, 0.27, -0.12, 0.02, 0.56, 0.24, "white")
        for x in (0.1, 0.51):
            m.column(x, -0.2, 0.04, 0.25, 0.015)
        m.tiles((0, -0.26, 0.28), (0.57, -0.26, 0.28), (0, 0, 0.37), (0.57, 0, 0.37), "terracotta")
        m.dormer(0.28, 0.06, 0.7, "terracotta", w=0.16, depth=0.28)
    garage = m.walls(0.6, 0.4, 0.54, 0.6, 0.32, "sky").siding().corners().windows(sides=["right"], h=0.11)
    garage.gable("terracotta", 0.22, "y")
    with garage.face():
        m.garage_door(0, 0.36)
    m.chimney(-0.45, 0.5, 0.85, 0.28)
    m.car(0.6, -0.3, -90, "yellow", 1.15)
    for x in (-0.72, -0.34):
        for lean in (-0.09, 0.09):
            m.beam((x, -0.62 + lean, 0), (x, -0.62, 0.27), 0.018, "red")
    m.beam((-0.72, -0.62, 0.27), (-0.34, -0.62, 0.27), 0.02, "yellow")
    for x in (-0.58, -0.48):
        m.beam((x, -0.62, 0.27), (x, -0.65, 0.07), 0.007, "white")
    m.box(-0.53, -0.65, 0.06, 0.13, 0.05, 0.012, "blue")
    m.fence([(-0.93, 0.5), (-0.93, -0.93), (-0.1, -0.93)])
    m.fence([(0.16, -0.93), (0.36, -0.93)])
    m.hedge([(0.89, -0.88), (0.89, -0.05)])
    m.flowers(0.25, -0.6, 0.14, 0.46)
    m.tree(-0.82, -0.32, 1.15, fruit="orange")
    m.pine(0.55, 0.83, 1.7)
    m.person(0.02, -0.55)


@home("row_houses", 2, 1)
def row_houses(m):
    m.lot("paving")
    looks = (("pink", "maroon", "teal", 0.6), ("lemon", "terracotta", "blue", 0.68), ("mint", "teal", "red", 0.6))
    for i, (wall, roof, door, h) in enumerate(looks):
        x = (i - 1) * 0.58
        house = m.walls(x, 0.12, 0.57, 0.62, h, wall, trim="white").windows(2, first=1, flowers="red")
        house.gable(roof, 0.3, "y", overhang=0.02)
        with house.face():
            m.door(0.13, door)
            m.awning(0.13, 0.3, 0.2, door, depth=0.08)
            m.window(-0.11, 0.1, 0.17, 0.14, bars=(3, 1))
            m.window(0, h + 0.06, 0.09, 0.12, shape="round" if i == 1 else "arch")
        m.chimney(x + 0.12, 0.3, h + 0.1, 0.22)
        m.patch(x - 0.12, -0.33, 0.3, 0.22, "grass")
        m.bush(x - 0.14, -0.3, 1, ("leaf", "pink", "lime")[i])
        m.fence([(x - 0.27, -0.44), (x + 0.03, -0.44), (x + 0.03, -0.22)], h=0.07)
    house.windows(sides=["right"], last=0, pitch=0.28)


@home("villa", 2, 2)
def villa(m):
    m.lot()
    m.paving(0.08, -0.35, 1.6, 1.0, "sand")
    house = m.walls(-0.05, 0.46, 1.3, 0.66, 0.64, "white").band(0.32, "peach")
    house.windows(4, shape="arch", shutters="teal", frame="sand", h=0.18)
    house.hip("terracotta", 0.22, 0.07)
    tower = m.walls(-0.6, 0.14, 0.44, 0.44, 1.02, "peach", 3, trim="white")
    tower.windows(2, first=2, shape="arch", h=0.2).windows(1, first=1, last=1, flowers="pink")
    tower.hip("terracotta", 0.2, 0.07)
    with tower.face():
        m.door(0, "brown", 0.15, 0.24, arched=True, double=True)
    loggia = m.walls(0.24, 0.0, 0.76, 0.3, 0.32, "peach").windows(3, shape="arch", h=0.24, w=0.15, sill=False)
    terrace(m, 0.24, -0.01, loggia.top, 0.8, 0.33)
    m.parasol(0.42, -0.02, "orange", z=0.34)
    m.chimney(0.3, 0.55, 0.75, 0.2, "white")
    m.pool(0.28, -0.55, 0.9, 0.48, 0.14)
    m.torus(0.4, -0.55, 0.025, 0.045, 0.018, "pink")
    for x in (-0.33, -0.47):
        lounger(m, x, -0.55, "coral")
    m.parasol(-0.62, -0.42, "teal", table=False)
    m.palm(0.82, -0.15, 1.4)
    m.palm(-0.82, -0.78, 1.2)
    for y in (0.25, 0.52, 0.8):
        m.cypress(0.82, y, 1.3)
    m.flowers(0.1, -0.9, 1.4, 0.08, ("pink", "purple", "white"))


@home("apartment_block", 2, 2)
def apartment_block(m):
    m.lot()
    m.paving(0, -0.6, 1.88, 0.68)
    m.patch(0.5, -0.7, 0.82, 0.44, "asphalt")
    block = m.walls(-0.03, 0.28, 1.5, 0.96, 1.2, "peach", trim="white").windows(sides=["right"], pitch=0.3, w=0.15)
    block.band(0, "terracotta", 0.08)
    block.hip("red", 0.28)
    with block.face():
        for x in (-0.47, 0.47):
            for floor in range(4):
                m.glazing(x, floor * 0.3 + 0.07, 0.32, 0.17, 3)
                if floor:
                    m.balcony(x, floor * 0.3 + 0.02, 0.42, 0.12, rail="teal", solid=True)
                    m.bush(x + m.random.choice((-0.14, 0.14)), -0.07, 0.6, m.random.choice(("leaf", "pink")), floor * 0.3 + 0.05)
    stair = m.walls(-0.03, -0.1, 0.38, 0.4, 1.3, "cream", 4)
    stair.gable("red", 0.17, "y", overhang=0.03)
    with stair.face():
        m.glazing(0, 0.42, 0.18, 0.8, 2, 6)
        m.door(0, "teal", 0.18, double=True)
        m.awning(0, 0.35, 0.34, "teal")
    for x in (-0.45, 0.38):
        m.chimney(x, 0.3, 1.4, 0.18)
    for x, paint in ((0.25, "blue"), (0.72, "red")):
        m.car(x, -0.7, 90, paint)
    for x in (0.37, 0.6):
        m.box(x, -0.7, 0.009, 0.012, 0.34, 0.002, "white")
    planter(m, -0.78, -0.76)
    m.bench(-0.45, -0.72)
    m.hedge([(-0.75, -0.36), (-0.3, -0.36)])
    m.hedge([(0.85, -0.2), (0.85, 0.8)])
    m.crowd((-0.1, -0.6))


@home("stilt_house", 2, 2, shadow=True)
def stilt_house(m):
    for x in np.linspace(-0.78, 0.72, 5):
        for y in (-0.42, 0, 0.4, 0.8):
            m.cylinder(x, y, 0, 0.028, 0.24, "brown")
            m.torus(x, y, 0, 0.04, 0.008, "white")
    deck(m, -0.03, 0.19, 0.22, 1.6, 1.32)
    house = m.walls(-0.25, 0.36, 0.96, 0.76, 0.38, "teal+", z=0.24).siding().corners().windows(3, door="coral", w=0.14)
    house.hip("straw", 0.28, 0.11)
    lookout = m.walls(-0.25, 0.36, 0.46, 0.36, 0.3, "white", z=0.78).windows(3, w=0.09, h=0.1, frame="teal")
    lookout.hip("straw", 0.2, 0.08)
    for x, y in circle(0.2, 4, 0.5, -0.15):
        m.cylinder(x, y, 0.24, 0.014, 0.3, "white")
    m.spire(0.5, -0.15, 0.52, 0.29, 0.2, "straw", 12, None)
    m.cylinder(0.5, -0.15, 0.24, 0.07, 0.08, "white")
    m.railing([(-0.8, 0.8), (-0.8, -0.44), (-0.42, -0.44)], 0.24)
    m.railing([(-0.14, -0.44), (0.74, -0.44), (0.74, 0.82), (0.25, 0.82)], 0.24)
    lounger(m, 0.04, -0.28, "coral", 0.24)
    with m.at(y=-0.45):
        m.lifebuoy(0.2, 0.27)
    m.bush(-0.68, -0.3, 1.2, z=0.26)
    m.palm(0.55, 0.62, 1.2, 0.24)
    deck(m, -0.28, -0.76, 0.05, 0.6, 0.3)
    m.steps(-0.28, -0.47, 0.24, 0.22, 5, 0.04, "tan")
    for x in (-0.56, 0):
        m.cylinder(x, -0.9, 0, 0.022, 0.14, "brown")
    dinghy(m, 0.36, -0.76, 8)


@home("brownstone", 2, 1)
def brownstone(m):
    m.lot("paving")
    for x, wall, door in ((-0.43, "#c46a48", "green"), (0.41, "#e39a5e", "navy")):
        house = m.walls(x, 0.15, 0.83, 0.56, 0.98, wall).bricks().band(0.34, "cream")
        house.windows(sides=["right"], pitch=0.26, frame="cream")
        house.mansard("teal-" if x < 0 else "slate", 0.2)
        bay = m.walls(x - 0.17, -0.14, 0.34, 0.2, 0.68, wall).windows(2, w=0.09, h=0.18, frame="cream")
        bay.band(0.34, "cream").flat("cream", "grass")
        with house.face():
            for px in (-0.25, -0.05, 0.22):
                m.window(px, 0.75, frame="cream", shape="arch")
            m.window(0.22, 0.45, frame="cream", flowers="red")
            m.door(0.22, door, z=0.1, frame="cream", arched=True)
            m.steps(0.22, -0.05, 0.2, 0.11, 4, 0.05)
            for side in (0.11, 0.33):
                m.beam((side, 0, 0.2), (side, -0.26, 0.08), 0.014, "charcoal")
                m.box(side, -0.26, 0, 0.02, 0.02, 0.1, "charcoal")
        m.flowers(x - 0.17, -0.33, 0.32, 0.09)
        m.railing([(x - 0.38, -0.42), (x + 0.04, -0.42)], colour="charcoal")
        m.chimney(x - 0.2, 0.25, 1.2, 0.14)
    m.lamp(0.9, -0.4)


@home("houseboat", 2, 1, shadow=True)
def houseboat(m):
    plan = np.array([(0.94, 0), (0.84, 0.18), (0.6, 0.34), *arc(0.14, 90, 180, 3, -0.74, 0.2),
                     *arc(0.14, 180, 270, 3, -0.74, -0.2), (0.6, -0.34), (0.84, -0.18)])
    m.extrude(plan * (1.0, 1.06), 0, 0.004, "snow")
    for z, h, k, paint in ((0, 0.04, 0.95, "red"), (0.04, 0.1, 0.98, "navy"), (0.14, 0.002, 0.97, "tan")):
        m.extrude(plan * k, z, h, paint)
    m.rim(plan, 0.13, 0.035, 0.03, "white")
    cabin = m.walls(-0.14, 0.02, 1.1, 0.46, 0.28, "coral", z=0.14).siding().corners()
    cabin.windows(4, ["front"], shape="round", w=0.12, bars=(1, 1))
    with cabin.face("right"):
        m.door(0, "yellow")
        m.awning(0, 0.29, 0.44, "blue", depth=0.16)
    terrace(m, -0.14, 0.02, cabin.top, 1.16, 0.52)
    upper = m.walls(-0.42, 0.04, 0.48, 0.38, 0.25, "cream", z=0.44).windows(2, h=0.11, frame="teal")
    upper.gable("teal", 0.15)
    m.chimney(-0.52, 0.1, 0.74, 0.15, "charcoal", 0.05)
    m.parasol(0.2, 0.04, "yellow", z=0.44)
    m.flowers(0.1, -0.18, 0.46, 0.06, z=0.46)
    with m.at(y=-0.33):
        for x in (-0.55, -0.1, 0.35):
            m.lifebuoy(x, 0.09, 0.036)
    m.flag(0.82, 0, 0.14, 0.34, "red", 0.8)
    m.bush(0.66, -0.12, z=0.15)


@home("terrace_apartments", 2, 2)
def terrace_apartments(m):
    m.lot("paving")
    for floor, accent in enumerate(("orange", "teal", "coral", "yellow", "blue")):
        w, d = 1.66 - floor * 0.2, 1.56 - floor * 0.27
        tier = m.walls(w / 2 - 0.86, 0.86 - d / 2, w, d, 0.29, "white", z=floor * 0.29)
        for length in tier.faces():
            count = round(length / 0.42)
            for i in range(count):
                x = (i + 0.5 - count / 2) * length / count
                m.glazing(x, 0.04, 0.28, 0.17, 2)
                m.awning(x, 0.27, 0.31, accent, accent + "+", 0.07)
        tier.flat("white", "grass" if floor == 4 else "tan")
        front, right = 0.94 - d, w - 0.94
        if floor < 4:
            for x in np.arange(-0.72, right, 0.46):
                m.flowers(x + 0.06, front - 0.02, 0.24, 0.07, ("leaf", "pink", "lime"), tier.top + 0.02)
            m.tree(right, front, 0.6, z=tier.top)
            for y in np.arange(front + 0.3, 0.8, 0.28):
                m.bush(right + 0.01, y, z=tier.top + 0.02)
    solar_panels(m, -0.52, 0.66, tier.top + 0.06, 3)
    m.parasol(-0.16, 0.6, "coral", z=tier.top)
    m.hedge([(-0.85, -0.87), (-0.2, -0.87)], 0.06)
    m.hedge([(0.2, -0.87), (0.85, -0.87)], 0.06)
    m.crowd((0, -0.85))


@home("loft_building", 2, 2)
def loft_building(m):
    m.lot("stone")
    block = m.walls(-0.06, 0.18, 1.52, 1.2, 1.44, "brick", 4).bricks(50)
    block.windows(4, first=1, w=0.22, h=0.24, shape="arch", frame="cream", bars=(3, 3))
    block.band(0.36, "cream").flat("cream", "slate+")
    for length in block.faces():
        count = round(length / 0.38)
        for i in range(count + 1):
            m.box((i - count / 2) * (length - 0.04) / count, 0, 0, 0.055, 0.045, 1.43, "brick-")
        for i in range(count):
            m.glazing((i + 0.5 - count / 2) * (length - 0.04) / count, 0.06, 0.26, 0.22, 2, frame="charcoal")
    with block.face():
        m.door(0.185, "yellow", 0.18, 0.26, double=True)
        m.awning(0.185, 0.37, 0.36, "charcoal", "yellow")
    with block.face("right"):
        for floor in range(1, 4):
            z, side = floor * 0.36 + 0.04, (-1) ** floor
            m.balcony(0, z, 0.62, 0.13, "charcoal", "charcoal")
            m.beam((0.24 * side, -0.09, z), (-0.2 * side, -0.09, z - 0.36), 0.03, "charcoal")
    studio = m.walls(-0.34, 0.4, 0.8, 0.6, 0.28, "charcoal", z=1.44)
    for length in studio.faces():
        m.glazing(0, 0.04, length - 0.1, 0.2, frame="charcoal")
    for x in (-0.61, -0.34, -0.07):
        m.plate([(x - 0.135, 1.72), (x + 0.135, 1.72), (x + 0.135, 1.86)], 0.71, 0.62, "copper")
        m.box(x + 0.136, 0.4, 1.735, 0.004, 0.56, 0.1, "glass")
    water_tank(m, 0.44, 0.52, 1.44)
    deck(m, -0.1, -0.15, 1.45, 1.2, 0.4)
    m.parasol(0.25, -0.15, "yellow", z=1.47)
    for x in (-0.6, -0.42, -0.24):
        m.bush(x, -0.26, z=1.48)
    planter(m, -0.75, -0.75)
    planter(m, 0.8, -0.78, colour="lime")
    m.car(-0.25, -0.78, 0, "teal")
    m.crowd((0.25, -0.68), (0.34, -0.74))


@home("mansion", 3, 3)
def mansion(m):
    m.lot()
    m.paving(0, 0.12, 2.6, 0.6)
    m.cylinder(0, -0.55, 0, 0.56, 0.009, "sand", sides=36)
    m.patch(0, -1.2, 0.44, 0.52, "sand")
    house = m.walls(0, 0.78, 1.8, 0.86, 0.74, "cream", 2, trim="white").windows(8, h=0.21, door="navy")
    house.mansard("#4668b8", 0.28)
    with house.face():
        m.portico(0, 0.7, 0.66, "#4668b8", depth=0.26, back=0.15)
    m.cylinder(0, 0.8, 1.05, 0.23, 0.18, "white")
    for turn in range(-45, 136, 45):
        with m.at(0, 0.8, 1.12, turn), m.at(y=-0.228):
            m.window(0, 0, 0.07, 0.08, sill=False, bars=(1, 1))
    m.dome(0, 0.8, 1.24, 0.23, "#4668b8", 1.1, "gold")
    for side in (-1, 1):
        wing = m.walls(side * 1.02, 0.6, 0.6, 1.3, 0.8, "rose", 2, trim="white").windows(2, h=0.22, shape="arch")
        wing.mansard("#4668b8", 0.32)
        with wing.face():
            m.balcony(0, 0.42, 0.5)
        m.chimney(side * 1.02, 0.9, 1.12, 0.18, "cream")
        bed = rectangle(0.56, 0.72, 0, side * 0.98, -0.78)
        m.hedge(bed + bed[:1], 0.06, 0.05)
        m.flowers(side * 0.98, -0.78, 0.4, 0.56, ("red", "pink", "white"))
        m.cypress(side * 0.98, -0.78, 0.9)
        m.cypress(side * 0.55, 0.12, 1.1)
        m.railing([(side * 0.28, -1.4), (side * 1.4, -1.4), (side * 1.4, -0.2)], 0, 0.12, "charcoal")
        for x, y in ((0.28, -1.4), (1.4, -1.4), (1.4, -0.2)):
            m.box(side * x, y, 0, 0.08, 0.08, 0.18, "white")
            m.ball(side * x, y, 0.21, 0.035, "gold")
    m.fountain(0, -0.55, 0.28)
    m.car(0.05, -1.08, -70, shade("maroon", -0.1), 1.15)
