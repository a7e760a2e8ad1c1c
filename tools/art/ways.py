#!/usr/bin/python3
"""Makes the atlas "ways": the painted pieces, and the crossings, whose railings and signals are modelled."""

from functools import partial

import numpy as np
from PIL import Image, ImageFilter

import atlas
import render
import way_pieces
from kit import glowing, picture
from kit.registry import PICTURES
from way_pieces import EAST, NORTH, PIVOT, SOUTH, WEST

NAMES = {"road": "Road", "walkway": "Walkway", "river": "River", "rail": "Rail"}
# The mask of a straight piece, and the turn that lays a model's x along it with its -y side to the camera.
DIRECTIONS = {"ew": (EAST | WEST, 0), "ns": (NORTH | SOUTH, 90)}
FOOTBRIDGE_HEIGHT, FOOTBRIDGE_RAMP = 0.26, 0.26


def parapet(m, y, length=1.0):
    for x in np.arange(0.1 - length / 2, length / 2 - 0.05, 0.066):
        m.lathe(x, y, 0.03, [(0.011, 0), (0.017, 0.02), (0.009, 0.06)], "white", 10)
    for z in (0.01, 0.088):
        m.box(0, y, z, length - 0.08, 0.045, 0.022, "paving")
    for x in np.linspace(0.05 - length / 2, length / 2 - 0.05, round(length) + 1):
        m.box(x, y, 0, 0.075, 0.075, 0.135, "stone")
        m.ball(x, y, 0.155, 0.028, "white")


def timber_railing(m, y):
    path = [(x, y, 0.1 + 0.06 * np.cos(x * np.pi)) for x in np.linspace(-0.45, 0.45, 7)]
    m.tube(path, 0.016, "red")
    m.tube([(x, y, z * 0.55) for x, y, z in path], 0.009, "red")
    for x, _, z in path:
        m.box(x, y, 0, 0.026, 0.026, z + 0.025, "red-")


def truss(m, y):
    feet = np.linspace(-0.48, 0.48, 5)
    tops = [((a + b) / 2, y, 0.2 if abs(a + b) > 0.5 else 0.26) for a, b in zip(feet, feet[1:])]
    m.box(0, y, -0.02, 1.0, 0.04, 0.06, "teal-")
    for i, top in enumerate(tops):
        for foot in feet[i:i + 2]:
            m.beam((foot, y, 0.02), top, 0.024, "teal")
    for a, b in zip(tops, tops[1:]):
        m.beam(a, b, 0.032, "teal")


def signal(m, y, turn):
    """A level crossing's post. It stands in the nearest or the farthest corner, so on one side of both ways' traffic."""
    x = 0.36 * np.sign(y) * (1 if turn else -1)
    m.cylinder(x, y, 0, 0.012, 0.3, "white", sides=8)
    m.box(x, y, 0, 0.06, 0.06, 0.07, "charcoal")
    with m.at(x, y, 0, turn=90):
        for side in (-1, 1):
            m.beam((-0.06, -0.014, 0.31 - side * 0.045), (0.06, -0.014, 0.31 + side * 0.045), 0.022, "red")
            m.ball(side * 0.032, -0.012, 0.2, 0.02, glowing("orange", 0.3))


def footbridge(m, y):
    """All of it stands in front of the traffic below."""
    if y > 0:
        return
    top = 0.5 - FOOTBRIDGE_RAMP
    m.box(0, 0, FOOTBRIDGE_HEIGHT - 0.025, top * 2, 0.4, 0.025, "peach")
    for end in (-1, 1):
        for step in range(6):
            x = end * (top + (step + 0.5) / 6 * FOOTBRIDGE_RAMP)
            m.box(x, 0, FOOTBRIDGE_HEIGHT * (1 - (step + 0.5) / 6) - 0.04, FOOTBRIDGE_RAMP / 6 + 0.01, 0.4, 0.04, "peach", 0.004)
    for side in (-0.21, 0.21):
        line = [(-0.49, side, 0), (-top, side, FOOTBRIDGE_HEIGHT), (top, side, FOOTBRIDGE_HEIGHT), (0.49, side, 0)]
        for a, b in zip(np.array(line), np.array(line[1:])):
            m.beam(a - (0, 0, 0.01), b - (0, 0, 0.01), 0.04, "blue")
            m.beam(a + (0, 0, 0.1), b + (0, 0, 0.1), 0.018, "white")
            for foot in np.linspace(a, b, 5):
                m.beam(foot, foot + (0, 0, 0.1), 0.012, "white")
        for end in (-1, 1):
            m.box(end * 0.37, side, 0, 0.035, 0.035, 0.12, "blue-")


# Name: (the flat picture for a mask, the structure along each side, its distance from the middle, whether it
# follows the picture's direction). The picture of a rail crossing follows the way that the track crosses.
CROSSINGS = {
    "PathOverRoad": (way_pieces.footbridge_ground, footbridge, 1, True),
    "RoadOverWater": (partial(way_pieces.deck, "road"), parapet, 0.45, True),
    "PathOverWater": (partial(way_pieces.deck, "walkway"), timber_railing, 0.26, True),
    "RailOverRoad": (partial(way_pieces.level_crossing, "road"), signal, 0.42, True),
    "RailOverPath": (partial(way_pieces.level_crossing, "walkway"), signal, 0.34, True),
    "RailOverWater": (lambda mask: way_pieces.deck("rail", 15 - mask), truss, 0.26, False),
}


def fixed_bridge(m, y):
    parapet(m, y, 3.0)
    for x in (-0.483, 0.483):
        m.lamp(x, y, 1.1, z=0.13)
    if y < 0:
        spans = [(x + 0.4 * np.cos(a), -0.2 + 0.16 * np.sin(a)) for x in (0.93, 0, -0.93) for a in np.linspace(0, np.pi, 11)]
        m.plate([(-1.5, 0.012), (1.5, 0.012), (1.5, 0), (1.36, -0.1)] + spans[1:-1] + [(-1.36, -0.1), (-1.5, 0)], y, 0.04, "stone")
        for x in (-0.465, 0.465):
            m.cylinder(x, y - 0.03, -0.21, 0.12, 0.002, glowing("#d8f6ff", 0.2))
            m.cylinder(x, y - 0.03, -0.21, 0.07, 0.19, "stone", 0.05, 6)


def structure(name, draw, y, turn=0, footprint=(1, 1)):
    picture(name, "way-structures", footprint=footprint, turn=turn)(partial(draw, y=y))
    if not PICTURES[name].build().solids:
        return None
    render.render([PICTURES[name]], render.SAMPLES)
    return atlas.load("way-structures", name)


def stack(*sprites):
    """Sprites drawn over each other with their pivots together, trimmed."""
    sheet, origin = Image.new("RGBA", (640, 640)), np.array((400, 400))
    for sprite in filter(None, sprites):
        sheet.alpha_composite(sprite.image, tuple(origin - sprite.pivot))
    box = sheet.getbbox()
    return atlas.Sprite(sheet.crop(box), (origin - box[:2]).tolist())


def flat(image, cells_back=0):
    """A painted piece as a sprite, whose pivot lies that many cells further along u."""
    return atlas.Sprite(image, [PIVOT[0] + 64 * cells_back, PIVOT[1] + 32 * cells_back])


def crossings():
    for name, (ground, draw, side, follows) in CROSSINGS.items():
        for suffix, (mask, turn) in DIRECTIONS.items():
            sprite = f"way/{name}_{suffix}"
            turn = turn if follows else 90 - turn
            model = partial(signal, turn=turn) if draw is signal else draw
            yield sprite, stack(flat(ground(mask)), structure(sprite, model, side, turn))
            yield f"{sprite}_front", structure(f"{sprite}_front", model, -side, turn)


def bridge():
    road = stack(*(flat(way_pieces.piece("road", EAST | WEST), cell) for cell in range(3)))
    shade = Image.new("RGBA", road.image.size, (10, 60, 110))
    shade.putalpha(road.image.getchannel("A").point(lambda a: a * 0.45).filter(ImageFilter.GaussianBlur(1)))
    shadow = atlas.Sprite(shade, [road.pivot[0], road.pivot[1] - 13])
    yield "way/Bridge", stack(shadow, road, structure("way/Bridge", fixed_bridge, 0.45, footprint=(3, 1)))
    yield "way/Bridge_front", structure("way/Bridge_front", fixed_bridge, -0.45, footprint=(3, 1))


def main():
    sprites = {f"way/{name}_{mask}": stack(flat(way_pieces.piece(way, mask))) for way, name in NAMES.items() for mask in range(16)}
    sprites.update(crossings())
    sprites.update(bridge())
    atlas.pack("ways", sprites)


if __name__ == "__main__":
    main()
