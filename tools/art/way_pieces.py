"""Paints the flat pieces of roads, walkways, rivers and rails.

A piece is painted as if its arms ran on for ever and is then cut at the cell's edges, so any two pieces join exactly.
Positions are in cells from the cell's centre, heights in pixels.
"""
import numpy as np
from PIL import Image

WIDTH, HEIGHT = 132, 72
PIVOT = (66, 70)  # the cell's bottom corner
CELL_WIDTH, CELL_HEIGHT = 128, 64
SAMPLES = 4
OVERLAP = 0.03  # cells that a piece reaches into its neighbour, to cover the filtered edge at far zoom

NORTH, EAST, SOUTH, WEST = 1, 2, 4, 8
STEPS = {NORTH: (0, -1), EAST: (1, 0), SOUTH: (0, 1), WEST: (-1, 0)}


def rgb(text):
    return np.array([int(text[i:i + 2], 16) for i in (0, 2, 4)]) / 255


def arms(mask):
    return [step for bit, step in STEPS.items() if mask & bit]


def is_corner(mask):
    return len(arms(mask)) == 2 and mask not in (NORTH | SOUTH, EAST | WEST)


def bend(u, v, first, second, radius=0.5):
    """(distance from, position along) the quarter circle that joins two arms."""
    a, b = (radius - (u * du + v * dv) for du, dv in (first, second))
    across = np.where(a < 0, b, np.where(b < 0, a, np.hypot(a, b))) - radius
    lead = 0.5 - radius
    along = lead + np.where(a < 0, a, np.where(b < 0, 2 * radius - b, 2 * radius * np.arctan2(a, b) / (np.pi / 2)))
    return np.abs(across), along


def straight(u, v, step, reach_back):
    """(distance from, position along) an arm that starts `reach_back` behind the centre."""
    along = u * step[0] + v * step[1]
    return np.hypot(u * step[1] - v * step[0], np.minimum(along + reach_back, 0)), along + 0.5


def centre_distance(u, v, mask, fillet=0.25):
    """The distance from the way's centre line, rounded off where arms meet."""
    steps = arms(mask)
    if not steps:
        return (u ** 4 + v ** 4) ** 0.25
    along_u, along_v = (np.min([straight(u, v, step, 0)[0] for step in steps if step[axis]] + [np.full_like(u, 9)], axis=0)
                        for axis in (0, 1))
    blend = np.clip(1 - np.abs(along_u - along_v) / fillet, 0, 1)
    # The rounding fades out before the cell's edge, where every piece must have the same cross-section.
    fade = np.clip((0.5 - np.maximum(np.abs(u), np.abs(v))) / 0.12, 0, 1)
    between_arms = sum(u * du + v * dv > 0 for du, dv in steps) == 2
    return np.minimum(along_u, along_v) - blend * blend * fillet / 4 * fade * between_arms


def stripes(position, count, share):
    """`count` stripes to a cell, each filling `share` of its place, with a gap on the cell's edge."""
    return np.abs((position * count) % 1 - 0.5) < share / 2


def hashed(a, b):
    return (np.sin(np.floor(a) * 12.9898 + np.floor(b) * 78.233) * 43758.5453) % 1


class Canvas:
    def __init__(self):
        x, y = np.meshgrid((np.arange(WIDTH * SAMPLES) + 0.5) / SAMPLES, (np.arange(HEIGHT * SAMPLES) + 0.5) / SAMPLES)
        self.x, self.y = x - PIVOT[0], y - PIVOT[1] + CELL_HEIGHT / 2
        self.pixels = np.zeros(x.shape + (4,))  # premultiplied

    def at(self, height=0.0):
        """(u, v) of every sample on the plane at that height."""
        across, down = self.x / CELL_WIDTH, (self.y + height) / CELL_HEIGHT
        return down + across, down - across

    def fill(self, where, colour, opacity=1.0):
        cover = (where * opacity)[..., None]
        colour = np.broadcast_to(colour, where.shape + (3,))
        self.pixels = self.pixels * (1 - cover) + np.dstack([colour, np.ones(where.shape)]) * cover

    def raise_slab(self, shape, low, high, side, top):
        """`shape(u, v)` extruded between two heights; `top` is a colour or a function of (u, v)."""
        for height in np.arange(low, high, 1 / SAMPLES):
            self.fill(shape(*self.at(height)), side)
        u, v = self.at(high)
        self.fill(shape(u, v), top(u, v) if callable(top) else top)

    def picture(self, mask):
        u, v = self.at()
        keep = np.ones(u.shape)
        for du, dv in arms(mask):
            keep *= u * du + v * dv < 0.5 + OVERLAP
        pixels = (self.pixels * keep[..., None]).reshape(HEIGHT, SAMPLES, WIDTH, SAMPLES, 4).mean(axis=(1, 3))
        pixels[..., :3] /= np.maximum(pixels[..., 3:], 1e-6)
        return Image.fromarray(np.rint(np.clip(pixels, 0, 1) * 255).astype(np.uint8))


def paving(base, count, variation, joint):
    """Square stones of slightly different tones, repeating from cell to cell."""
    def colour(u, v):
        a, b = ((u + 0.5) % 1) * count, ((v + 0.5) % 1) * count
        stone = stripes(u + 0.5, count, 0.88) & stripes(v + 0.5, count, 0.88)
        return base * np.where(stone, 1 + variation * (hashed(a, b) - 0.5), joint)[..., None]

    return colour


def paint_road(canvas, mask):
    asphalt, paint = 0.335, rgb("f6f3e8")
    u, v = canvas.at()
    distance = centre_distance(u, v, mask)
    gutter = 1 - 0.16 * np.clip((distance - asphalt + 0.07) / 0.07, 0, 1)
    grain = 1 + 0.035 * (hashed((u % 1) * 48, (v % 1) * 48) - 0.5)
    canvas.fill(distance < asphalt + 0.05, rgb("727a89") * (gutter * grain)[..., None])

    steps = arms(mask)
    if len(steps) > 2:
        for du, dv in steps:
            along, across = u * du + v * dv, u * dv - v * du
            canvas.fill((np.abs(along - 0.385) < 0.07) & (np.abs(across) < 0.28) & stripes(across + 1 / 16, 8, 0.55), paint, 0.9)
    elif steps:
        across, along = bend(u, v, *steps, 0.24) if is_corner(mask) else straight(u, v, steps[0], 9 * (len(steps) - 1))
        canvas.fill((across < 0.017) & stripes(along, 2, 0.5), paint, 0.92)

    def pavement(u, v):
        return np.abs(centre_distance(u, v, mask) - (asphalt + 0.07)) < 0.07

    def slabs(u, v):
        kerb = centre_distance(u, v, mask) < asphalt + 0.03
        return np.where(kerb[..., None], rgb("f1eee6"), paving(rgb("d9d5cb"), 5, 0.04, 0.94)(u, v))

    canvas.raise_slab(pavement, 0, 1.25, rgb("a19e9b"), slabs)


def paint_walkway(canvas, mask):
    half = 0.27

    def stones(u, v):
        border = centre_distance(u, v, mask) > half - 0.045
        return np.where(border[..., None], rgb("f5e9cf"), paving(rgb("e6bd92"), 7, 0.13, 0.87)(u, v))

    canvas.raise_slab(lambda u, v: centre_distance(u, v, mask) < half, -0.75, 0.5, rgb("ab9372"), stones)


def paint_river(canvas, mask):
    half, depth = 0.37, 4
    u, v = canvas.at()
    opening = centre_distance(u, v, mask) < half + 0.01
    canvas.fill(opening, rgb("a39a8b") * np.where(stripes(canvas.x / 64, 6, 0.88), 1, 0.85)[..., None])

    u, v = canvas.at(-depth)
    distance = centre_distance(u, v, mask)
    shallow = np.clip(distance / half, 0, 1)[..., None] ** 2
    water = rgb("35aede") * (1 - shallow) + rgb("62d3e2") * shallow
    ripple = np.sin(2 * np.pi * (3 * (u + v) + 0.22 * np.sin(2 * np.pi * 2 * (u - v)))) * np.sin(2 * np.pi * (2 * u - v) + 1)
    water = water + 0.1 * np.clip((ripple - 0.72) / 0.2, 0, 1)[..., None]
    canvas.fill(opening & (distance < half), water)
    canvas.fill(opening & (np.abs(distance - half + 0.012) < 0.012), rgb("e4fbff"), 0.7)

    def coping(u, v):
        return np.abs(centre_distance(u, v, mask) - (half + 0.04)) < 0.04

    canvas.raise_slab(coping, -0.5, 0.75, rgb("aaa291"), paving(rgb("e4ddcb"), 6, 0.07, 0.9))


def tracks(u, v, mask):
    """(distance from, position along) each line of track on a piece."""
    steps = arms(mask)
    if len(steps) < 2:
        step = steps[0] if steps else STEPS[SOUTH]
        along = u * step[0] + v * step[1]
        inside = (along > -0.3) & ((along < 0.3) | bool(steps))
        return [(np.where(inside, np.abs(u * step[1] - v * step[0]), 9), along + 0.5)]
    through = [step for step in steps if max(step) > 0 and (-step[0], -step[1]) in steps]
    lines = [straight(u, v, step, 9) for step in through]
    if len(through) < 2:
        lines = [bend(u, v, a, b) for a in steps for b in steps if a[0] and b[1]] + lines
    return lines


def paint_rails(canvas, mask, low, high):
    def rails(u, v):
        return np.any([np.abs(across - 0.115) < 0.017 for across, _ in tracks(u, v, mask)], axis=0)

    canvas.raise_slab(rails, low, high, rgb("525763"), rgb("e3e8ee"))


def paint_rail(canvas, mask):
    def bed(u, v):
        return np.min([across for across, _ in tracks(u, v, mask)], axis=0) < 0.27

    def gravel(u, v):
        return rgb("b9b0a2") * (1 + 0.16 * (hashed((u % 1) * 36, (v % 1) * 36) - 0.5))[..., None]

    canvas.raise_slab(bed, -1, 0.25, rgb("8b8377"), gravel)
    for line in range(len(tracks(*canvas.at(), mask))):
        def sleepers(u, v):
            across, along = tracks(u, v, mask)[line]
            return (across < 0.2) & stripes(along, 6, 0.46)

        canvas.raise_slab(sleepers, 0, 1, rgb("5f4029"), rgb("94663f"))
    paint_rails(canvas, mask, 0.75, 2.25)

    if len(arms(mask)) < 2:
        du, dv = (arms(mask) or [STEPS[SOUTH]])[0]
        for end in ([-0.26] if mask else [-0.26, 0.26]):
            def stop(u, v, half):
                return (np.abs(u * du + v * dv - end) < 0.03) & (np.abs(u * dv - v * du) < half)

            canvas.raise_slab(lambda u, v: stop(u, v, 0.14), 1, 4, rgb("525763"), rgb("525763"))
            canvas.raise_slab(lambda u, v: stop(u, v, 0.19), 4, 8, rgb("c9402f"), rgb("f2705a"))


PAINTERS = {"road": paint_road, "walkway": paint_walkway, "river": paint_river, "rail": paint_rail}


def piece(way, mask):
    canvas = Canvas()
    PAINTERS[way](canvas, mask)
    return canvas.picture(mask)


def level_crossing(way, mask):
    """A straight piece of `way` with track laid across it, flush with its surface."""
    across = 15 - mask
    canvas = Canvas()
    paint_rail(canvas, across)
    PAINTERS[way](canvas, mask)

    def boards(u, v):
        along_way, along_track = (u, v) if mask & EAST else (v, u)
        return (np.abs(along_way) < 0.2) & (np.abs(along_track) < {"road": 0.48, "walkway": 0.3}[way])

    def planks(u, v):
        return rgb("b98d5c") * np.where(stripes(u if mask & EAST else v, 15, 0.8), 1, 0.82)[..., None]

    canvas.raise_slab(boards, 0, 1.25, rgb("7d5a38"), planks)
    paint_rails(canvas, across, 1.25, 2.25)
    return canvas.picture(15)


def deck(way, mask):
    """A straight piece of `way` carried over a river."""
    canvas = Canvas()
    paint_river(canvas, 15 - mask)
    half = {"road": 0.475, "walkway": 0.28, "rail": 0.28}[way]

    def span(u, v):
        return centre_distance(u, v, mask) < half

    canvas.fill(span(*canvas.at(-7)) & (centre_distance(*canvas.at(), 15 - mask) < 0.37), rgb("0a3c6e"), 0.45)
    PAINTERS[way](canvas, mask)
    return canvas.picture(15)


def footbridge_ground(mask):
    """The road under a footbridge, with the walkway's ends and the bridge's shadow."""
    canvas = Canvas()
    paint_walkway(canvas, mask)
    paint_road(canvas, 15 - mask)
    u, v = canvas.at(-3)
    canvas.fill((centre_distance(u, v, mask) < 0.22) & (canvas.pixels[..., 3] > 0), rgb("1c2440"), 0.3)
    return canvas.picture(15)
