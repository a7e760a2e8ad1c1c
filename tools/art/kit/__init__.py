"""The modelling kit. A picture is a function in a module under models/:

    from kit import building

    @building("cottage", 1, 1, atlas="homes")
    def cottage(m):
        m.lot()
        house = m.walls(0, 0.1, 0.6, 0.5, 0.34, "cream")
        house.windows(columns=3, door="blue")
        house.gable("red")
        m.tree(0.35, -0.35)

Space: one unit is one cell and z is up. The origin is the middle of the footprint, on the ground.
+x is the grid's +u (down-right on screen), -y its +v (down-left). The camera sees the sunlit "front" (-y)
and the shaded "right" (+x). A unit is about 90 pixels: a storey is 0.3, a person 0.16, and nothing under
0.012 shows. Angles are degrees. Sprites get mirrored in the game, so use emblems and never letters.

Read on in palette (colours), mesh (primitives), architecture, scenery, props and registry (kinds of picture).
"""

from .architecture import STOREY
from .mesh import arc, arch, circle, rectangle, star
from .palette import colour, glossy, glowing, mix, shade
from .registry import Model, building, picture

__all__ = ["STOREY", "Model", "arc", "arch", "building", "circle", "colour", "glossy", "glowing", "mix", "picture",
           "rectangle", "shade", "star"]
