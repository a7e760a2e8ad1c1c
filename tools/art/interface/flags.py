"""Language badges: simplified flags, or a letter of the script where a language has no one country."""
import cairo

from .shapes import arc, box, oval, polar, poly, star
from .style import INK, LEAF, ORANGE, TEAL, WHITE, Pen, rgb

WIDTH, HEIGHT = 60, 40
RED, BLUE, GREEN, YELLOW, BLACK = "#e5312f", "#1f4fa8", "#1c9e4f", "#ffd62e", "#26262e"


def rows(*colours):
    return [(box(0, i * HEIGHT / len(colours), WIDTH, HEIGHT), colour) for i, colour in enumerate(colours)]


def columns(*colours):
    return [(box(i * WIDTH / len(colours), 0, WIDTH, HEIGHT), colour) for i, colour in enumerate(colours)]


def nordic(field, *crosses):
    return rows(field) + [("M22 0V40M0 20H60", colour, 1, width) for colour, width in crosses]


def five_points(x, y, size, colour, turn=0):
    return star(x, y, size, size * 0.39, turn=turn), colour


def trigrams():
    bars = ((polar(30, 20, radius, angle), angle) for angle in (56, 124, 236, 304) for radius in (14.5, 17.5, 20.5))
    return "".join("M{} {}L{} {}".format(*polar(*middle, 4, angle - 90), *polar(*middle, 4, angle + 90)) for middle, angle in bars)


SALTIRE, CROSS = "M0 0L60 40M60 0L0 40", "M30 0V40M0 20H60"

# Layers of (outline, colour[, alpha, line width]).
FLAGS = {
    "en": rows(BLUE) + [(SALTIRE, WHITE, 1, 8), (SALTIRE, RED, 1, 2.8), (CROSS, WHITE, 1, 13), (CROSS, RED, 1, 7.5)],
    "de": rows(BLACK, RED, YELLOW),
    "fr": columns(BLUE, WHITE, RED),
    "ru": rows(WHITE, BLUE, RED),
    "it": columns(GREEN, WHITE, RED),
    "pt_pt": columns(GREEN, GREEN, RED, RED, RED) + [(oval(24, 20, 9), YELLOW), (box(19, 14, 10, 12, 3), RED), (box(21.5, 16.5, 5, 7, 2), WHITE)],
    "pt_br": rows(GREEN) + [(poly(30, 4, 55, 20, 30, 36, 5, 20), YELLOW), (oval(30, 20, 9.5), BLUE), ("M21.5 18Q31 16 38.5 22.5", WHITE, 1, 1.8)],
    "es_es": rows(RED, YELLOW, YELLOW, RED) + [(box(14, 16, 8, 10, 3) + box(15, 13, 6, 2, 1), RED), ("M11 16V25M25 16V25", WHITE, 1, 1.8)],
    "tr": rows(RED) + [(oval(23, 20, 10.5), WHITE), (oval(25.8, 20, 8.4), RED), five_points(36, 20, 5.4, WHITE, -90)],
    "nl": rows(RED, WHITE, BLUE),
    "no": nordic(RED, (WHITE, 11), (BLUE, 5.5)),
    "sv": nordic("#1f74c4", (YELLOW, 8)),
    "da": nordic(RED, (WHITE, 7)),
    "ja": rows(WHITE) + [(oval(30, 20, 12), RED)],
    "zh_cn": rows(RED) + [five_points(12, 12, 7, YELLOW)] + [five_points(x, y, 2.4, YELLOW, 20 * y) for x, y in ((22, 5), (26, 9.5), (26, 15.5), (22, 20))],
    "th": rows(RED, WHITE, BLUE, BLUE, WHITE, RED),
    "ko": rows(WHITE) + [(oval(30, 20, 10), BLUE), (arc(30, 20, 10, -90, 90) + oval(25, 20, 5), RED), (oval(35, 20, 5), BLUE), (trigrams(), BLACK, 1, 1.8)],
    "tl": rows(BLUE, RED) + [(poly(0, 0, 32, 20, 0, 40), WHITE), (star(11, 20, 7.5, 4, 8), YELLOW)],
    "id": rows(RED, WHITE),
    "ms": rows(*[RED, WHITE] * 7) + [(box(0, 0, 30, 22.8), BLUE), (oval(12, 12, 8), YELLOW), (oval(14.5, 12, 7), BLUE), (star(20, 12, 6, 3, 14), YELLOW)],
    "pl": rows(WHITE, RED),
    "vn": rows(RED) + [five_points(30, 21, 13, YELLOW)],
}
LETTERS = {
    "es_la": (ORANGE, "Ñ", "Noto Sans"),
    "zh_tw": (BLUE, "繁", "Noto Sans CJK TC"),
    "ar": (LEAF, "ع", "Noto Sans Arabic"),
    "fa": (TEAL, "ف", "Noto Sans Arabic"),
}


def _letter(pen, letter, font):
    ctx = pen.ctx
    ctx.select_font_face(font, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(30)
    extents = ctx.text_extents(letter)
    ctx.move_to((WIDTH - extents.width) / 2 - extents.x_bearing, (HEIGHT - extents.height) / 2 - extents.y_bearing)
    ctx.text_path(letter)
    ctx.set_source_rgb(*rgb(WHITE))
    ctx.fill()


def _badge(layers, letter, pixels_per_unit):
    pen = Pen(52, 38, pixels_per_unit)
    pen.ctx.translate(2.6, 2)
    pen.ctx.scale(0.78, 0.78)
    cloth = box(0, 0, WIDTH, HEIGHT, 7)
    with pen.inside(cloth):
        for layer in layers:
            pen.flat(*layer)
        if letter:
            _letter(pen, *letter)
    pen.fade(cloth, WHITE, INK, (0.2, 0.1))
    pen.rim(cloth, WHITE, 0.4, 1.8)
    pen.rim(cloth, INK, 0.2, -2)
    return pen.finish(contour=1.1, shadow=1.3)


def pictures(pixels_per_unit):
    badges = {code: (layers, None) for code, layers in FLAGS.items()}
    badges.update({code: (rows(colour), letter) for code, (colour, *letter) in LETTERS.items()})
    return {f"icon/lang_{code}": _badge(*badge, pixels_per_unit) for code, badge in badges.items()}
