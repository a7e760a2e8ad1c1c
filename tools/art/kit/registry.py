"""Names the pictures to render.

    @building("bakery", 2, 1, atlas="shops")            # the sprite building/bakery
    @picture("way/road_5", "ways", footprint=(1, 1), clip=True)
    @picture("vehicle/taxi", "vehicles", headings={"east": 0, "north": 90}, shadow=True)
    @picture("icon/coin", "icons", size=(96, 96), view=(75, 20))

For a family of pictures, call the decorator in a loop: `picture(name, atlas)(partial(draw, mask=mask))`.
"""

from dataclasses import dataclass
from typing import Callable, Optional

from .props import Props

WORLD_VIEW = (60, 45)
PICTURES = {}


class Model(Props):
    """What a model function draws on. `u` and `v` are its footprint; `random` repeats from run to run."""

    def __init__(self, name, footprint=None):
        super().__init__(name)
        self.u, self.v = footprint or (1, 1)


@dataclass
class Picture:
    """
    footprint  (u, v): the pivot is its bottom corner. Without one the pivot is the model's origin.
    shadow     keeps the soft shadow on the ground, for things that stand on no lot.
    clip       cuts the picture to the footprint's diamond with a pixel of overlap, so that ground pieces join
               without seams. Draw such a piece well past its edges.
    size       (w, h): an icon, fitted into that many pixels, untrimmed, its pivot in the middle.
    view       the camera's (tilt, turn), for icons; (90, 0) looks straight at the front.
    zoom       renders larger than world size.
    """
    name: str
    atlas: str
    draw: Callable
    footprint: Optional[tuple] = None
    shadow: bool = False
    clip: bool = False
    size: Optional[tuple] = None
    view: tuple = WORLD_VIEW
    zoom: float = 1.0
    turn: float = 0.0

    def build(self):
        model = Model(self.name, self.footprint)
        with model.at(turn=self.turn):
            self.draw(model)
        return model


def picture(name, atlas, headings=None, **options):
    """`headings` maps suffixes to turns, and gives one sprite `name_suffix` for each."""
    turns = {f"{name}_{suffix}": turn for suffix, turn in headings.items()} if headings else {name: 0.0}

    def register(draw):
        for sprite, turn in turns.items():
            if sprite in PICTURES:
                raise ValueError(f"two models are named {sprite}")
            PICTURES[sprite] = Picture(sprite, atlas, draw, **{"turn": turn, **options})
        return draw
    return register


def building(name, u, v, atlas, **options):
    return picture(f"building/{name}", atlas, footprint=(u, v), **options)
