"""The one palette. Wherever a colour is wanted, give a name, a "#rrggbb" or a Colour.

Each "+" after a name lightens it and each "-" darkens it: "red-", "sky++".
A surface that faces up shows its colour about as it is written here.
"""

from functools import lru_cache
from typing import NamedTuple


class Colour(NamedTuple):
    """sRGB from 0 to 1. `glow` is the light it gives off itself."""
    r: float
    g: float
    b: float
    glow: float = 0.0
    gloss: bool = False


PALETTE = {
    "white": "#fffdf6", "cream": "#ffedbd", "sand": "#f5d68f", "peach": "#ffbf8f", "tan": "#dba766",
    "yellow": "#ffd22e", "lemon": "#ffe975", "orange": "#ff8f24", "coral": "#ff7659", "red": "#ec4132",
    "terracotta": "#e8683a", "brick": "#cf5b40", "maroon": "#a32f3c", "pink": "#ff93b5", "rose": "#ffc6cf",
    "purple": "#8f5cd6", "lilac": "#c9aef5", "navy": "#2b4a94", "blue": "#2c84e6", "sky": "#8fd3fa",
    "teal": "#17b0ab", "mint": "#a2ebc8", "green": "#35a84a", "lime": "#a6db3b", "copper": "#4cc7a3",
    "grass": "#80cb3f", "leaf": "#4fb535", "pine": "#22894d", "hedge": "#389c38",
    "wood": "#c4813f", "brown": "#8c5430", "soil": "#9c6a3d", "straw": "#f0bd4f",
    "stone": "#d9cfba", "paving": "#f7e8c8", "concrete": "#cfd2d4", "grey": "#9ba4b0", "slate": "#5a6f94",
    "asphalt": "#6b7280", "charcoal": "#3e4454", "black": "#23252e", "snow": "#f4faff",
    "water": "#35bdee", "pool": "#48d8f2", "glass": "#4aaeee", "gold": "#ffc21f", "steel": "#c3cfdb",
    "light": "#ffeb99", "skin": "#ffc79c",
}
_GLOSSY = {"gold", "steel", "copper"}
_GLOW = {"light": 0.6, "glass": 0.22, "pool": 0.1, "gold": 0.1}


@lru_cache(maxsize=None)
def colour(value):
    if isinstance(value, Colour):
        return value
    if value[-1] in "+-":
        return shade(value[:-1], 0.2 if value[-1] == "+" else -0.16)
    code = value if value.startswith("#") else PALETTE[value]
    return Colour(*(int(code[i:i + 2], 16) / 255 for i in (1, 3, 5)), _GLOW.get(value, 0.0), value in _GLOSSY)


def mix(first, second, amount=0.5):
    a, b = colour(first), colour(second)
    return Colour(*(p + (q - p) * amount for p, q in zip(a[:3], b[:3])), a.glow, a.gloss)


def shade(value, amount):
    """Lighter for a positive amount, darker for a negative one. Darkening deepens the hue rather than greying it."""
    if amount >= 0:
        return mix(value, "#fffdf0", amount)
    c = colour(value)
    return Colour(*(p ** (1 - amount) * (1 + amount * 0.8) for p in c[:3]), c.glow, c.gloss)


def glossy(value):
    return colour(value)._replace(gloss=True)


def glowing(value, glow=0.6):
    return colour(value)._replace(glow=glow)
