"""The painted sky and sea behind the splash and the loading picture."""
import random

from .shapes import box, oval
from .style import WHITE, Pen

WIDTH, HEIGHT = 2520, 1080
CLOUDS = ((170, 190, 1.3), (600, 110, 0.8), (1960, 150, 1.0), (2330, 330, 1.4), (330, 410, 0.7))


def _cloud(pen):
    puffs = box(-110, 50, 320, 46, 23) + oval(-45, 52, 38) + oval(20, 26, 56) + oval(92, 40, 46) + oval(148, 60, 30)
    pen.fade(puffs, WHITE, "#e2f3ff")
    pen.rim(puffs, "#a9d6f7", 0.35, -9)


def _gull(pen):
    pen.flat("M0 40Q28 18 50 48Q72 14 100 30Q72 28 51 62Q28 32 0 40Z", WHITE)


def _ripples(pen, horizon):
    chance = random.Random(3)
    for _ in range(330):
        nearness = chance.random() ** 1.5
        x, y = chance.uniform(0, WIDTH), horizon + 6 + nearness * (HEIGHT - horizon)
        length, depth = (14 + 60 * nearness) * chance.uniform(0.6, 1.3), 1.5 + 7 * nearness
        crest = f"M{x - length} {y}Q{x} {y + depth * 0.6} {x + length} {y}Q{x} {y + depth * 1.7} {x - length} {y}Z"
        pen.flat(crest, WHITE if chance.random() < 0.7 else "#0d62b8", chance.uniform(0.15, 0.5))


def paint(horizon, scale=1.0):
    pen = Pen(WIDTH, HEIGHT, scale)
    sky = box(0, 0, WIDTH, horizon + 1)
    pen.fade(sky, "#2f9ff2", "#d4f5ff")
    pen.glow(sky, 420, 120, 760, "#e6fdff", 0.55)
    for x, width, height, colour in ((120, 420, 150, "#9fd6e6"), (420, 300, 84, "#8ccfd4"), (2440, 380, 130, "#9fd6e6"), (2170, 260, 64, "#8ccfd4")):
        pen.fade(f"M{x - width} {horizon}C{x - width / 3} {horizon - height / 4} {x - width / 4} {horizon - height} {x} {horizon - height * 0.7}"
                 f"C{x + width / 3} {horizon - height * 0.5} {x + width / 2} {horizon} {x + width} {horizon}Z", colour, "#bdeaf0")
    for x, y, size in CLOUDS:
        pen.put(_cloud, x, y, size, flip=x > WIDTH / 2)
    for x, y, size in ((2010, 290, 0.55), (2085, 252, 0.4), (1950, 250, 0.33), (470, 290, 0.45), (400, 325, 0.32)):
        pen.put(_gull, x, y, size)
    sea = box(0, horizon, WIDTH, HEIGHT - horizon)
    pen.fade(sea, "#5fd6ee", "#1385dc")
    pen.glow(sea, WIDTH / 2, horizon - 300, 1100, "#8ff5e6", 0.6)
    _ripples(pen, horizon)
    return pen.finish().image
