"""Which symbol each icon of the screens shows, and at what size."""
from functools import partial

from . import symbols as s
from .style import BLUE, GOLD, GREEN, LEAF, ORANGE, RED, STEEL, TAN, sticker


def turned(symbol, turn, **options):
    return lambda pen: pen.put(symbol, 50, 50, 1, turn, **options)


def advisor_portrait(pen):
    pen.outline *= 0.55
    s.advisor(pen)


def five_stars(pen):
    for x, y, scale, turn in (18, 68, 0.34, -16), (82, 68, 0.34, 16), (22, 30, 0.38, -20), (78, 30, 0.38, 20), (50, 52, 0.6, 0):
        pen.put(s.level_star, x, y, scale, turn)


upgrade = s.badged(s.house, s.arrow, 0.58)
speed_up = s.badged(s.stopwatch, s.forward, 0.56)
power_needed = s.badged(partial(s.bolt, colour=RED), s.warning, 0.5)
christmas_gift = s.badged(partial(s.gift, paper=LEAF, ribbon=RED), s.holly)

# Size in units -> names -> drawing. Names that share an entry share their pixels in the atlas.
ICONS = {
    40: {
        "ok check": s.check, "cancel close": s.cross, "plus": s.plus, "play": s.play, "flip": s.flip, "option_move": s.move,
        "next": s.chevron, "back": lambda pen: pen.put(s.chevron, 50, 50, flip=True),
        "tick": partial(s.check, colour=GREEN), "info": s.disc(s.letter_i, BLUE), "warning": s.warning,
        "key": s.key, "share": s.share, "like": s.heart, "download": turned(s.arrow, 180),
        "medal_1": s.medal(GOLD, "1"), "medal_2": s.medal(STEEL, "2"), "medal_3": s.medal(TAN, "3"),
    },
    48: {
        "xp": s.xp, "smiley_ok": partial(s.smiley, mood=0), "smiley_sad": partial(s.smiley, mood=-1), "jobs": s.briefcase,
        "power": s.bolt, "icon_power_needed": power_needed, "lock": s.lock, "gear": s.gear, "flag": s.flag, "globe": s.globe,
        "eye": s.eye, "levels": s.badged(s.level_star, s.arrow), "music": s.notes, "music_off": s.struck(s.notes),
        "sound": s.speaker, "sound_off": s.struck(s.speaker), "notifications": s.bell, "notifications_off": s.struck(s.bell),
        "christmas": s.santa_hat, "new_game": s.restart, "more_games": s.gamepad, "help": s.disc(s.question, ORANGE),
        "newsletter": s.envelope, "chat": s.chat, "exchange": s.exchange, "activate": s.disc(s.bolt, GREEN, 0.68),
    },
    64: {
        "level": s.level_star, "leaderboards": s.podium, "rewards": s.trophy, "market shop_currencies": s.basket, "sale": s.tag,
        "sale_cash": s.badged(s.cash, s.percent_burst), "sale_gold": s.badged(s.gold, s.percent_burst),
        "arrow_down": turned(s.arrow, 180, colour=ORANGE), "arrow_left": turned(s.arrow, -90, colour=ORANGE),
        "shop_commercial": s.store, "shop_community": s.town_hall, "account VelmoraIcon": s.person,
        "fire": s.flame, "hospital": s.first_aid, "police": s.shield, "education": s.mortarboard,
    },
    76: {
        "cash": s.cash, "gold": s.gold, "shop": s.badged(s.store, s.hammer, 0.6), "shop_residential housing": s.house,
        "shop_decorations": s.tree, "shop_power": s.badged(s.turbine, s.bolt, 0.6),
        "button_build_roads_default": s.highway,
        "button_social_default": s.badged(s.globe, s.chat, 0.6), "button_timewarp": s.badged(s.hourglass, s.forward, 0.56),
        "option_demolish": s.bulldozer, "option_upgrade achievement_Upgrades": upgrade, "thumbsup": s.thumbs_up,
        "road": s.road, "walkway": s.walkway, "river": s.river, "rail": s.rail,
        "reward_smiles smiley_happy achievement_CitizenSmiles": s.smiley,
        "gift achievement_CitizenGifts": s.gift,
        "achievement_Buildings": s.skyline,
        "population friends achievement_Population": s.people,
        "achievement_Employees": s.worker,
        "time achievement_MinutesPlayed": s.clock,
        "video achievement_WatchVideoAds": s.video,
        "expand achievement_Expansions": s.land,
        "reward_speedups achievement_Speedups": speed_up,
        "achievement_Remove_Rocks": s.badged(s.rock, s.pickaxe, 0.68),
        "achievement_Upgrades_Level10": s.badged(s.tower, s.medal(GOLD, "10"), 0.68),
        "achievement_InviteFriends": s.badged(s.people, s.disc(s.plus, GREEN), 0.44),
        "achievement_ChristmasGifts": christmas_gift,
    },
    52: {
        "cash_pack1": s.pile(s.bundle, (1,), 0.72, 0), "cash_pack2": s.pile(s.bundle, (1, 1), 0.76, 17),
        "cash_pack3": s.pile(s.bundle, (2, 2, 1), 0.5, 13), "cash_pack4": s.pile(s.bundle, (2, 2, 2, 2, 1), 0.5, 12),
        "cash_pack5": s.pile(s.bundle, (2,), 0.44, 10, s.sack), "cash_pack6": s.pile(s.bundle, (3, 3, 2), 0.34, 8, s.sack),
        "gold_pack1": s.pile(s.ingot, (1,), 0.7, 0), "gold_pack2": s.pile(s.ingot, (2, 1), 0.48, 24),
        "gold_pack3": s.pile(s.ingot, (3, 2, 1), 0.34, 17), "gold_pack4": s.pile(s.ingot, (4, 3, 4, 3, 2, 1), 0.26, 12.5),
        "gold_pack5": s.chest, "gold_pack6": s.pile(s.ingot, (4, 3), 0.26, 12, s.chest),
    },
    96: {"icon icon_large": s.emblem, "fivestar_icon": five_stars},
    128: {"advisor button_city_advisor_default": advisor_portrait},
}


def pictures(pixels_per_unit):
    found = {}
    for size, entries in ICONS.items():
        for names, drawing in entries.items():
            found.update(dict.fromkeys((f"icon/{name}" for name in names.split()), sticker(drawing, size, pixels_per_unit)))
    return found
