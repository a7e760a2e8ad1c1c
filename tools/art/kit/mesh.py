"""Primitives, as plain data: no Blender is needed to build a model.

Solids stand on (x, y, z): x and y are their middle, z their underside. Only `ball` is centred.
`with m.at(x, y, z, turn=90, scale=0.5):` moves everything drawn inside it, and nests.
Two faces in exactly the same plane render black where they overlap, so each solid is nudged by a hair.
"""

import math
import random
from contextlib import contextmanager

import numpy as np

from .palette import colour as to_colour


def arc(radius, start, end, steps=8, x=0.0, y=0.0):
    angles = np.radians(np.linspace(start, end, steps + 1))
    return [(x + radius * math.cos(a), y + radius * math.sin(a)) for a in angles]


def circle(radius, sides=20, x=0.0, y=0.0):
    return arc(radius, 180 / sides, 360 + 180 / sides, sides, x, y)[:-1]


def rectangle(w, d, radius=0.0, x=0.0, y=0.0, steps=4):
    """An anticlockwise outline around (x, y), with rounded corners when `radius` is given."""
    signs = ((1, 1), (-1, 1), (-1, -1), (1, -1))
    if radius <= 0:
        return [(x + sx * w / 2, y + sy * d / 2) for sx, sy in signs]
    radius = min(radius, w * 0.499, d * 0.499)
    return [p for i, (sx, sy) in enumerate(signs)
            for p in arc(radius, 90 * i, 90 * i + 90, steps, x + sx * (w / 2 - radius), y + sy * (d / 2 - radius))]


def arch(w, h, x=0.0, y=0.0):
    """A round-topped outline standing on (x, y)."""
    return [(x - w / 2, y), (x + w / 2, y)] + arc(w / 2, 0, 180, 10, x, y + h - w / 2)


def star(radius, points=5, inner=0.45):
    return [(math.sin(a) * -r, math.cos(a) * r) for i in range(points * 2)
            for a, r in [(math.pi * i / points, radius * (inner if i % 2 else 1))]]


def inset(outline, distance):
    """Moves every edge of an outline inwards (outwards when negative)."""
    p = np.array(outline, float)
    edges = np.roll(p, -1, 0) - p
    winding = np.sign(np.sum(p[:, 0] * edges[:, 1] - p[:, 1] * edges[:, 0]))
    normals = edges[:, ::-1] * (-1, 1) / np.maximum(np.linalg.norm(edges, axis=1), 1e-9)[:, None]
    before = np.roll(normals, 1, 0)
    mitre = np.maximum(1 + np.sum(normals * before, 1), 0.4)[:, None]
    return p + winding * distance * (normals + before) / mitre


def _rotation(degrees, i, j):
    matrix = np.eye(4)
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    matrix[i, i], matrix[i, j], matrix[j, i], matrix[j, j] = c, -s, s, c
    return matrix


class Mesh:
    def __init__(self, seed=""):
        self.random = random.Random(seed)
        self.solids = []
        self._matrix = np.eye(4)
        self._seen = True

    @contextmanager
    def at(self, x=0.0, y=0.0, z=0.0, turn=0.0, scale=1.0, pitch=0.0, roll=0.0):
        """`turn` is about z (anticlockwise from above), `pitch` about x, `roll` about y; `scale` may be a triple."""
        local = _rotation(turn, 0, 1) @ _rotation(pitch, 1, 2) @ _rotation(roll, 2, 0)
        local[:3, :3] *= scale
        local[:3, 3] = x, y, z
        outer, self._matrix = self._matrix, self._matrix @ local
        yield self
        self._matrix = outer

    @contextmanager
    def unseen(self):
        """What is drawn inside casts shadows but does not show: the neighbours of a ground piece."""
        outer, self._seen = self._seen, False
        yield self
        self._seen = outer

    def add(self, points, faces, colour, smooth=False):
        """Raw geometry. `colour` may be a list with one colour per point, which gives a gradient."""
        points = np.array(points, float) @ self._matrix[:3, :3].T + self._matrix[:3, 3]
        points += (len(self.solids) * 37 % 101) * 6e-6 * np.array((1, -1, 1))
        colours = [to_colour(c) for c in colour] if isinstance(colour, list) else [to_colour(colour)]
        self.solids.append((points, faces, colours, smooth, self._seen))

    def polygon(self, points, colour):
        self.add(points, [tuple(range(len(points)))], colour)

    def loft(self, rings, colour, smooth=False, caps=True):
        """A skin over closed rings of equally many 3D points. `smooth` rounds off creases under 40 degrees."""
        n = len(rings[0])
        faces = [(k * n + i, k * n + (i + 1) % n, (k + 1) * n + (i + 1) % n, (k + 1) * n + i)
                 for k in range(len(rings) - 1) for i in range(n)]
        if caps:
            faces += [tuple(range(n - 1, -1, -1)), tuple(range((len(rings) - 1) * n, len(rings) * n))]
        self.add([p for ring in rings for p in ring], faces, colour, smooth)

    def extrude(self, outline, z, h, colour, bevel=0.0, smooth=False):
        """A ground-plan outline of (x, y) raised from z by h."""
        levels = [(outline, z), (outline, z + h - bevel)] + ([(inset(outline, bevel), z + h)] if bevel else [])
        self.loft([[(px, py, level) for px, py in ring] for ring, level in levels], colour, smooth)

    def plate(self, outline, y, depth, colour, bevel=0.0):
        """An upright outline of (x, z) with its back at y, `depth` thick towards the front."""
        with self.at(y=y, pitch=90):
            self.extrude(outline, 0, depth, colour, bevel)

    def box(self, x, y, z, w, d, h, colour, bevel=0.008, radius=0.0):
        """w along x, d along y. `radius` rounds the upright corners."""
        bevel = min(bevel, w / 4, d / 4, h / 3)
        if bevel < 0.004:
            bevel = 0.0
        outline = rectangle(w, d, radius or bevel * 1.8, x, y, steps=6 if radius else 1)
        self.extrude(outline, z, h, colour, bevel, smooth=radius > 0)

    def taper(self, x, y, z, w, d, h, top_w, top_d, colour):
        """A box whose top has another size; 0 by 0 is a pyramid."""
        self.loft([[(*p, z) for p in rectangle(w, d, 0, x, y)],
                   [(*p, z + h) for p in rectangle(top_w, top_d, 0, x, y)]], colour)

    def lathe(self, x, y, z, profile, colour, sides=24):
        """Spins a profile of (radius, height), listed upwards. Under 10 sides it is faceted."""
        unit = circle(1, sides)
        self.loft([[(x + px * r, y + py * r, z + h) for px, py in unit] for r, h in profile], colour, sides >= 10)

    def cylinder(self, x, y, z, radius, h, colour, top=None, sides=20):
        self.lathe(x, y, z, [(radius, 0), (radius if top is None else top, h)], colour, sides)

    def cone(self, x, y, z, radius, h, colour, sides=20):
        self.cylinder(x, y, z, radius, h, colour, 0.001, sides)

    def ball(self, x, y, z, radius, colour, squash=1.0):
        sides = 10 if radius < 0.04 else 18
        self.lathe(x, y, z, [(max(r, 1e-4), h * squash) for r, h in arc(radius, -90, 90, sides // 2)], colour, sides)

    def tube(self, path, radius, colour, sides=10):
        """A pipe through 3D points; `radius` may be a list, one per point. Four sides make a beam."""
        path = np.array(path, float)
        tangents = np.gradient(path, axis=0)
        tangents /= np.maximum(np.linalg.norm(tangents, axis=1), 1e-9)[:, None]
        side = np.cross(tangents[0], (0, 0, 1) if abs(tangents[0][2]) < 0.99 else (0, 1, 0))
        unit, rings = np.array(circle(1, sides)), []
        for point, tangent, r in zip(path, tangents, np.broadcast_to(radius, len(path))):
            side = side - tangent * (side @ tangent)
            side /= max(np.linalg.norm(side), 1e-9)
            rings.append(point + r * (unit[:, :1] * side + unit[:, 1:] * np.cross(tangent, side)))
        self.loft(rings, colour, sides >= 10)

    def beam(self, start, end, thickness, colour):
        self.tube([start, end], thickness * 0.707, colour, 4)

    def torus(self, x, y, z, radius, thickness, colour):
        """Lying flat; stand it up with `at(pitch=90)`."""
        unit = circle(1, 28)
        self.loft([[(x + px * r, y + py * r, z + h) for px, py in unit] for r, h in arc(thickness, -90, 270, 10, radius)],
                  colour, smooth=True, caps=False)
