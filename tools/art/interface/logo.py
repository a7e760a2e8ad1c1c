"""The game's name in its own lettering, with the lighthouse for its i."""
import math

from . import symbols
from .lettering import GLYPHS
from .style import SKY, WHITE, Pen

WIDTH, HEIGHT = 1060, 320
WEIGHT, GAP = 27, 35
KERNING = {"rb": -3, "rv": -4, "vi": 10, "ie": 15, "ew": -6}
NIGHT = "#143c7d"
SUNNY, SEA = ("#fff27a", "#ffa51c", "#c9560e"), ("#ffffff", "#9fe4ff", "#2a86d6")


def _letter(pen, line, top, bottom, side):
    for depth in range(9, 0, -1):
        with pen.at(50, 50 + depth):
            pen.line(line, side, WEIGHT + 2)
    pen.fade(line, top, bottom, width=WEIGHT)
    pen.rim(line, WHITE, 0.85, 3.5, WEIGHT)
    pen.rim(line, side, 0.25, -3.5, WEIGHT)


def _waves(pen):
    for left, right, y, colour, width in ((260, 800, 258, SKY, 12), (140, 920, 233, "#37b6f7", 17)):
        points = ((x, y + 6 * math.sin((x - WIDTH / 2) / 15) + ((x - WIDTH / 2) / 390) ** 2 * 22) for x in range(left, right, 3))
        pen.solid("M" + "L".join(f"{x} {y}" for x, y in points), colour, width)


def draw(pixels_per_unit):
    pen = Pen(WIDTH, HEIGHT, pixels_per_unit)
    pen.flat("M150 150Q520 110 920 170V240Q520 235 150 240Z", NIGHT)
    _waves(pen)
    name, left = "Harborview", 88
    for i, letter in enumerate(name):
        width, line = GLYPHS[letter]
        left += KERNING.get(name[i - 1:i + 1], 0) if i else 0
        off_centre = (left + width / 2 - WIDTH / 2) / (WIDTH / 2)
        scale = 1.24 if i == 0 else 1.06
        with pen.at(left + width / 2, 192 - 50 * scale + 30 * off_centre ** 2, scale, 7 * off_centre):
            pen.ctx.translate(50 - width / 2, 0)
            if letter == "i":
                pen.outline = 1.0
                pen.put(symbols.lighthouse, 0, 44, 1.8)
            else:
                _letter(pen, line, *(SUNNY if i < 6 else SEA))
        left += width + GAP + (14 if i == 0 else 7)
    return pen.finish(contour=9, contour_colour=NIGHT, shadow=7).image
