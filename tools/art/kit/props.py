"""Things of work and play: cargo, boats and piers, machinery, animals and fairground trimmings."""

import math

import numpy as np

from .architecture import Architecture
from .mesh import arc, circle, rectangle
from .palette import glossy, glowing, mix, shade
from .scenery import BRIGHT, Scenery

DECK_HEIGHT = 0.11


class Props(Architecture, Scenery):
    def facing(self, x, y, z, scale=1.0, turn=35):
        """A frame whose front looks nearly at the camera, for emblems."""
        return self.at(x, y, z, turn, scale)

    def banded(self, x, y, z, profile, colours, sides=24):
        """A lathe whose segments take the colours in turn."""
        for i, pair in enumerate(zip(profile, profile[1:])):
            self.lathe(x, y, z, pair, colours[i % len(colours)], sides)

    def gored(self, x, y, z, profile, colours, gores=12):
        """A lathe in upright stripes: tents and balloons."""
        for i in range(gores):
            edge = arc(1, 360 * i / gores, 360 * (i + 1) / gores, 2)
            points = [(x + px * r, y + py * r, z + h) for r, h in profile for px, py in edge]
            faces = [(k * 3 + j, k * 3 + j + 1, k * 3 + j + 4, k * 3 + j + 3)
                     for k in range(len(profile) - 1) for j in (0, 1)]
            self.add(points, faces, colours[i % len(colours)], smooth=True)

    def vault(self, x, y, z, w, d, rise, colour, ribs="white", count=5, end=None):
        """A barrel roof, its ridge along x."""
        section = [(y + py * d / 2, z + pz * rise) for py, pz in arc(1, 0, 180, 14)]
        self.loft([[(e, *p) for p in section] for e in (x - w / 2, x + w / 2)], colour, smooth=True)
        if end:
            self.polygon([(x + w / 2 + 0.003, *p) for p in section], end)
        for e in np.linspace(x - w / 2, x + w / 2, count):
            self.tube([(e, *p) for p in section], 0.013, ribs, 4)

    def crate(self, x, y, z=0.0, size=0.1, filling=None):
        h = size * (0.5 if filling else 0.9)
        self.box(x, y, z, size, size, h, "tan")
        for level in (0.05, 0.75):
            self.box(x, y, z + h * level, size + 0.008, size + 0.008, h * 0.2, "wood")
        for px, py in rectangle(size * 0.45, size * 0.45) + [(0, 0)] if filling else ():
            self.ball(x + px, y + py, z + h + (0.006 if px else 0.02), size * 0.21, filling)

    def barrel(self, x, y, z=0.0, size=1.0, colour="wood"):
        with self.at(x, y, z, scale=size):
            self.banded(0, 0, 0, [(0.036, 0), (0.042, 0.02), (0.045, 0.03), (0.045, 0.07), (0.042, 0.08), (0.036, 0.1)],
                        (colour, "charcoal"), 14)

    def container(self, x, y, z, colour, turn=0.0):
        with self.at(x, y, z, turn):
            self.box(0, 0, 0, 0.34, 0.145, 0.14, colour, 0.004)
            for px in np.linspace(-0.155, 0.155, 8):
                self.box(px, 0, 0.004, 0.016, 0.157, 0.141, shade(colour, 0.14))

    def lorry(self, x, y, turn=0.0, colour="red", load="white", z=0.0):
        with self.at(x, y, z, turn):
            self.box(-0.06, 0, 0.05, 0.32, 0.17, 0.17, load)
            self.box(-0.06, 0, 0.11, 0.3, 0.175, 0.04, colour)
            self.box(0.17, 0, 0.03, 0.12, 0.16, 0.14, glossy(colour), 0.02)
            self.box(0.185, 0, 0.1, 0.096, 0.164, 0.045, "glass")
            for px, py in rectangle(0.3, 0.15, x=0.01):
                self.wheel(px, py, 0.036)

    def car_park(self, x, y, bays, cars):
        """A row of bays along x; `cars` has a colour or None for each."""
        for i in range(bays + 1):
            self.box(x + (i - bays / 2) * 0.24, y, 0.009, 0.012, 0.36, 0.003, "white")
        for i, colour in enumerate(cars):
            if colour:
                self.car(x + (i + 0.5 - bays / 2) * 0.24, y, 90, colour, z=0.008)

    def crowd(self, *spots, z=0.0):
        for x, y in spots:
            self.person(x, y, z=z)

    def boulder(self, x, y, radius, colour="grey", z=0.0, squash=0.8):
        rings = [[(x + px * self.random.uniform(0.85, 1.1), y + py * self.random.uniform(0.85, 1.1),
                   z + h * radius * squash * self.random.uniform(0.9, 1.1)) for px, py in circle(radius * r, 7)]
                 for r, h in ((1, 0), (0.95, 0.55), (0.55, 1))]
        self.loft(rings, shade(colour, self.random.uniform(-0.05, 0.2)))

    def statue(self, x, y, z, size=1.0, colour="gold"):
        with self.facing(x, y, z, size):
            self.lathe(0, 0, 0, [(0.04, 0), (0.02, 0.11), (0.03, 0.15), (0.008, 0.175)], colour, 12)
            self.ball(0, 0, 0.19, 0.021, colour)
            for side in (-1, 1):
                self.plate([(0, 0.1), (side * 0.07, 0.14), (side * 0.11, 0.24), (0, 0.16)], 0.025, 0.012, colour)

    def animal(self, x, y, turn, coat, size=1.0, z=0.0, spots=None, antlers=False, nose="rose"):
        with self.at(x, y, z, turn, size):
            self.box(0, 0, 0.045, 0.15, 0.075, 0.07, coat, 0.018, 0.025)
            for px, py in rectangle(0.1, 0.045):
                self.cylinder(px, py, 0, 0.011, 0.05, coat, sides=6)
            head = 0.1 if spots else 0.15
            self.tube([(0.05, 0, 0.09), (0.085, 0, head)], 0.022, coat)
            self.box(0.1, 0, head - 0.02, 0.06, 0.048, 0.045, coat, 0.012)
            self.ball(0.132, 0, head - 0.004, 0.018, nose)
            for px, py in ((-0.035, -0.016), (0.025, 0.016), (0.02, -0.02)) if spots else ():
                self.ball(px, py, 0.093, 0.028, spots)
            for side in (-1, 1) if antlers else ():
                self.tube([(0.085, side * 0.015, 0.17), (0.07, side * 0.04, 0.21), (0.05, side * 0.05, 0.26)],
                          0.007, "cream", 4)
                self.beam((0.07, side * 0.04, 0.21), (0.105, side * 0.05, 0.24), 0.01, "cream")

    def garland(self, start, end, colours=BRIGHT, sag=0.05, bulbs=False):
        """Pennants, or bulbs, on a line between two 3D points."""
        count = max(4, round(math.dist(start, end) / 0.06))
        line = [np.add(np.multiply(start, 1 - t), np.multiply(end, t)) - (0, 0, 4 * sag * t * (1 - t))
                for t in np.linspace(0, 1, count + 1)]
        self.tube(line, 0.004, "white", 4)
        for i, (a, b) in enumerate(zip(line, line[1:])):
            if bulbs:
                self.ball(*(a + b) / 2, 0.015, glowing(colours[i % len(colours)]))
            else:
                self.polygon([a, b, (a + b) / 2 - (0, 0, 0.06)], colours[i % len(colours)])

    def balloons(self, x, y, z, colours=("red", "yellow", "blue")):
        for i, ((px, py), colour) in enumerate(zip(circle(0.04, len(colours)), colours)):
            self.beam((x, y, z), (x + px, y + py, z + 0.22 + i * 0.03), 0.005, "white")
            self.ball(x + px, y + py, z + 0.24 + i * 0.03, 0.036, glossy(colour), 1.2)

    def ripples(self, outline):
        """Broken foam on the water round something that floats or stands in it."""
        for i in range(0, len(outline) - 2, 4):
            self.tube([(*p, 0.002) for p in outline[i:i + 3]], [0.004, 0.013, 0.004], glowing("white", 0.3), 4)

    def deck(self, x, y, w, d, colour="tan"):
        """Planks on piles, their top at DECK_HEIGHT."""
        count = round(w / 0.07)
        for i in range(count):
            self.box(x + (i + 0.5 - count / 2) * w / count, y, DECK_HEIGHT - 0.02, w / count - 0.006, d, 0.02,
                     shade(colour, self.random.uniform(-0.08, 0.12)), 0)
        self.box(x, y, DECK_HEIGHT - 0.045, w - 0.02, d - 0.02, 0.025, "brown")
        for px in np.linspace(x - w / 2, x + w / 2, max(2, round(w / 0.38) + 1)):
            for py in np.linspace(y - d / 2, y + d / 2, max(2, round(d / 0.38) + 1)):
                if abs(px - x) > w / 2 - 0.01 or abs(py - y) > d / 2 - 0.01:
                    self.cylinder(px, py, 0, 0.023, DECK_HEIGHT + 0.035, "brown", sides=10)
                    self.cylinder(px, py, 0, 0.036, 0.004, "white", sides=10)

    def quay(self, x, y, w, d):
        """A concrete landing, its top at DECK_HEIGHT."""
        self.box(x, y, 0, w, d, DECK_HEIGHT - 0.006, "grey")
        self.paving(x, y, w, d, "concrete", 0.25, DECK_HEIGHT - 0.006)
        self.box(x, y - d / 2 + 0.025, DECK_HEIGHT, w, 0.03, 0.004, "yellow")
        for px in np.arange(x - w / 2 + 0.15, x + w / 2, 0.3):
            with self.at(px, y - d / 2 - 0.008, 0.055, pitch=90):
                self.torus(0, 0, 0, 0.028, 0.013, "black")

    def lifebuoy(self, x, z, radius=0.04):
        """In the frame of a wall."""
        for i in range(8):
            self.tube([(px, -0.02, pz) for px, pz in arc(radius, i * 45, i * 45 + 45, 2, x, z)], radius * 0.36,
                      "red" if i % 2 else "white", 6)

    def buoy(self, x, y, colour="red"):
        self.banded(x, y, 0, [(0.045, 0), (0.04, 0.03), (0.024, 0.07), (0.012, 0.13)], (colour, "white"), 12)
        self.ball(x, y, 0.14, 0.017, "light")
        self.ripples(circle(0.075, 16, x, y))

    def hull(self, length, beam, h, colour, deck="tan", stripe="white", afloat=True):
        """At the origin, bow to +x."""
        side = [(-0.5, 0.36), (-0.35, 0.47), (-0.1, 0.5), (0.12, 0.47), (0.3, 0.34), (0.42, 0.17)]
        plan = [(px * length, -py * beam) for px, py in side] + [(length / 2, 0)]
        plan += [(px, -py) for px, py in plan[-2::-1]]

        def ring(along, across, z):
            return [(px * along, py * across, z) for px, py in plan]

        self.loft([ring(0.84, 0.66, 0), ring(0.94, 0.9, h * 0.45), ring(1, 1, h)], colour, smooth=True)
        self.rim([(px * 1.01, py * 1.03) for px, py in plan], h * 0.88, h * 0.12 + 0.014, 0.018, stripe)
        self.polygon(ring(0.97, 0.95, h + 0.003), deck)
        if afloat:
            self.ripples([(px * length * 0.52, py * beam * 0.62) for px, py in circle(1, 32)])

    def sail(self, tack, clew, head, colours, belly=0.05):
        """A triangle in stripes, bellying to the front."""
        tack, clew, head = (np.array(p, float) for p in (tack, clew, head))
        for i, colour in enumerate(colours):
            points = [(tack + (clew - tack) * s) * (1 - t) + head * t
                      - (0, belly * math.sin(s * math.pi) * (1 - t * t), 0)
                      for t in (i / len(colours), (i + 1) / len(colours)) for s in np.linspace(0, 1, 6)]
            self.add(points, [(j, j + 1, j + 7, j + 6) for j in range(5)], glowing(colour, 0.12), smooth=True)

    def sloop(self, x, y, turn=0.0, size=1.0, colour="blue", stripe="red"):
        with self.at(x, y, 0, turn, size):
            self.hull(0.78, 0.3, 0.1, colour)
            self.box(-0.04, 0, 0.1, 0.24, 0.15, 0.055, "white", 0.015, 0.03)
            self.box(-0.04, 0, 0.118, 0.16, 0.154, 0.02, "navy")
            self.flag(0.08, 0, 0.1, 0.86, stripe, 0.55)
            self.beam((0.08, 0, 0.22), (-0.36, -0.04, 0.22), 0.016, "wood")
            self.sail((0.07, 0, 0.23), (-0.35, -0.04, 0.23), (0.07, 0, 0.88), ("white", stripe) * 2 + ("white",) * 3)
            self.sail((0.39, 0, 0.13), (0.1, -0.05, 0.17), (0.09, 0, 0.8), ("lemon",) * 4)

    def motor_yacht(self, x, y, turn=0.0, size=1.0, colour="white"):
        with self.at(x, y, 0, turn, size):
            self.hull(0.85, 0.3, 0.11, colour, stripe="navy" if colour == "white" else "white")
            for level, w in ((0.11, 0.42), (0.2, 0.24)):
                self.taper(-0.06, 0, level, w + 0.05, 0.2, 0.07, w - 0.05, 0.17, "glass-")
                self.box(-0.09, 0, level, w + 0.08, 0.21, 0.025, "white", radius=0.04)
                self.box(-0.1, 0, level + 0.07, w + 0.02, 0.2, 0.018, "white", radius=0.04)
            self.cone(-0.14, 0, 0.28, 0.012, 0.12, "white")

    def steam(self, x, y, z, size=1.0, colour="white"):
        for dx, dz, radius in ((0, 0.03, 0.05), (0.04, 0.11, 0.07), (0.11, 0.19, 0.088)):
            for px, py in circle(radius * 0.55, 3):
                self.ball(x + (dx + px) * size, y + (dx + py) * size, z + (dz + py * 0.5) * size,
                          radius * size * self.random.uniform(0.65, 0.85), glowing(colour, 0.22))

    def stack(self, x, y, z, radius, h, colours=("white", "red"), smoke="white"):
        levels = (0, 0.55, 0.67, 0.79, 0.91)
        self.banded(x, y, z, [(radius * (1 - t * 0.3), h * t) for t in levels], colours)
        self.cylinder(x, y, z + h * 0.91, radius * 0.8, h * 0.05, "charcoal")
        self.steam(x, y, z + h * 0.96, radius * 9, smoke)

    def tank(self, x, y, radius, h, colour="white", band="blue", z=0.0):
        self.banded(x, y, z, [(radius, h * t) for t in (0, 0.6, 0.78, 1)], (colour, band))
        self.lathe(x, y, z + h, [(radius + 0.008, 0), (radius * 0.7, radius * 0.25), (0.02, radius * 0.4)], "steel")

    def lattice(self, x, y, z, w, top_w, h, colour, bays=4, thickness=0.022):
        rings = [[(*p, z + h * t) for p in rectangle(*[w + (top_w - w) * t] * 2, 0, x, y)]
                 for t in np.linspace(0, 1, bays + 1)]
        for i in range(4):
            self.beam(rings[0][i], rings[-1][i], thickness, colour)
            for low, high in zip(rings, rings[1:]):
                self.beam(low[i], high[i - 1], thickness * 0.6, colour)
                self.beam(high[i], high[i - 1], thickness * 0.6, colour)

    def truss(self, start, length, size, colour):
        """A girder from a 3D point along +x."""
        with self.at(*start, roll=90):
            self.lattice(0, 0, 0, size, size, length, colour, round(length / size / 1.3))

    def pylon(self, x, y, h, colour="steel"):
        self.lattice(x, y, 0, 0.24, 0.04, h, colour, 5, 0.018)
        for z, reach in ((h * 0.72, 0.2), (h * 0.88, 0.15)):
            self.beam((x - reach, y, z), (x + reach, y, z), 0.022, colour)
            for side in (-1, 1):
                self.cylinder(x + side * reach, y, z - 0.06, 0.013, 0.06, "teal", sides=8)

    def transformer(self, x, y, z=0.0):
        self.box(x, y, z, 0.17, 0.12, 0.12, "teal")
        self.box(x, y - 0.06, z + 0.04, 0.05, 0.008, 0.05, "yellow")
        for px in (-0.055, 0, 0.055):
            self.banded(x + px, y, z + 0.12, [(0.02 - i % 2 * 0.01, i * 0.016) for i in range(6)], ("white",), 10)

    def bolt(self, x, z, size=0.2):
        """The emblem of power, in the frame of a wall."""
        self.sign(x, z, size, colour="navy", frame="white")
        outline = ((0.14, 0.44), (-0.25, -0.07), (-0.03, -0.07), (-0.14, -0.44), (0.25, 0.09), (0.03, 0.09))
        self.plate([(x + px * size, z + pz * size) for px, pz in outline], -0.03, 0.012, glowing("yellow", 0.4))

    def solar_array(self, x, y, w, d, z=0.0, tilt=28, colour="#2757c9"):
        self.box(x, y, z, w * 0.7, 0.025, 0.1, "grey")
        with self.at(x, y, z + 0.1, pitch=tilt):
            self.box(0, 0, 0, w, d, 0.012, "white")
            columns = max(2, round(w / 0.11))
            for i in range(columns):
                for j in (-1, 1):
                    self.box((i + 0.5 - columns / 2) * (w - 0.012) / columns, j * (d / 4 - 0.003), 0.012,
                             w / columns - 0.013, d / 2 - 0.016, 0.003,
                             mix(colour, "sky", 0.12 + 0.1 * j + 0.3 * abs(math.sin(i * 0.7 + y * 3)) ** 6))
