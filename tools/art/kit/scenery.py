"""The lot and what stands on it. Every `size` is a factor: 1 suits a house of one or two storeys."""

import math

import numpy as np

from .mesh import Mesh, circle, rectangle
from .palette import glossy, mix, shade

LOT_DEPTH = 0.03
BRIGHT = ("red", "yellow", "blue", "pink", "teal", "orange", "purple", "white")


class Scenery(Mesh):
    def lot(self, surface="grass", kerb="paving"):
        """Covers the footprint, its top at z = 0. Grass is mown in stripes; paving and stone are laid in slabs."""
        w, d = self.u - 0.03, self.v - 0.03
        self.box(0, 0, -LOT_DEPTH, w, d, LOT_DEPTH - 0.003, kerb or shade(surface, -0.1), radius=0.05)
        w, d = w - 0.05, d - 0.05
        self.box(0, 0, -0.01, w, d, 0.01, surface, radius=0.04)
        if surface == "grass":
            for x in np.arange(0.15 - w / 2, w / 2 - 0.1, 0.25):
                self.box(x, 0, 0, 0.125, d - 0.02, 0.001, shade(surface, 0.07))
        elif surface in ("paving", "stone"):
            self.paving(0, 0, w, d, surface, z=-0.004)

    def paving(self, x, y, w, d, colour="paving", slab=0.125, z=0.0):
        self.box(x, y, z, w, d, 0.005, shade(colour, -0.11))
        across, down = max(1, round(w / slab)), max(1, round(d / slab))
        for i in range(across):
            for j in range(down):
                outline = rectangle(w / across - 0.008, d / down - 0.008, 0, x + ((i + 0.5) / across - 0.5) * w,
                                    y + ((j + 0.5) / down - 0.5) * d)
                self.polygon([(*p, z + 0.006) for p in outline], shade(colour, self.random.uniform(-0.04, 0.08)))

    def patch(self, x, y, w, d, colour, radius=0.03):
        """Lawn, tarmac or soil laid over the lot."""
        self.box(x, y, 0, w, d, 0.009, colour, radius=radius)

    def pool(self, x, y, w, d, radius=0.04, z=0.0, edge="white"):
        self.box(x, y, z, w - 0.02, d - 0.02, 0.014, "pool", radius=radius)
        self.rim(rectangle(w, d, radius + 0.03, x, y), z, 0.026, 0.028, edge)
        for _ in range(int(w * d * 30) + 2):
            px, py = (self.random.uniform(-0.28, 0.28) * side for side in (w, d))
            self.box(x + px, y + py, z + 0.014, 0.05, 0.011, 0.002, "pool+++")

    def foliage(self, x, y, z, radius, colour="leaf", lumps=9):
        """A crown of puffs, lighter towards the top."""
        self.ball(x, y, z, radius * 0.82, shade(colour, -0.08))
        spin = self.random.uniform(0, 6.3)
        for i in range(lumps):
            up = 0.95 - 1.35 * i / lumps
            out, angle = math.sqrt(1 - up * up) * radius * 0.6, spin + i * 2.4
            self.ball(x + out * math.cos(angle), y + out * math.sin(angle), z + up * radius * 0.58,
                      radius * self.random.uniform(0.42, 0.54), mix(colour, "lemon", max(0.0, up) * 0.24))

    def tree(self, x, y, size=1.0, colour="leaf", z=0.0, fruit=None):
        with self.at(x, y, z, scale=size):
            self.lathe(0, 0, 0, [(0.03, 0), (0.02, 0.04), (0.016, 0.22)], "brown", 10)
            self.foliage(0, 0, 0.28, 0.135, colour, 12)
            for i, (px, py) in enumerate(circle(0.135, 9) if fruit else ()):
                self.ball(px, py, 0.27 + i % 3 * 0.035, 0.016, fruit)

    def pine(self, x, y, size=1.0, colour="pine", z=0.0):
        with self.at(x, y, z, scale=size):
            self.cylinder(0, 0, 0, 0.02, 0.1, "brown", sides=10)
            for i in range(4):
                r = 0.125 - i * 0.024
                self.lathe(0, 0, 0.07 + i * 0.085, [(r * 0.8, 0), (r, 0.012), (0.002, 0.17)],
                           mix(colour, "lime", i * 0.08), 12)

    def cypress(self, x, y, size=1.0, colour="hedge", z=0.0):
        with self.at(x, y, z, scale=size):
            self.lathe(0, 0, 0, [(0.02, 0), (0.048, 0.05), (0.055, 0.12), (0.04, 0.23), (0.004, 0.34)], colour, 12)

    def palm(self, x, y, size=1.0, z=0.0):
        with self.at(x, y, z, turn=self.random.uniform(0, 360), scale=size):
            for i in range(6):
                self.cylinder(0.0015 * i * i, 0, i * 0.07, 0.016, 0.072, "wood" if i % 2 else "tan", 0.022, 10)
            for i in range(9):
                with self.at(0.04, 0, 0.42, turn=i * 40, roll=-22 * (i % 2)):
                    ribs = ((0, 0, 0.005), (0.06, 0.04, 0.03), (0.12, 0.04, 0.036), (0.17, 0.005, 0.024), (0.2, -0.05, 0.001))
                    self.loft([[(r, -w, h - w / 2), (r, 0, h), (r, w, h - w / 2)] for r, h, w in ribs],
                              mix("leaf", "lime", 0.4) if i % 2 else "green")
            for px, py in circle(0.022, 3, 0.04):
                self.ball(px, py, 0.4, 0.017, "brown")

    def bush(self, x, y, size=1.0, colour="leaf", z=0.0):
        self.foliage(x, y, z + 0.035 * size, 0.058 * size, colour, 6)

    def hedge(self, path, h=0.08, w=0.06, colour="hedge"):
        for a, b in zip(path, path[1:]):
            length = math.dist(a, b)
            with self.at(*a, turn=math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))):
                self.box(length / 2, 0, 0, length + w, w, h, colour, 0.014)
                for x in np.arange(0, length + 0.01, 0.04):
                    self.ball(x, self.random.uniform(-0.008, 0.008), h - w * 0.3, w * 0.47,
                              mix(colour, "lime", self.random.uniform(0.05, 0.3)))

    def flowers(self, x, y, w, d, colours=("red", "yellow", "pink"), z=0.0):
        self.box(x, y, z, w, d, 0.022, "hedge", radius=0.03)
        for i in range(max(4, int(w * d * 650))):
            px, py = (self.random.uniform(-0.5, 0.5) * (side - 0.025) for side in (w, d))
            self.ball(x + px, y + py, z + self.random.uniform(0.025, 0.042), 0.014, colours[i % len(colours)])

    def fence(self, path, colour="white", h=0.09):
        """Pickets along a path of (x, y)."""
        for a, b in zip(path, path[1:]):
            for level in (0.3, 0.68):
                self.beam((*a, h * level), (*b, h * level), 0.01, colour)
            for x, y in np.linspace(a, b, max(2, round(math.dist(a, b) / 0.05) + 1)):
                self.lathe(x, y, 0, [(0.012, 0), (0.012, h - 0.014), (0.001, h)], colour, 4)

    def lamp(self, x, y, size=1.0, colour="charcoal", z=0.0):
        with self.at(x, y, z, scale=size):
            self.lathe(0, 0, 0, [(0.02, 0), (0.009, 0.04), (0.007, 0.25)], colour, 10)
            self.cylinder(0, 0, 0.25, 0.016, 0.045, "light", 0.026, 6)
            self.cone(0, 0, 0.295, 0.034, 0.03, colour, 6)

    def bench(self, x, y, turn=0.0, colour="wood", z=0.0):
        with self.at(x, y, z, turn):
            self.box(0, 0, 0.035, 0.16, 0.055, 0.012, colour)
            self.box(0, 0.028, 0.056, 0.16, 0.01, 0.036, colour)
            for side in (-0.062, 0.062):
                self.box(side, 0.004, 0, 0.012, 0.052, 0.036, "charcoal")

    def parasol(self, x, y, colour="red", size=1.0, z=0.0, table=True):
        with self.at(x, y, z, scale=size):
            self.cylinder(0, 0, 0, 0.006, 0.22, "white", sides=6)
            edge = circle(0.115, 10)
            for i, point in enumerate(edge):
                self.polygon([(*edge[i - 1], 0.17), (*point, 0.17), (0, 0, 0.22)], "white" if i % 2 else colour)
            if table:
                self.cylinder(0, 0, 0.06, 0.05, 0.01, "white")
                for px, py in circle(0.085, 3):
                    self.cylinder(px, py, 0, 0.02, 0.04, colour, sides=10)

    def flag(self, x, y, z=0.0, h=0.5, colour="red", size=1.0):
        self.cylinder(x, y, z, 0.008, h, "white", sides=8)
        self.ball(x, y, z + h, 0.014, "gold")
        with self.at(x, y, z + h - 0.015, turn=30, scale=size):
            self.loft([[(t * 0.17, math.sin(t * 7) * 0.016 + dy, dz - t * 0.015)
                        for dy, dz in ((0, 0), (0.003, -0.05), (0, -0.1))] for t in np.linspace(0, 1, 9)], colour)

    def fountain(self, x, y, radius=0.2, z=0.0):
        with self.at(x, y, z, scale=radius / 0.2):
            self.rim(circle(0.2, 24), 0, 0.05, 0.03, "white")
            self.cylinder(0, 0, 0, 0.18, 0.035, "pool")
            self.lathe(0, 0, 0, [(0.04, 0), (0.02, 0.11), (0.085, 0.15), (0.085, 0.16)], "white")
            self.cylinder(0, 0, 0.16, 0.072, 0.003, "pool")
            for px, py in circle(1, 6):
                self.tube([(px * t * 0.13, py * t * 0.13, 0.17 + 0.5 * t - 0.63 * t * t) for t in np.linspace(0, 1, 8)],
                          0.007, "pool+++", 5)

    def car(self, x, y, turn=0.0, colour="red", size=1.0, z=0.0):
        """Parked, 0.32 long, its nose to +x before the turn."""
        paint = glossy(colour)
        with self.at(x, y, z, turn, size):
            self.box(0, 0, 0.022, 0.32, 0.15, 0.058, paint, 0.014, 0.035)
            self.taper(-0.018, 0, 0.078, 0.195, 0.134, 0.048, 0.135, 0.114, "glass")
            self.box(-0.018, 0, 0.124, 0.145, 0.122, 0.014, paint, radius=0.02)
            self.taper(-0.02, 0, 0.078, 0.014, 0.138, 0.048, 0.014, 0.119, paint)
            for side in (-1, 1):
                self.ball(0.152, side * 0.045, 0.056, 0.013, "light")
                self.ball(-0.152, side * 0.045, 0.056, 0.011, "red")
                for axle in (-0.095, 0.095):
                    self.wheel(axle, side * 0.068)

    def wheel(self, x, y, radius=0.032, w=0.026):
        """On the ground, its axle along y."""
        with self.at(x, y, radius, pitch=90):
            self.cylinder(0, 0, -w / 2, radius, w, "black", sides=14)
            self.cylinder(0, 0, -w / 2 - 0.002, radius * 0.5, w + 0.004, "white", sides=10)

    def person(self, x, y, colour=None, z=0.0, size=1.0):
        with self.at(x, y, z, scale=size):
            self.cylinder(0, 0, 0, 0.015, 0.05, "navy", 0.019, 10)
            self.lathe(0, 0, 0.048, [(0.024, 0), (0.023, 0.04), (0.01, 0.058)], colour or self.random.choice(BRIGHT), 10)
            self.ball(0, 0, 0.122, 0.021, self.random.choice(("skin", "skin", "tan", "wood")))
            self.ball(-0.004, 0.004, 0.129, 0.02, self.random.choice(("brown", "black", "straw")))
