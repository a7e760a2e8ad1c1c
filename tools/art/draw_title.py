#!/usr/bin/python3
"""Makes assets/pictures/: the logo, the window icon, the splash and the loading picture."""

import numpy as np
from PIL import Image
from scipy import ndimage

import atlas
import render
from interface import harbour, logo, seascape, symbols
from interface.style import sticker
from kit.registry import Picture

FOLDER = atlas.ROOT / "assets" / "pictures"
TOWN_ZOOM, TOWN_SAMPLES = 1.16, 14
QUAY_PIXEL = (seascape.WIDTH // 2, 790)


def splash():
    picture, name = seascape.paint(horizon=760, scale=900 / seascape.HEIGHT), logo.draw(0.92)
    picture.alpha_composite(name, ((picture.width - name.width) // 2, 250))
    return picture.convert("RGB")


def town_layer(name, view, zoom):
    """The town seen from a view and brought to TOWN_ZOOM: its image and the x and y of its origin."""
    render.render([Picture(name, "title", harbour.town, view=view, zoom=zoom)], TOWN_SAMPLES)
    image, pivot, _ = atlas.load("title", name)
    scale = TOWN_ZOOM / zoom
    image = image.resize((round(image.width * scale), round(image.height * scale)))
    return image, round(pivot[0] * scale), round(pivot[1] * scale)


def on_canvas(image, x, y):
    canvas = Image.new("RGBA", (seascape.WIDTH, seascape.HEIGHT))
    canvas.paste(image, (QUAY_PIXEL[0] - x, QUAY_PIXEL[1] - y))
    return canvas


def reflection():
    """What the water mirrors is the town as seen from as far below the surface, upside down."""
    tilt, turn = harbour.VIEW
    image, x, y = town_layer("reflection", (180 - tilt, turn), TOWN_ZOOM / 3)
    pixels = np.array(on_canvas(image.transpose(Image.FLIP_TOP_BOTTOM), x, image.height - y))
    rows, columns = np.indices(pixels.shape[:2])
    sway = 4 * np.sin(rows / 2.3 + 2 * np.sin(columns / 70)) + 3 * np.sin(rows / 5.1 + columns / 45)
    pixels = np.dstack([ndimage.map_coordinates(pixels[..., i], (rows, columns + sway), order=1) for i in range(4)])
    pixels[..., 3] = pixels[..., 3] * np.interp(rows, (QUAY_PIXEL[1], seascape.HEIGHT), (0.5, 0.16))
    return Image.fromarray(pixels)


def loading():
    render.load_models()
    picture = seascape.paint(horizon=560)
    picture.alpha_composite(reflection())
    picture.alpha_composite(on_canvas(*town_layer("town", harbour.VIEW, TOWN_ZOOM)))
    return picture.convert("RGB")


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    pictures = {"logo": logo.draw(1.25), "icon": sticker(symbols.emblem, 128, 2).image, "splash": splash(), "loading": loading()}
    for name, image in pictures.items():
        image.save(FOLDER / f"{name}.png", optimize=True)


if __name__ == "__main__":
    main()
