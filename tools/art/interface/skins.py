"""Panels, buttons and bars. Sliced skins are drawn barely larger than their borders; sizes are in units."""
from functools import partial

from .shapes import box, oval, polar, poly, star
from .style import BLUE, CREAM, GOLD, GREEN, NAVY, ORANGE, PURPLE, RED, WHITE, Pen, darker, lighter, rgb

BUTTON_COLOURS = {"green": "#58c22c", "blue": BLUE, "orange": "#ff9a1f", "red": RED, "grey": "#8a9bb0"}
FILL_COLOURS = {"green": GREEN, "blue": BLUE, "yellow": GOLD, "red": RED, "purple": PURPLE}
DISABLED = "#b9bec6"
PARCHMENT, SEAM = "#f3e1b8", "#d9b97e"


def panel(p):
    p.solid(box(8, 4, 96, 98, 28), "#2f9be8", bevel=3.5)
    p.flat(box(15, 11, 82, 82, 21.5), darker(BLUE, 0.6))
    paper = box(16.5, 12.5, 79, 79, 20)
    p.flat(paper, CREAM)
    p.rim(paper, SEAM, 0.55, 3)
    p.rim(paper, WHITE, 0.8, -2)


def ribbon(p):
    colour = ORANGE
    for side in (lambda x: x, lambda x: 144 - x):
        p.solid(poly(side(3), 17, side(44), 17, side(44), 64, side(3), 64, side(15), 40.5, r=3), darker(colour, 0.25), bevel=2)
        p.flat(poly(side(27), 52, side(44), 52, side(44), 64), darker(colour, 0.85))
    p.solid(box(26, 3, 92, 51, 9), colour, bevel=3)
    p.flat(box(30, 7, 84, 20, 6), WHITE, 0.14)


def sunken(p, w, h, radius, colour, edge, alpha=1.0):
    face = box(1.5, 1.5, w - 3, h - 3, radius)
    p.flat(face, colour, alpha)
    p.rim(face, darker(colour, 0.7), 0.25, 3)
    p.line(face, edge, 1.8)


def card(p, top, bottom, edge, ring=2.0):
    p.flat(box(3, 5, 50, 53, 14), edge)
    p.flat(box(3, 2, 50, 53, 14), edge)
    face = box(3 + ring, 2 + ring, 50 - 2 * ring, 53 - 2 * ring, 14 - ring)
    p.fade(face, top, bottom)
    p.rim(face, WHITE, 0.8, 2)


def row(p, colour, edge):
    p.flat(box(1, 1, 38, 38, 11), edge)
    p.flat(box(2.5, 2.5, 35, 33.5, 9.5), colour)


def pill(p):
    body = box(2.5, 2, 43, 34, 17)
    p.fade(body, "#143563", "#22528f", (0.88, 0.88))
    p.line(body, WHITE, 2)


def tray(p):
    body = box(4, 3, 56, 55, 21)
    p.flat(body, "#173e73", 0.8)
    p.line(body, WHITE, 2, 0.9)


def button(p, w, h, radius, colour, sunk=False):
    """A glossy face on a darker base; pressing pushes the face down onto the base."""
    lift, travel = 5, 3.5 if sunk else 0
    x, y, w, h = 3, 2 + travel, w - 6, h - 6 - travel
    body = box(x, y, w, h, radius)
    p.line(body, darker(colour, 0.95), 3)
    p.flat(body, darker(colour, 0.5))
    face_height = h - lift + travel
    face = box(x, y, w, face_height, radius)
    p.fade(face, lighter(colour, 0.28), darker(colour, 0.08))
    with p.inside(box(0, 0, w + 6, y + face_height * 0.48)):
        p.fade(box(x + 3, y + 2.5, w - 6, face_height - 5, radius - 3), WHITE, WHITE, (0.1 if sunk else 0.3, 0))
    p.rim(face, WHITE, 0.25 if sunk else 0.6, 1.8)


def tab(p, colour, top=3):
    body = box(2, top, 48, 80, 15)
    p.line(body, darker(BLUE, 0.7), 3)
    p.fade(body, lighter(colour, 0.3), colour)
    p.rim(body, WHITE, 0.6, 2)


def fill(p, colour):
    body = box(0, 0, 24, 20, 10)
    p.fade(body, lighter(colour, 0.25), darker(colour, 0.15))
    p.flat(box(5, 2.5, 14, 5, 2.5), WHITE, 0.4)


def toggle(p, on):
    sunken(p, 64, 34, 16, GREEN if on else "#b6bdc8", darker(GREEN if on else "#b6bdc8", 0.7))
    p.solid(oval(47 if on else 17, 17, 12), WHITE, bevel=1.5)


def speech(p):
    p.solid(box(4, 3, 56, 55, 19), WHITE, edge="#7aa6d6", bevel=0)
    p.flat(box(4, 3, 56, 55, 19), WHITE)
    p.rim(box(4, 3, 56, 55, 19), BLUE, 0.15, -3)


def speech_tail(p):
    p.line("M20 3L2 16L20 21", "#7aa6d6", 2.6)
    p.flat(poly(24, 0, 24, 22, 2, 16), WHITE)


def sale_tag(p):
    p.solid(poly(2, 15, 14, 2, 50, 2, 50, 28, 14, 28, r=4), RED, bevel=1.6)
    p.flat(oval(13, 15, 2.8), WHITE)


def rays(p):
    wedges = "".join(poly(56, 56, *polar(56, 56, 62, angle - 7), *polar(56, 56, 62, angle + 7)) for angle in range(0, 360, 30))
    p.glow(wedges, 56, 56, 56, "#ffd84a")
    p.glow(oval(56, 56, 56), 56, 56, 38, "#fff3b0")


def _skins():
    """Name -> (width, height, border or None, shadow, drawing)."""
    def inset(w, h, border, *look, **options):
        return w, h, border, 0, partial(sunken, w=w, h=h, radius=look[0], colour=look[1], edge=look[2], **options)

    def card_skin(*look):
        return 56, 64, (20, 20, 20, 26), 1.6, lambda p: card(p, *look)

    skins = {
        "panel": (112, 116, (44, 40, 44, 50), 4.5, panel),
        "ribbon": (144, 70, (56, 0, 56, 0), 1.8, ribbon),
        "well": inset(40, 40, (17,) * 4, 13, PARCHMENT, SEAM),
        "card": card_skin(WHITE, "#d9f1ff", "#7db9e6"),
        "card_hover": card_skin(WHITE, "#f0faff", BLUE, 2.6),
        "card_pressed": card_skin("#d5eafa", "#bfe0f7", "#3f8fd0", 2.6),
        "card_locked": card_skin("#e6e6e6", "#cdd0d6", "#9ba1ad"),
        "card_highlighted": card_skin("#fffdf0", "#ffe9a0", ORANGE, 3),
        "row": (40, 40, (14,) * 4, 0, partial(row, colour="#fffdf6", edge=SEAM)),
        "row_alternate": (40, 40, (14,) * 4, 0, partial(row, colour="#e9f6ff", edge="#9cc8ea")),
        "row_highlighted": (40, 40, (14,) * 4, 0, partial(row, colour="#fff0a8", edge=ORANGE)),
        "pill": (48, 40, (21, 0, 21, 0), 1.2, pill),
        "tray": (64, 64, (27, 26, 27, 29), 1.6, tray),
        "tab": (52, 52, (20, 24, 20, 4), 0, partial(tab, colour="#5ab6f2", top=8)),
        "tab_hover": (52, 52, (20, 24, 20, 4), 0, partial(tab, colour="#8ad0ff", top=5)),
        "tab_selected": (52, 52, (20, 24, 20, 4), 0, partial(tab, colour=PARCHMENT, top=2)),
        "progress_track": inset(32, 26, (14, 0, 14, 0), 12, "#2a4f82", darker(NAVY, 0.5)),
        "field": inset(32, 32, (13,) * 4, 9, WHITE, SEAM),
        "field_focused": inset(32, 32, (13,) * 4, 9, WHITE, BLUE),
        "checkbox": inset(32, 32, None, 8, WHITE, "#4f8fcb"),
        "toggle_on": (64, 34, None, 0, partial(toggle, on=True)),
        "toggle_off": (64, 34, None, 0, partial(toggle, on=False)),
        "scroll_track": (14, 14, (6,) * 4, 0, lambda p: p.flat(box(0, 0, 14, 14, 6), darker(SEAM, 0.3), 0.45)),
        "scroll_thumb": (14, 14, (6,) * 4, 0, lambda p: (p.flat(box(0, 0, 14, 14, 6), darker(BLUE, 0.5)), p.flat(box(1.2, 1.2, 11.6, 11.6, 5), BLUE))),
        "badge": (32, 30, (15, 0, 15, 0), 1, lambda p: p.solid(box(3, 2.5, 26, 23, 11.5), RED, edge=WHITE, bevel=1.4)),
        "sale_tag": (54, 32, (20, 0, 10, 0), 1, sale_tag),
        "burst": (56, 56, None, 1.2, lambda p: p.solid(star(28, 27, 25.5, 20, 12, r=2), RED, bevel=1.6)),
        "speech": (64, 64, (25, 24, 25, 28), 1.8, speech),
        "speech_tail": (24, 24, None, 0, speech_tail),
        "rays": (112, 112, None, 0, rays),
        "glow": (48, 48, None, 0, lambda p: p.glow(oval(24, 24, 24), 24, 24, 24, WHITE)),
        "white": (8, 8, (2,) * 4, 0, lambda p: p.flat(box(0, 0, 8, 8), WHITE)),
        "white_rounded": (28, 28, (12,) * 4, 0, lambda p: p.flat(box(0, 0, 28, 28, 12), WHITE)),
    }
    for name, colour in FILL_COLOURS.items():
        skins[f"progress_{name}"] = (24, 20, (10, 0, 10, 0), 0, partial(fill, colour=colour))
    return skins


def _button_states(w, h, radius, border, pixels_per_unit):
    def draw(colour, sunk=False):
        pen = Pen(w, h, pixels_per_unit)
        button(pen, w, h, radius, colour, sunk)
        return pen.finish(shadow=1.2, border=border)

    disabled = draw(DISABLED)
    for name, colour in BUTTON_COLOURS.items():
        yield name, draw(colour)
        yield f"{name}_hover", draw(tuple(min(1, channel * 1.13 + 0.05) for channel in rgb(colour)))
        yield f"{name}_pressed", draw(darker(colour, 0.16), sunk=True)
        yield f"{name}_disabled", disabled


def pictures(pixels_per_unit):
    found = {}
    for name, (w, h, border, shadow, drawing) in _skins().items():
        pen = Pen(w, h, pixels_per_unit, outline=1.4)
        drawing(pen)
        found[f"skin/{name}"] = pen.finish(shadow=shadow, border=border)
    for kind, look in {"button": (42, 56, 15, (19, 20, 19, 25)), "round": (60, 62, 27, None)}.items():
        found.update({f"skin/{kind}_{name}": picture for name, picture in _button_states(*look, pixels_per_unit)})
    return found
