#!/usr/bin/python3
"""Makes the atlas "weather", the soft pictures that drift over the island, and the overlay's cell tile."""

import numpy as np
from PIL import Image
from scipy import ndimage

import atlas


def tinted(alpha, colour=(255, 255, 255)):
    pixels = np.dstack([np.full(alpha.shape + (3,), colour), np.clip(alpha, 0, 1) * 255])
    return Image.fromarray(np.rint(pixels).astype(np.uint8))


def crests(width, height, places):
    """Little white wave crests, each (x, y, length)."""
    y, x = np.indices((height, width))
    alpha = np.zeros((height, width))
    for middle, level, length in places:
        t = (x - middle) / (length / 2)
        line = level + 3 * np.sin(np.abs(t) * np.pi * 0.85) - 1.5
        alpha += np.clip(2.6 * (1 - t * t) - np.abs(y - line), 0, 1)
    return tinted(alpha)


def cloud_shadow(seed):
    y, x = np.indices((64, 128))
    lumps = ndimage.gaussian_filter(np.random.default_rng(seed).normal(size=x.shape), (4, 8))
    inside = 1 - np.hypot((x - 64) / 38, (y - 32) / 18) + 0.3 * np.tanh(lumps / lumps.std())
    return tinted(0.1 * ndimage.gaussian_filter((inside > 0) * 1.0, (3.5, 7)), (0, 45, 70))


def overlay_cell(size=64):
    """The overlay's tile: a rounded diamond with a firm rim and a fainter middle."""
    y, x = (np.indices((size, 2 * size)) + 0.5) / [[[size]], [[2 * size]]] - 0.5
    u, v = np.abs(y + x), np.abs(y - x)
    inside = 0.1 - np.hypot(np.maximum(u - 0.365, 0), np.maximum(v - 0.365, 0))
    alpha = np.clip(inside * size * 0.8 + 0.5, 0, 1) * (1 - 0.45 * np.clip((inside - 0.04) * size / 2, 0, 1))
    return tinted(alpha)


def main():
    pictures = {
        "sea/glint": crests(160, 64, [(50, 14, 84), (112, 34, 72), (58, 52, 52)]),
        "sea/swell": crests(640, 48, [(120, 12, 110), (190, 34, 70), (470, 24, 90)]),
        "sky/cloud_shadow_1": cloud_shadow(1),
        "sky/cloud_shadow_2": cloud_shadow(2),
        "overlay/cell": overlay_cell(),
    }
    atlas.pack("weather", {name: atlas.Sprite(image) for name, image in pictures.items()})


if __name__ == "__main__":
    main()
