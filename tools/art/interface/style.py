"""The one look of all flat art: palette, shaded shapes with a darker outline, and the sticker finish."""
from contextlib import contextmanager
import math

import cairo
import numpy as np
from PIL import Image
from scipy import ndimage

from atlas import Sprite

from .shapes import oval, star, trace

RED, ORANGE, YELLOW, GOLD = "#f4513f", "#ff9a26", "#ffd93b", "#ffc42a"
GREEN, LEAF, GRASS, TEAL = "#62c832", "#3fae49", "#8edb4a", "#22c3b4"
BLUE, SKY, NAVY, PURPLE, PINK = "#2ea3f2", "#9fe2ff", "#24508f", "#a566ee", "#ff7fa6"
WHITE, CREAM, SAND, WOOD, BROWN = "#ffffff", "#fff4da", "#f1d7a0", "#d9954a", "#94582e"
STEEL, GREY, SLATE, INK = "#c3d2e0", "#a3adb8", "#5d6b80", "#2b2a4a"
SKIN, TAN = "#ffcfa0", "#c98a58"

OVERSAMPLE = 3


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)) if isinstance(colour, str) else colour


def mix(a, b, amount):
    return tuple(x + (y - x) * amount for x, y in zip(rgb(a), rgb(b)))


def lighter(colour, amount):
    return mix(colour, "#fffdf0", amount)


def darker(colour, amount):
    """Shades by deepening the hue instead of adding black, which would turn yellows muddy."""
    deep = tuple(channel ** 2.6 * weight for channel, weight in zip(rgb(colour), (0.46, 0.36, 0.46)))
    return mix(colour, deep, amount)


class Pen:
    """Draws on a transparent canvas of width x height units."""

    def __init__(self, width, height, pixels_per_unit, outline=1.7):
        self.pixels_per_unit = pixels_per_unit
        self.size = (round(width * pixels_per_unit), round(height * pixels_per_unit))
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *(n * OVERSAMPLE for n in self.size))
        self.ctx = cairo.Context(self.surface)
        self.ctx.scale(self.size[0] * OVERSAMPLE / width, self.size[1] * OVERSAMPLE / height)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        self.outline = outline

    @contextmanager
    def at(self, x, y, scale=1.0, turn=0, flip=False):
        """Puts the middle of a 100 x 100 drawing at (x, y). Small drawings keep a readable outline."""
        outline = self.outline
        self.outline /= scale ** 0.4
        self.ctx.save()
        self.ctx.translate(x, y)
        self.ctx.rotate(math.radians(turn))
        self.ctx.scale(-scale if flip else scale, scale)
        self.ctx.translate(-50, -50)
        yield
        self.ctx.restore()
        self.outline = outline

    def put(self, drawing, x, y, scale=1.0, turn=0, flip=False, **options):
        with self.at(x, y, scale, turn, flip):
            drawing(self, **options)

    @contextmanager
    def inside(self, outline):
        self.ctx.save()
        trace(self.ctx, outline)
        self.ctx.clip()
        yield
        self.ctx.restore()

    def flat(self, outline, colour, alpha=1.0, width=0):
        """Plain colour: the area, or with a width the line."""
        self.ctx.set_source_rgba(*rgb(colour), alpha)
        self._ink(outline, width)

    def line(self, outline, colour, width, alpha=1.0):
        self.flat(outline, colour, alpha, width)

    def fade(self, outline, top, bottom, alphas=(1, 1), width=0):
        trace(self.ctx, outline)
        _, y0, _, y1 = self.ctx.path_extents()
        gradient = cairo.LinearGradient(0, y0 - width / 2, 0, y1 + width / 2)
        gradient.add_color_stop_rgba(0, *rgb(top), alphas[0])
        gradient.add_color_stop_rgba(1, *rgb(bottom), alphas[1])
        self.ctx.set_source(gradient)
        self._ink(outline, width)

    def glow(self, outline, x, y, radius, colour, alpha=1.0):
        gradient = cairo.RadialGradient(x, y, 0, x, y, radius)
        for step in range(9):
            gradient.add_color_stop_rgba(step / 8, *rgb(colour), alpha * (1 + math.cos(step / 8 * math.pi)) / 2)
        self.ctx.set_source(gradient)
        self._ink(outline, 0)

    def solid(self, outline, colour, width=0, edge=None, bevel=2.6):
        """The house style: darker outline, gradient, a lit upper rim and a shaded lower one."""
        pale = min(rgb(colour)) > 0.95
        base = "#dbe7f5" if pale else colour
        self.line(outline, edge or darker(base, 0.9), width + 2 * self.outline)
        self.fade(outline, lighter(colour, 0.26), darker(base, 0 if pale else 0.1), width=width)
        self.rim(outline, darker(base, 0.55), 0.35, -bevel, width)
        self.rim(outline, WHITE, 0.55, bevel * 0.8, width)

    def rim(self, outline, colour, alpha, depth, width=0):
        """Tints the inner top edge of a shape, or the bottom edge for a negative depth."""
        self.ctx.push_group()
        self.flat(outline, colour, 1, width)
        self.ctx.set_operator(cairo.OPERATOR_DEST_OUT)
        self.ctx.translate(0, depth)
        self._ink(outline, width)
        self.ctx.pop_group_to_source()
        self.ctx.paint_with_alpha(alpha)

    def erase(self, outline):
        self.ctx.set_operator(cairo.OPERATOR_CLEAR)
        self._ink(outline, 0)
        self.ctx.set_operator(cairo.OPERATOR_OVER)

    def shine(self, x, y, rx, ry, turn=-35):
        with self.at(x, y, turn=turn):
            self.flat(oval(50, 50, rx, ry), WHITE, 0.65)

    def sparkle(self, x, y, size):
        self.flat(star(x, y, size, size * 0.3, 4, r=1), WHITE)

    def finish(self, contour=0.0, contour_colour=INK, shadow=0.0, pivot=(0.5, 0.5), border=None):
        """Adds a contour round everything and a soft shadow (both in units) and reduces to the final size."""
        width, height = self.surface.get_width(), self.surface.get_height()
        scale = self.pixels_per_unit * OVERSAMPLE
        pixels = np.frombuffer(self.surface.get_data(), np.uint8).reshape(height, width, 4)[..., [2, 1, 0, 3]] / np.float32(255)

        def lay_under(coverage, colour):
            pixels[...] += (coverage * (1 - pixels[..., 3]))[..., None] * np.float32((*rgb(colour), 1))

        if contour:
            lay_under(np.clip(contour * scale + 1 - ndimage.distance_transform_edt(pixels[..., 3] < 0.5), 0, 1), contour_colour)
        if shadow:
            lowered = ndimage.shift(pixels[..., 3], (shadow * scale, 0), order=0)
            lay_under(0.36 * ndimage.gaussian_filter(lowered, shadow * scale * 0.55, mode="constant"), "#14234a")
        pixels = pixels.reshape(self.size[1], OVERSAMPLE, self.size[0], OVERSAMPLE, 4).mean((1, 3))
        pixels[..., :3] /= np.maximum(pixels[..., 3:], 1e-5)
        image = Image.fromarray((pixels.clip(0, 1) * 255).round().astype(np.uint8), "RGBA")
        return Sprite(image, tuple(round(n * part) for n, part in zip(self.size, pivot)),
                      border and tuple(round(n * self.pixels_per_unit) for n in border))

    def _ink(self, outline, width):
        trace(self.ctx, outline)
        if width:
            self.ctx.set_line_width(width)
            self.ctx.stroke()
        else:
            self.ctx.fill()


def sticker(drawing, size, pixels_per_unit):
    """A 100 x 100 drawing as a square icon of the given size in units."""
    pen = Pen(size, size, pixels_per_unit)
    pen.outline *= (size / 108) ** 0.4
    pen.put(drawing, size / 2, size * 0.485, size / 108)
    return pen.finish(contour=size / 110, shadow=size / 45)
