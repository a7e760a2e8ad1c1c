"""What floats over the island: tile icons, level icons, reward plings and the citizens' balloons."""
from functools import partial

from . import icons, symbols as s
from .lettering import write
from .shapes import box, oval, poly, star
from .style import BLUE, GOLD, GREEN, GREY, ORANGE, PURPLE, RED, TEAL, WHITE, YELLOW, Pen, darker, sticker


def lacking(symbol):
    return s.badged(symbol, s.disc(s.exclamation, RED), 0.48)


def single_note(pen):
    pen.put(s.banknote, 50, 50, 0.95, -14, colour="#a9c96a")


TILE_ICONS = {
    "demolish": (s.bulldozer, ORANGE), "upgrading": (s.badged(s.hammer, s.arrow), BLUE), "construction": (s.hammer, BLUE),
    "activate": (s.key, PURPLE), "exchange_idle": (s.exchange, PURPLE),
    "missing_road": (lacking(s.highway), RED), "missing_rails": (lacking(s.tracks), RED),
    "low_power": (lacking(s.bolt), RED), "no_employees": (lacking(s.worker), RED),
    "profit": (s.cash, GREEN), "low_profit": (single_note, YELLOW), "gold_profit": (s.gold, GOLD),
}
PLINGS = {
    "Cash_Green": s.cash, "Cash_Red": partial(s.cash, colour=RED), "XP": s.xp, "Smiley": s.smiley, "Gift": s.gift, "Gold": s.gold,
}
BALLOONS = {
    "Gift": s.gift, "Smile": s.smiley, "Walk": s.walker, "Boat": s.boat, "Car": s.car, "Upgrade": icons.upgrade,
    "Community": s.town_hall, "Residential": s.house, "Unemployed": s.briefcase, "FiredepartmentWanted": s.flame,
    "HospitalWanted": s.first_aid, "PoliceWanted": s.shield, "Education": s.mortarboard, "Cash": s.cash, "XP": s.xp,
    "GoldSale": s.badged(s.gold, s.percent_burst), "CashSale": s.badged(s.cash, s.percent_burst),
    "ExpansionsSale": s.badged(s.land, s.percent_burst),
}
LEVEL_COLOURS = (GREY, GREEN, GREEN, TEAL, TEAL, BLUE, BLUE, PURPLE, PURPLE, RED, GOLD)


def _pin(symbol, colour, pixels_per_unit):
    pen = Pen(56, 66, pixels_per_unit, outline=1.2)
    pen.solid(oval(28, 27, 24.5) + poly(17, 46, 39, 46, 28, 63, r=2), colour, bevel=1.5)
    pen.fade(oval(28, 27, 20.5), WHITE, "#e9f1fa")
    pen.put(symbol, 28, 27, 0.37)
    return pen.finish(shadow=1.2, pivot=(0.5, 0.95))


def _balloon(symbol, pixels_per_unit):
    pen = Pen(56, 62, pixels_per_unit, outline=1.3)
    pen.solid(box(3, 2, 50, 46, 16) + "M22 44H38Q35 54 27 58Q28 51 22 44Z", WHITE, bevel=2)
    pen.put(symbol, 28, 24.5, 0.37)
    return pen.finish(shadow=1.2, pivot=(0.5, 0.95))


def _level(level, pixels_per_unit):
    colour = LEVEL_COLOURS[level]
    pen = Pen(42, 44, pixels_per_unit, outline=1.1)
    pen.solid(star(21, 20.5, 19, 16, 10, r=2), colour, bevel=1.5)
    write(pen, str(level), 21, 20.5, 15 if level < 10 else 13, WHITE, darker(colour, 0.8), weight=25)
    return pen.finish(contour=1.0, contour_colour=WHITE, shadow=1.1, pivot=(0.5, 0.92))


def pictures(pixels_per_unit):
    found = {f"tile/{name}": _pin(*look, pixels_per_unit) for name, look in TILE_ICONS.items()}
    arrow = sticker(icons.turned(s.arrow, 180, colour=ORANGE), 60, pixels_per_unit)
    found["tile/moving_arrow"] = arrow._replace(pivot=(arrow.pivot[0], arrow.image.height))
    found.update({f"tile/level_{level}": _level(level, pixels_per_unit) for level in range(len(LEVEL_COLOURS))})
    found.update({f"pling/{name}": sticker(symbol, 40, pixels_per_unit) for name, symbol in PLINGS.items()})
    found.update({f"balloon/{name}": _balloon(symbol, pixels_per_unit) for name, symbol in BALLOONS.items()})
    return found
