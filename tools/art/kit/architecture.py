"""Walls, roofs and what hangs on them.

`walls` returns a Block, which knows its size:

    shop = m.walls(0, 0.2, 1.2, 0.9, 0.6, "peach", floors=2)
    shop.windows(first=1, shutters="teal")       # both visible sides, from the first floor up
    shop.hip("terracotta")                       # or gable, mansard, flat
    with shop.face("front"):                     # or "right"
        m.door(0, "red")
        m.awning(0, 0.28, 0.5, "red")

Inside `face`, x runs along the wall from its middle, z up from the block's foot, the wall is at y = 0 and
outwards is -y. Window, door, awning, sign, clock, balcony, glazing and steps all expect that frame.
"""

import math
from dataclasses import dataclass

import numpy as np

from .mesh import Mesh, arc, arch, circle, inset, rectangle
from .palette import glowing, mix, shade

STOREY = 0.3
SIDES = ("front", "right")
_TILE = 0.075


@dataclass
class Block:
    m: "Architecture"
    x: float
    y: float
    z: float
    w: float
    d: float
    h: float
    colour: object
    floors: int

    @property
    def top(self):
        return self.z + self.h

    def length(self, side):
        return self.w if side == "front" else self.d

    def face(self, side="front"):
        if side == "front":
            return self.m.at(self.x, self.y - self.d / 2, self.z)
        return self.m.at(self.x + self.w / 2, self.y, self.z, turn=90)

    def faces(self, sides=SIDES):
        """`for length in block.faces():` runs its body in the frame of each side."""
        for side in sides:
            with self.face(side):
                yield self.length(side)

    def windows(self, columns=None, sides=SIDES, first=0, last=None, door=None, pitch=0.24, **style):
        """Rows of windows. `columns` counts the front's; a `door` colour puts a door in the front's middle."""
        storey = self.h / self.floors
        style.setdefault("h", min(storey * 0.5, 0.26))
        for side in sides:
            length = self.length(side)
            count = max(1, round(length / (self.w / columns if columns else pitch)))
            with self.face(side):
                for floor in range(first, self.floors if last is None else last + 1):
                    for i in range(count):
                        x = (i + 0.5 - count / 2) * (length - 0.04) / count
                        if not (door and side == "front" and floor == 0 and abs(x) < 0.14):
                            self.m.window(x, (floor + 0.54) * storey - style["h"] / 2, **style)
                if door and side == "front":
                    self.m.door(0, door)
        return self

    def band(self, z, colour="white", h=0.025, out=0.012):
        self.m.box(self.x, self.y, self.z + z, self.w + 2 * out, self.d + 2 * out, h, colour, 0.005)
        return self

    def corners(self, colour="white", size=0.045):
        for x, y in rectangle(self.w - size + 0.016, self.d - size + 0.016, 0, self.x, self.y):
            self.m.box(x, y, self.z, size, size, self.h - 0.002, colour, 0.005)
        return self

    def siding(self, step=0.05):
        """Weatherboards or stone courses."""
        for z in np.arange(0.06, self.h - 0.02, step):
            self.band(z, shade(self.colour, -0.1), 0.008, 0.002)
        return self

    def bricks(self, density=90):
        """A scatter of lighter and darker bricks."""
        pick = self.m.random
        for length in self.faces():
            for _ in range(int(length * self.h * density)):
                z = pick.randrange(2, int(self.h / 0.03) - 1) * 0.03
                tone = shade(self.colour, pick.choice((-0.13, 0.16)))
                self.m.box(pick.uniform(-1, 1) * (length / 2 - 0.05), 0, z, 0.055, 0.006, 0.022, tone)
        return self

    def gable(self, colour, rise=None, along="x", **style):
        """The ridge runs `along` "x" or "y"; with "y" the gable looks to the front. Returns the ridge's height."""
        w, d = (self.w, self.d) if along == "x" else (self.d, self.w)
        rise = rise or d * 0.48
        with self.m.at(self.x, self.y, self.top, turn=0 if along == "x" else -90):
            self.m.gable_roof(w, d, rise, colour, self.colour, **style)
        return self.top + rise

    def hip(self, colour, rise=None, overhang=0.05):
        w, d = self.w + 2 * overhang, self.d + 2 * overhang
        rise = rise or min(w, d) * 0.4
        with self.m.at(self.x, self.y, self.top):
            self.m.hip_roof(w, d, rise, colour)
        return self.top + rise

    def mansard(self, colour, rise=0.24, dormers=True):
        with self.m.at(self.x, self.y, self.top):
            self.m.hip_roof(self.w + 0.05, self.d + 0.05, rise, colour, run=rise * 0.42)
            w, d = self.w + 0.07 - rise * 0.84, self.d + 0.07 - rise * 0.84
            self.m.box(0, 0, rise + 0.012, w, d, 0.02, "white")
            self.m.taper(0, 0, rise + 0.03, w - 0.04, d - 0.04, 0.05, max(w - d, 0.02), max(d - w, 0.02), colour)
        for length in self.faces() if dormers else ():
            count = max(1, int(length / 0.3))
            for i in range(count):
                self.m.dormer((i + 0.5 - count / 2) * (length - 0.12) / count, -0.016, self.h + 0.035, colour)
        return self.top + rise + 0.03

    def flat(self, trim="white", deck="grey", clutter=0):
        """A parapet round a deck, with `clutter` vents and fans on it. Returns the deck's height."""
        m = self.m
        m.rim(rectangle(self.w + 0.036, self.d + 0.036, 0, self.x, self.y), self.top - 0.012, 0.05, 0.045, trim)
        m.box(self.x, self.y, self.top, self.w - 0.02, self.d - 0.02, 0.008, deck)
        for i in range(clutter):
            x = self.x + ((i + 0.5) / clutter - 0.5) * (self.w - 0.2)
            m.vent(x, self.y + m.random.uniform(-0.5, 0.5) * (self.d - 0.3), self.top)
        return self.top + 0.008


class Architecture(Mesh):
    def walls(self, x, y, w, d, h, colour, floors=None, z=0.0, plinth="stone", trim=None):
        """A block of walls on a plinth; a `trim` colour adds corner posts and a band at every floor."""
        block = Block(self, x, y, z, w, d, h, colour, floors or max(1, round(h / STOREY)))
        self.box(x, y, z, w, d, h, colour, 0.005)
        if plinth and z == 0:
            block.band(0, plinth, 0.045)
        if trim:
            block.corners(trim)
            for floor in range(1, block.floors):
                block.band(floor * h / block.floors - 0.008, trim, 0.018)
        return block

    def rim(self, outline, z, h, thickness, colour):
        """A low wall just inside an outline: parapets, pool edges."""
        inner = inset(outline, thickness)
        levels = ((outline, z), (outline, z + h), (inner, z + h), (inner, z))
        self.loft([[(*p, level) for p in ring] for ring, level in levels], colour, caps=False)

    def tiles(self, eave_left, eave_right, top_left, top_right, colour, size=_TILE):
        """Covers a slope, seen from outside, with overlapping courses of tiles."""
        a, b, c, d = (np.array(p, float) for p in (eave_left, eave_right, top_left, top_right))
        along = (b - a) / np.linalg.norm(b - a)
        lift = np.cross(along, c - a)
        rows = max(2, round(np.linalg.norm(lift) / size))
        lift *= 0.013 / np.linalg.norm(lift)
        for row in range(rows):
            low, high = ((a + (c - a) * t, b + (d - b) * t) for t in (row / rows, (row + 1) / rows))
            length = np.linalg.norm(low[1] - low[0])
            cuts = [0, *np.arange(size * (0.6 + row % 2 * 0.6), length - 0.02, size * 1.2), length]
            start, end = (high[0] - low[0]) @ along, (high[1] - low[0]) @ along
            for s, t in zip(cuts, cuts[1:]):
                p, q = low[0] + along * s, low[0] + along * t
                r, u = (high[0] + along * (min(max(k, start), end) - start) for k in (t, s))
                tone = shade(colour, self.random.uniform(-0.07, 0.05) + 0.06 * row / rows)
                self.add([p, q, q + lift, p + lift, r, u], [(0, 1, 2, 3), (3, 2, 4, 5)], tone)

    def gable_roof(self, w, d, rise, colour, wall, overhang=0.05, trim="white"):
        """Over a w by d plan at the origin, ridge along x."""
        self.loft([[(x, -d / 2, -0.004), (x, d / 2, -0.004), (x, 0, rise)] for x in (-w / 2, w / 2)], wall)
        x, y, low, high = w / 2 + overhang * 0.8, d / 2 + overhang, 0.022 - overhang * rise * 2 / d, rise + 0.022
        for turn in (0, 180):
            with self.at(turn=turn):
                self.loft([[(e, -y, low - 0.001), (e, 0, high - 0.001), (e, 0, high - 0.036), (e, -y, low - 0.03)]
                           for e in (-x, x)], trim)
                self.tiles((-x, -y, low), (x, -y, low), (-x, 0, high), (x, 0, high), colour)
        self.tube([(-x - 0.004, 0, high), (x + 0.004, 0, high)], 0.016, shade(colour, -0.14))

    def hip_roof(self, w, d, rise, colour, run=None, trim="white"):
        """Four slopes over a w by d plan at the origin, each `run` deep (all the way by default)."""
        run = run or min(w, d) / 2 - 0.002
        self.box(0, 0, -0.012, w - 0.006, d - 0.006, 0.03, trim)
        self.taper(0, 0, 0.016, w, d, rise, w - 2 * run, d - 2 * run, shade(colour, -0.1))
        low = [(*p, 0.018) for p in rectangle(w, d)]
        high = [(*p, rise + 0.018) for p in rectangle(w - 2 * run, d - 2 * run)]
        for i in range(4):
            self.tiles(low[i - 1], low[i], high[i - 1], high[i], colour)
            self.tube([low[i], high[i]], 0.014, shade(colour, 0.14))
            self.tube([high[i - 1], high[i]], 0.014, shade(colour, 0.14))

    def dome(self, x, y, z, radius, colour, stretch=1.0, ribs=None, finial="gold"):
        profile = [(max(r, 0.001), h * stretch) for r, h in arc(radius, 0, 90, 8)]
        self.lathe(x, y, z, profile, colour, 28)
        self.cylinder(x, y, z - 0.01, radius + 0.018, 0.03, ribs or "white", sides=28)
        for px, py in circle(1, 12) if ribs else ():
            self.tube([(x + px * r, y + py * r, z + h) for r, h in profile], 0.009, ribs, 4)
        if finial:
            self.finial(x, y, z + radius * stretch, finial)

    def spire(self, x, y, z, radius, h, colour, sides=20, finial="gold"):
        """A cone of stepped courses."""
        rows = max(3, round(h / _TILE))
        for row in range(rows):
            low, high = radius * (1 - row / rows), radius * (1 - (row + 1) / rows)
            self.cylinder(x, y, z + h * row / rows, low + 0.008, h / rows, shade(colour, row % 2 * -0.07), high, sides)
        if finial:
            self.finial(x, y, z + h - 0.01, finial)

    def finial(self, x, y, z, colour="gold"):
        self.cone(x, y, z - 0.01, 0.013, 0.12, colour, 10)
        self.ball(x, y, z + 0.03, 0.022, colour)

    def dormer(self, x, y, z, roof, wall="white", w=0.13, depth=0.2):
        """Its window looks to the front from (x, y, z); its body runs back into the roof."""
        self.box(x, y + depth / 2, z, w, depth, w, wall)
        with self.at(x, y, z):
            self.window(0, 0.025, w * 0.58, w * 0.72, sill=False, bars=(1, 1))
            with self.at(0, depth / 2, w, turn=90):
                self.gable_roof(depth, w, w * 0.42, roof, wall, overhang=0.02)

    def chimney(self, x, y, z, h=0.25, colour="brick", w=0.085):
        self.box(x, y, z, w, w, h, colour)
        self.box(x, y, z + h - 0.01, w + 0.026, w + 0.026, 0.028, "stone")
        self.cylinder(x, y, z + h, w * 0.3, 0.055, "terracotta")
        self.cylinder(x, y, z + h, w * 0.2, 0.057, "black")

    def vent(self, x, y, z):
        self.box(x, y, z, 0.13, 0.11, 0.07, "white")
        self.cylinder(x, y, z + 0.07, 0.04, 0.004, "charcoal")
        self.cylinder(x, y, z + 0.07, 0.013, 0.008, "steel")

    def pane(self, outline, y=-0.008, glass="glass"):
        """Upright glass from an outline of (x, z), paler towards the top as if it mirrored the sky."""
        low, high = min(p[1] for p in outline), max(p[1] for p in outline)
        deep, tint = glowing(shade(glass, -0.14), 0.26), self.random.uniform(0.3, 0.55)
        self.add([(x, y, z) for x, z in outline], [tuple(range(len(outline)))],
                 [mix(deep, "#e2f8ff", tint * ((z - low) / (high - low)) ** 1.5) for _, z in outline])

    def window(self, x, z, w=0.11, h=0.15, frame="white", glass="glass", bars=(2, 2), shape="square", sill=True,
               shutters=None, flowers=None):
        """Standing on (x, z). `shape` is "square", "arch" or "round"; `bars` counts panes across and up."""
        outline = {"square": rectangle(w, h, 0, x, z + h / 2), "arch": arch(w, h, x, z),
                   "round": circle(w / 2, 16, x, z + h / 2)}[shape]
        with self.at(pitch=90):
            self.rim(inset(outline, -0.013), 0, 0.014, 0.014, frame)
        self.pane(outline, glass=glass)
        if shape == "round":
            z, h, sill = z + (h - w) / 2, w, False
        for i in range(1, bars[0]):
            self.box(x - w / 2 + w * i / bars[0], -0.008, z, 0.008, 0.005, h, frame)
        for i in range(1, bars[1]):
            self.box(x, -0.008, z + h * i / bars[1] - 0.004, w, 0.005, 0.008, frame)
        if sill:
            self.box(x, -0.012, z - 0.022, w + 0.044, 0.03, 0.014, frame)
        for side in (-1, 1) if shutters else ():
            self.box(x + side * (w * 0.68 + 0.014), -0.006, z - 0.004, w * 0.36, 0.014, h + 0.008, shutters)
        if flowers:
            self.box(x, -0.026, z - 0.04, w + 0.02, 0.04, 0.03, "wood")
            for i in range(5):
                self.ball(x + (i - 2) * w / 4.4, -0.03, z - 0.002, 0.017, "leaf" if i % 2 else flowers)

    def glazing(self, x, z, w, h, columns=None, rows=1, frame="white", glass="glass"):
        """A shop window or a curtain wall."""
        columns = columns or max(1, round(w / 0.15))
        for i in range(columns):
            for j in range(rows):
                self.pane(rectangle(w / columns, h / rows, 0, x + (i + 0.5 - columns / 2) * w / columns,
                                    z + (j + 0.5) * h / rows), glass=glass)
        for i in range(columns + 1):
            self.box(x - w / 2 + w * i / columns, -0.007, z, 0.012, 0.012, h, frame)
        for j in range(rows + 1):
            self.box(x, -0.007, z + h * j / rows - 0.006, w + 0.012, 0.014, 0.012, frame)

    def door(self, x, colour="wood", w=0.11, h=0.21, z=0.0, frame="white", arched=False, double=False):
        outline = arch(w, h, x, z) if arched else rectangle(w, h, 0, x, z + h / 2)
        with self.at(pitch=90):
            self.rim(inset(outline, -0.018), 0, 0.024, 0.018, frame)
        self.plate(outline, 0, 0.017, colour)
        for leaf in (-w / 4, w / 4) if double else (0,):
            self.pane(rectangle(w * (0.28 if double else 0.5), h * 0.25, 0, x + leaf, z + h * 0.66), -0.019)
        if double:
            self.box(x, -0.017, z, 0.007, 0.004, h, shade(colour, -0.4))
        self.ball(x + (0.014 if double else w * 0.3), -0.02, z + h * 0.42, 0.008, "gold")
        self.box(x, -0.03, z, w + 0.07, 0.07, 0.02, "stone")

    def garage_door(self, x, w=0.24, h=0.21, colour="white", frame="white"):
        self.box(x, 0, 0, w + 0.04, 0.03, h + 0.02, frame)
        for i in range(5):
            self.box(x, -0.012, h * i / 5, w, 0.016, h / 5 - 0.007, "glass" if i == 3 else colour)

    def awning(self, x, z, w, colour, second="white", depth=0.13):
        """Striped and scalloped, hanging from height z."""
        count = max(3, round(w / 0.06)) | 1
        step, drop = w / count, depth * 0.55
        section = [(0, z), (-depth * 0.6, z - drop * 0.42), (-depth, z - drop), (-depth, z - drop - 0.018),
                   (0, z - drop - 0.018)]
        for i in range(count):
            left, tone = x - w / 2 + i * step, second if i % 2 else colour
            self.loft([[(e, *p) for p in section] for e in (left, left + step)], tone)
            self.plate(arc(step / 2, 180, 360, 5, left + step / 2, z - drop - 0.016), -depth + 0.005, 0.005, tone)

    def sign(self, x, z, w, h=None, colour="white", frame="gold"):
        """A board centred on (x, z), round when it has no h. Put an emblem on it with `plate(outline, -0.03, ...)`."""
        outline = rectangle(w, h, 0.025, x, z) if h else circle(w / 2, 24, x, z)
        self.plate(inset(outline, -0.015), 0, 0.024, frame)
        self.plate(outline, 0, 0.03, colour)

    def clock(self, x, z, size=0.16, frame="gold"):
        self.sign(x, z, size, frame=frame)
        for dx, dz in ((0, 0.38), (0.26, -0.1)):
            self.beam((x, -0.033, z), (x + dx * size, -0.033, z + dz * size), 0.012, "black")

    def railing(self, path, z=0.0, h=0.08, colour="white", step=0.045):
        """Along a path of (x, y)."""
        for a, b in zip(path, path[1:]):
            self.beam((*a, z + h), (*b, z + h), 0.013, colour)
            for x, y in np.linspace(a, b, max(2, round(math.dist(a, b) / step) + 1)):
                self.box(x, y, z, 0.009, 0.009, h, colour)

    def balcony(self, x, z, w, depth=0.09, colour="white", rail="white", solid=False):
        self.box(x, -depth / 2, z - 0.02, w, depth, 0.022, colour)
        if solid:
            self.rim(rectangle(w, depth + 0.012, 0, x, 0.006 - depth / 2), z, 0.065, 0.012, rail)
        else:
            left, right, out = x - w / 2 + 0.008, x + w / 2 - 0.008, 0.008 - depth
            self.railing([(left, 0), (left, out), (right, out), (right, 0)], z, 0.075, rail, 0.036)

    def steps(self, x, y, w, h, count=3, tread=0.045, colour="stone"):
        """Coming down to the front from height h at y."""
        for i in range(count):
            self.box(x, y - (i + 0.5) * tread, 0, w, tread, h * (count - i) / count, colour, 0.004)

    def column(self, x, y, z, h, radius=0.028, colour="white"):
        self.cylinder(x, y, z, radius, h, colour, radius * 0.85, 12)
        for level in (z, z + h - 0.022):
            self.box(x, y, level, radius * 2.6, radius * 2.6, 0.022, colour)

    def portico(self, x, w, h, roof, columns=4, depth=0.2, base=0.06, colour="white", back=0.0):
        """Steps, columns and a pediment; its roof runs `back` into the building's."""
        self.box(x, -depth / 2, 0, w, depth, base, "stone")
        self.steps(x, -depth, w * 0.9, base, max(2, round(base / 0.025)), 0.04)
        for px in np.linspace(x - w / 2 + 0.05, x + w / 2 - 0.05, columns):
            self.column(px, 0.05 - depth, base, h - base, 0.016 + h * 0.026, colour)
        self.box(x, (back - depth) / 2, h, w, depth + back, 0.05, colour)
        with self.at(x, (back - depth) / 2, h + 0.05, turn=90):
            self.gable_roof(depth + back, w, w * 0.24, roof, colour, overhang=0.025)
