"""The game's own round lettering: centre lines from y = 0 (cap height) to 100 (baseline), drawn with a fat pen."""
from .shapes import oval

# Each glyph is (width, centre line).
GLYPHS = {
    "0": (56, oval(28, 50, 28, 50)),
    "1": (26, "M0 20L26 0V100"),
    "2": (56, "M2 22C6 -8 56 -8 54 28C52 52 14 70 2 100H56"),
    "3": (54, "M3 12C20 -8 54 0 50 26C48 40 36 47 24 47C66 47 62 100 26 100Q8 100 0 88"),
    "4": (62, "M46 100V0L0 70H62"),
    "5": (54, "M50 0H10L5 44C70 24 68 100 24 100Q8 100 0 90"),
    "6": (56, "M46 2C14 -4 0 30 0 68" + oval(28, 69, 28, 31)),
    "7": (54, "M0 0H54Q26 44 18 100"),
    "8": (56, oval(28, 23, 23) + oval(28, 73, 28, 27)),
    "9": (56, "M10 98C42 104 56 70 56 32" + oval(28, 31, 28, 31)),
    "%": (84, oval(14, 22, 16, 19) + oval(70, 78, 16, 19) + "M70 0L14 100"),
    "$": (52, "M48 18C30 0 0 8 2 30C4 52 52 46 52 70C52 96 14 98 0 80M26 -12V112"),
    "?": (52, "M0 20C6 -8 54 -8 52 24C50 44 26 42 26 62M26 99V100"),
    "!": (0, "M0 0V58M0 99V100"),
    "X": (60, "M0 0L60 100M60 0L0 100"),
    "P": (54, "M0 100V0H24C64 0 64 58 24 58H0"),
    "H": (58, "M0 -8V100M58 -8V100M0 50Q29 42 58 48"),
    "a": (56, oval(27, 69, 28, 31) + "M56 38V100"),
    "r": (34, "M0 38V100M0 70Q4 38 34 39"),
    "b": (56, "M0 -4V100" + oval(29, 69, 28, 31)),
    "o": (56, oval(28, 69, 29, 31)),
    "v": (48, "M0 38L24 100L48 38"),
    "i": (0, "M0 40V100M0 3V4"),
    "e": (54, "M2 71L55 68C56 22 0 24 0 69C0 104 30 108 48 101"),
    "w": (80, "M0 38L18 100L40 54L62 100L80 38"),
}


def write(pen, text, x, y, height, colour, edge=None, weight=27):
    """Writes text centred on (x, y)."""
    gap = weight + 7
    scale = height / 100
    left = -(sum(GLYPHS[letter][0] + gap for letter in text) - gap) / 2
    for letter in text:
        width, line = GLYPHS[letter]
        with pen.at(x + (left + 50) * scale, y, scale):
            if edge:
                pen.line(line, edge, weight + 20)
            pen.line(line, colour, weight)
        left += width + gap
