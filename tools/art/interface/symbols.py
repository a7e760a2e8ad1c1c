"""The things that icons show. Each draws itself into a 100 x 100 square, y down."""
from .lettering import write
from .shapes import arc, box, oval, polar, poly, star
from .style import (BLUE, BROWN, CREAM, GOLD, GRASS, GREEN, GREY, INK, LEAF, NAVY, ORANGE, PINK, PURPLE, RED, SAND, SKIN, SKY,
                    SLATE, STEEL, TAN, TEAL, WHITE, WOOD, YELLOW, darker, lighter)


def badged(main, badge, scale=0.52, **options):
    """A drawing with a smaller one at its lower right."""
    def draw(p):
        p.put(main, 45, 45, 0.9)
        p.put(badge, 100 - 50 * scale, 100 - 50 * scale, scale, **options)
    return draw


def disc(symbol, colour, scale=0.6):
    def draw(p):
        p.solid(oval(50, 50, 45), colour, bevel=4)
        p.put(symbol, 50, 50, scale)
    return draw


def struck(symbol):
    def draw(p):
        p.put(symbol, 50, 50, 0.92)
        p.solid("M14 14L86 86", RED, 11)
    return draw


# Plain signs

def check(p, colour=WHITE):
    p.solid("M15 54L39 78L85 24", colour, 21)


def cross(p, colour=WHITE):
    p.solid("M21 21L79 79M79 21L21 79", colour, 21)


def plus(p, colour=WHITE):
    p.solid("M50 16V84M16 50H84", colour, 23)


def arrow(p, colour=GREEN):
    p.solid(poly(50, 0, 96, 54, 69, 54, 69, 96, 31, 96, 31, 54, 4, 54, r=7), colour, bevel=4)
    p.line("M48 17L28 42", WHITE, 4, 0.6)


def chevron(p):
    p.solid("M35 16L69 50L35 84", WHITE, 21)


def play(p, colour=WHITE):
    p.solid(poly(20, 4, 96, 50, 20, 96, r=13), colour)


def forward(p, colour=YELLOW):
    p.solid(poly(4, 14, 56, 50, 4, 86, r=8), colour)
    p.solid(poly(46, 14, 100, 50, 46, 86, r=8), colour)


def flip(p):
    p.solid(poly(39, 14, 39, 86, 0, 50, r=7), WHITE)
    p.solid(poly(61, 14, 100, 50, 61, 86, r=7), YELLOW)
    p.solid("M50 6V20M50 43V57M50 80V94", WHITE, 5, bevel=0)


def move(p):
    tips = (50, 0, 71, 24, 58, 24, 58, 42, 76, 42, 76, 29, 100, 50, 76, 71, 76, 58, 58, 58, 58, 76, 71, 76, 50, 100)
    mirrored = [n for x, y in zip(tips[-4:1:-2], tips[-3:2:-2]) for n in (100 - x, y)]
    p.solid(poly(*tips, *mirrored, r=3), WHITE)


def restart(p, colour=ORANGE):
    p.solid(arc(50, 55, 32, 75, 360), colour, 16)
    p.solid(poly(46, 0, 82, 24, 46, 48, r=5), colour)


def question(p):
    write(p, "?", 50, 50, 80, WHITE)


def exclamation(p, colour=WHITE):
    write(p, "!", 50, 50, 80, colour, weight=30)


def letter_i(p):
    p.put(exclamation, 50, 50, turn=180)


def warning(p):
    p.solid(poly(50, 0, 102, 92, -2, 92, r=14), YELLOW)
    p.put(exclamation, 50, 57, 0.45, colour=INK)


# Money and figures

def banknote(p, colour=GREEN):
    p.solid(box(3, 25, 94, 50, 6), colour)
    p.line(box(11, 32, 78, 36, 5), lighter(colour, 0.6), 2.4)
    p.flat(oval(50, 50, 17, 20), lighter(colour, 0.75))
    p.flat(oval(22, 50, 4) + oval(78, 50, 4), lighter(colour, 0.7))
    write(p, "$", 50, 50, 23, darker(colour, 0.65), weight=20)


def cash(p, colour=GREEN):
    p.put(banknote, 50, 64, 0.92, 4, colour=darker(colour, 0.3))
    p.put(banknote, 50, 55, 0.92, -7, colour=darker(colour, 0.12))
    p.put(banknote, 49, 43, 0.92, -19, colour=colour)


def bundle(p):
    p.solid(poly(2, 44, 58, 18, 98, 38, 98, 58, 42, 84, 2, 64, r=3), LEAF)
    p.line("M4 52L42 71L96 46M4 58L42 77L96 52", "#c9f2a8", 1.6)
    p.fade(poly(2, 44, 58, 18, 98, 38, 42, 64, r=3), "#b5f07c", GREEN)
    p.line(poly(14, 44, 58, 24, 86, 38, 42, 58), "#e3fbc8", 1.8)
    p.flat(poly(23, 34, 37, 28, 77, 48, 63, 54), CREAM)
    p.flat(poly(63, 54, 77, 48, 77, 68, 63, 74), SAND)


def ingot(p):
    p.solid(poly(20, 22, 80, 22, 86, 40, 97, 78, 3, 78, 14, 40, r=5), "#ffb114")
    p.fade(poly(20, 22, 80, 22, 86, 42, 14, 42, r=4), "#fffbc8", "#ffe868")
    p.fade(poly(19, 47, 81, 47, 88, 71, 12, 71, r=3), YELLOW, GOLD)
    p.flat(poly(30, 47, 42, 47, 32, 71, 20, 71) + poly(47, 47, 51, 47, 41, 71, 37, 71), WHITE, 0.5)


def gold(p):
    for x, y in ((26, 69), (74, 69), (50, 38)):
        with p.at(x, y, 0.54):
            p.ctx.translate(0, -10)
            p.ctx.scale(1, 1.2)
            ingot(p)
    p.sparkle(69, 24, 12)


def coin(p):
    p.solid(oval(50, 50, 44), GOLD, bevel=4)
    p.line(oval(50, 50, 32), darker(GOLD, 0.3), 4)
    p.flat(star(50, 52, 24, 12, r=3), "#fff3a8")


def level_star(p, colour=YELLOW):
    p.solid(star(50, 54, 55, 30, r=9), colour, bevel=4)
    p.shine(43, 28, 8, 3.5, -62)


def xp(p):
    level_star(p, PURPLE)
    write(p, "XP", 51, 56, 21, WHITE, darker(PURPLE, 0.8))


def smiley(p, mood=1):
    colour = {1: YELLOW, 0: "#ffbd3c", -1: "#ff7a4d"}[mood]
    p.solid(oval(50, 50, 45), colour, bevel=4)
    p.shine(29, 21, 10, 5)
    p.flat(oval(35, 42, 5.5, 8.5) + oval(65, 42, 5.5, 8.5), "#5a2d18")
    p.flat(oval(33.5, 38.5, 2) + oval(63.5, 38.5, 2), WHITE)
    if mood > 0:
        mouth = "M27 58Q50 63 73 58C70 88 30 88 27 58Z"
        p.flat(oval(19, 57, 7, 5) + oval(81, 57, 7, 5), RED, 0.3)
        p.flat(mouth, "#6b2416")
        with p.inside(mouth):
            p.flat(oval(50, 81, 14, 9), PINK)
    else:
        p.line("M34 68Q50 71 66 68" if mood == 0 else "M32 75Q50 56 68 75", "#5a2d18", 6)


def bolt(p, colour=YELLOW):
    p.solid(poly(42, 2, 78, 2, 60, 36, 86, 36, 32, 102, 43, 58, 16, 58, r=4), colour, bevel=3.5)


def person(p, shirt=BLUE, skin=SKIN, hair=BROWN, long_hair=False):
    if long_hair:
        p.solid(box(21, 6, 58, 62, 27), hair)
    p.solid("M14 90C14 52 86 52 86 90Q86 96 80 96H20Q14 96 14 90Z", shirt)
    p.solid(oval(50, 37, 24, 26), skin)
    p.solid("M25 36C18 -2 82 -2 75 36Q66 30 61 20Q46 32 25 36Z", hair)
    p.flat(oval(41, 41, 3, 4) + oval(59, 41, 3, 4), INK)
    p.line("M43 51Q50 57 57 51", "#8d3a24", 2.8)


def people(p):
    p.put(person, 68, 44, 0.76, shirt=PINK, hair=ORANGE, long_hair=True)
    p.put(person, 36, 55, 0.86)


def worker(p):
    person(p, ORANGE, TAN)
    p.line("M34 67V93M66 67V93", CREAM, 6)
    p.solid("M23 28C23 -6 77 -6 77 28Z", YELLOW)
    p.solid("M20 29H80", YELLOW, 6)
    p.solid("M50 4V18", YELLOW, 8)


def briefcase(p):
    p.solid(box(34, 14, 32, 26, 7), BROWN, 7)
    p.solid(box(5, 29, 90, 60, 10), "#b9713a")
    p.solid("M5 39Q5 29 15 29H85Q95 29 95 39V52Q50 70 5 52Z", WOOD)
    p.solid(box(42, 52, 16, 18, 4), GOLD)


def clock(p, colour=BLUE):
    p.solid(oval(50, 50, 45), colour, bevel=4)
    p.solid(oval(50, 50, 33), WHITE)
    for hour in range(4):
        p.flat(oval(*polar(50, 50, 26, hour * 90), 2.6), SLATE)
    p.line("M50 30V50L64 59", INK, 5.5)
    p.flat(oval(50, 50, 4.5), RED)


def stopwatch(p):
    p.solid("M50 20V8M40 6H60M77 27L83 21", STEEL, 8)
    p.put(clock, 50, 58, 0.86, colour=RED)


def hourglass(p):
    glass = "M25 12H75C77 38 57 43 56 50C57 57 77 62 75 88H25C23 62 43 57 44 50C43 43 23 38 25 12Z"
    p.solid(glass, SKY)
    p.flat("M33 29H67Q62 39 52 47V66Q68 72 70 86H30Q32 72 48 66V47Q38 39 33 29Z", GOLD)
    p.solid(box(16, 3, 68, 12, 6) + box(16, 85, 68, 12, 6), WOOD)


def gift(p, paper=RED, ribbon=YELLOW):
    p.solid("M50 30C20 36 14 6 30 6Q44 6 50 30Q56 6 70 6C86 6 80 36 50 30Z", ribbon)
    p.solid(box(14, 44, 72, 51, 6), paper)
    p.flat(box(14, 48, 72, 7), darker(paper, 0.6), 0.4)
    p.solid(box(7, 29, 86, 20, 5), paper)
    p.solid(box(42, 28, 16, 67, 2), ribbon)


def holly(p):
    for flipped in (False, True):
        with p.at(50, 50, flip=flipped):
            p.solid("M50 56Q50 40 58 30Q68 34 74 20Q84 26 98 20Q94 34 99 44Q86 48 86 60Q72 56 66 66Z", LEAF)
    for x, y in ((38, 58), (62, 58), (50, 76)):
        p.solid(oval(x, y, 13), RED)


def santa_hat(p):
    p.solid("M14 72C18 24 44 4 66 12Q86 20 88 50L72 38Q80 56 80 72Z", RED)
    p.solid(box(5, 66, 84, 24, 12), WHITE)
    p.solid(oval(86, 50, 11), WHITE)


def sack(p):
    p.solid("M30 6Q40 12 50 6Q60 12 70 6L60 28C96 48 104 94 66 94H34C-4 94 4 48 40 28Z", "#e2b26e")
    p.solid("M37 28H63", RED, 6)
    write(p, "$", 50, 64, 32, darker(LEAF, 0.2), weight=22)


def chest(p):
    p.solid("M12 52V24Q12 6 30 6H70Q88 6 88 24V52Z", darker(BROWN, 0.2))
    p.line("M24 9V44M76 9V44", GOLD, 6)
    for x, y, turn in ((28, 48, -14), (72, 48, 12), (50, 47, 0), (40, 35, -8), (62, 34, 14)):
        p.put(ingot, x, y, 0.34, turn)
    p.solid(box(8, 54, 84, 40, 6), "#b9713a")
    p.solid(box(6, 52, 88, 9, 3) + box(18, 54, 10, 40) + box(72, 54, 10, 40), GOLD)
    p.solid(box(41, 56, 18, 21, 5), YELLOW)
    p.flat(oval(50, 66, 3, 5), INK)


def pile(piece, rows, scale, step, behind=None):
    """A heap of money: rows lists the count of pieces from the bottom up."""
    def draw(p):
        if behind:
            p.put(behind, 50, 44, 0.88)
        bottom = 84 if behind else 54 + (len(rows) - 1) * step / 2
        for row, count in enumerate(rows):
            for i in reversed(range(count)):
                p.put(piece, 50 + (i - (count - 1) / 2) * scale * 92, bottom - row * step, scale)
        p.sparkle(50 + 26 * scale, bottom - (len(rows) - 0.6) * step, 7)
    return draw


def tag(p):
    with p.at(50, 50, 0.94, 38):
        p.solid(poly(50, -6, 80, 22, 80, 98, 20, 98, 20, 22, r=8), RED)
        p.solid(oval(50, 15, 5), WHITE)
    write(p, "%", 45, 57, 30, WHITE, weight=19)


def percent_burst(p):
    p.solid(star(50, 50, 51, 39, 10, r=4), RED)
    write(p, "%", 50, 50, 38, WHITE, weight=20)


def basket(p):
    p.solid("M28 44C28 -4 72 -4 72 44", STEEL, 7)
    p.put(banknote, 40, 38, 0.48, -62)
    p.put(coin, 63, 37, 0.38)
    p.solid(poly(11, 48, 89, 48, 79, 93, 21, 93, r=7), ORANGE)
    p.line("M32 63L35 82M50 63V82M68 63L65 82", darker(ORANGE, 0.5), 6)
    p.solid("M9 49H91", ORANGE, 11)


def exchange(p):
    p.put(banknote, 40, 27, 0.76, -12)
    p.put(ingot, 64, 76, 0.7)
    p.solid("M13 56Q12 76 28 77", BLUE, 10)
    p.solid(poly(26, 62, 46, 77, 26, 92, r=3), BLUE)


# The town

def window(p, x, y, w=14, h=14):
    p.solid(box(x, y, w, h, 2.5), "#6fcdf7", bevel=1.6)


def house(p, roof=RED):
    p.solid(box(66, 12, 13, 28, 2), "#c9744f")
    p.solid(poly(50, 18, 84, 48, 84, 93, 16, 93, 16, 48, r=4), CREAM)
    p.solid("M9 52L50 14L91 52", roof, 14)
    p.solid("M27 93V68C27 55 47 55 47 68V93Z", BLUE)
    window(p, 57, 61, 18, 18)
    p.solid(oval(50, 42, 6), "#6fcdf7", bevel=1.5)


def store(p):
    p.solid(box(12, 30, 76, 63, 4), CREAM)
    window(p, 20, 60, 33, 22)
    p.solid(box(61, 60, 19, 33, 3), TEAL)
    p.solid(box(14, 8, 72, 14, 4), ORANGE)
    for i in (0, 4, 1, 3, 2):
        top, low = 14 + i * 14.4, 3 + i * 18.8
        p.solid(f"M{top} 21H{top + 14.4}L{low + 18.8} 44C{low + 18.8} 58 {low} 58 {low} 44Z", WHITE if i % 2 else RED,
                edge=darker(RED, 0.8))


def town_hall(p):
    p.solid(box(15, 38, 70, 46), "#8fb4dc")
    for x in (17, 35.5, 54, 72.5):
        p.solid(box(x, 38, 10.5, 44, 2), WHITE)
    p.solid(poly(50, 4, 99, 40, 1, 40, r=6), BLUE)
    p.solid(oval(50, 26, 7), YELLOW)
    p.solid(box(11, 78, 78, 9, 2), CREAM)
    p.solid(box(4, 86, 92, 9, 3), CREAM)


def tower(p, colour=BLUE):
    p.solid(box(26, 4, 48, 90, 4), colour)
    for row in range(5):
        p.flat(box(34, 14 + row * 15, 12, 9, 2) + box(54, 14 + row * 15, 12, 9, 2), CREAM)


def skyline(p):
    p.put(tower, 74, 58, 0.8, colour=ORANGE)
    p.put(tower, 46, 49, 1)
    p.put(house, 28, 72, 0.54)


def flower(p, colour=PINK):
    p.solid("".join(oval(*polar(50, 50, 25, i * 72), 20) for i in range(5)), colour)
    p.solid(oval(50, 50, 14), YELLOW)


def tree(p):
    p.solid(oval(50, 88, 40, 9), GRASS)
    p.solid(poly(44, 50, 56, 50, 59, 89, 41, 89, r=3), BROWN)
    p.solid(oval(50, 25, 23, 21) + oval(28, 44, 19) + oval(72, 44, 19) + oval(50, 50, 24, 18), GREEN, bevel=5)
    p.flat(oval(33, 44, 4) + oval(56, 26, 4) + oval(68, 49, 4), RED)
    p.put(flower, 22, 81, 0.26)
    p.put(flower, 78, 82, 0.22, colour=WHITE)


def turbine(p):
    p.solid(poly(46, 40, 54, 40, 59, 96, 41, 96, r=3), STEEL)
    for turn in (20, 140, 260):
        with p.at(50, 44, 0.9, turn):
            p.solid("M46 50C34 30 44 6 51 0C58 14 58 34 54 50Z", WHITE)
    p.solid(oval(50, 44, 7), RED)


def plot(p, top=GRASS):
    """A cell of land as a slab; returns its upper face."""
    face = poly(50, 18, 101, 47, 50, 76, -1, 47, r=5)
    p.solid(poly(50, 18, 99, 46, 99, 60, 50, 89, 1, 60, 1, 46, r=5), "#b9793f")
    p.flat(poly(50, 60, 99, 47, 99, 59, 50, 88, r=3), BROWN, 0.55)
    p.fade(face, lighter(top, 0.25), top)
    return face


def way(bed, width, *details):
    """A cell crossed by a way. Details are (outline, colour, line width)."""
    def draw(p):
        with p.inside(plot(p)):
            p.line("M10 70L90 24", darker(bed, 0.3) if bed == SAND else CREAM, width + 5)
            p.line("M10 70L90 24", bed, width)
            for detail in details:
                p.line(*detail)
    return draw


def _sleepers(half):
    return "".join(f"M{26 + i * 12 - half} {61 - i * 6.9 - half * 0.57}L{26 + i * 12 + half} {61 - i * 6.9 + half * 0.57}" for i in range(5))


road = way(SLATE, 28, ("M29 59L36 55M46.5 49L53.5 45M64 39L71 35", WHITE, 3.4))
walkway = way(SAND, 22, (_sleepers(11) + "M10 70L90 24", WOOD, 1.5))
river = way(BLUE, 27, ("M28 55Q34 56 38 50M44 54Q52 54 56 47M52 41Q60 41 64 35M66 44Q71 44 74 39", SKY, 2.6))
rail = way("#cdbfa8", 27, (_sleepers(11), BROWN, 4.5), ("M3 66L83 20M17 74L97 28", INK, 4.4), ("M3 65.5L83 19.5M17 73.5L97 27.5", STEEL, 2.4))


def highway(p):
    p.solid(poly(31, 7, 69, 7, 98, 93, 2, 93, r=7), SLATE)
    p.line("M35 13L11 87M65 13L89 87", WHITE, 3.4)
    p.flat(poly(48, 14, 52, 14, 52.5, 27, 47.5, 27) + poly(47, 36, 53, 36, 54, 54, 46, 54) + poly(45.5, 64, 54.5, 64, 56, 87, 44, 87), YELLOW)


def tracks(p):
    for y, half in ((16, 24), (37, 30), (60, 37), (84, 44)):
        p.solid(box(50 - half, y - 6, 2 * half, 12, 3), WOOD)
    p.solid("M38 6L24 94M62 6L76 94", STEEL, 8)


def land(p):
    p.put(plot, 50, 60)
    p.solid("M50 20V58", BROWN, 6)
    p.solid(box(27, 6, 46, 32, 6), CREAM)
    write(p, "$", 50, 22, 19, LEAF, weight=22)


def rock(p):
    p.solid(poly(4, 84, 12, 46, 36, 16, 66, 20, 88, 50, 94, 84, 50, 92, r=6), GREY)
    p.flat(poly(14, 46, 37, 18, 65, 22, 56, 46, 34, 54, r=3), WHITE, 0.4)
    p.flat(poly(56, 46, 66, 22, 87, 50, 92, 83, 62, 89, r=3), SLATE, 0.4)


def hammer(p):
    with p.at(50, 52, 1, 38):
        p.solid(box(43, 20, 14, 82, 6), WOOD)
        p.solid(box(41.5, 68, 17, 35, 7), RED)
        p.solid("M20 6H60Q82 8 88 34Q74 24 60 30H20Z", STEEL)
        p.solid(box(13, 3, 16, 30, 4), STEEL)


def pickaxe(p):
    with p.at(50, 52, 1, 35):
        p.solid(box(44, 8, 12, 94, 5), WOOD)
        p.solid("M4 36Q50 -16 96 36Q50 14 4 36Z", STEEL)


def bulldozer(p):
    p.solid("M58 44V24", SLATE, 5)
    p.solid(poly(14, 16, 46, 16, 52, 42, 72, 44, 72, 68, 10, 68, r=5), GOLD)
    p.solid(poly(21, 24, 40, 24, 44, 44, 20, 44, r=3), "#6fcdf7")
    p.solid("M10 15H49", ORANGE, 6)
    p.solid(box(3, 63, 68, 25, 12.5), SLATE)
    for x in (16, 37, 58):
        p.solid(oval(x, 75.5, 6), STEEL, bevel=1.4)
    p.solid("M62 58L82 68", ORANGE, 7)
    p.solid("M78 44H89Q85 72 99 88H78Z", STEEL)


def car(p):
    p.solid("M4 70V58Q4 48 18 46L28 26Q30 22 36 22H60Q66 22 69 27L79 45Q96 48 96 60V70Q96 75 91 75H9Q4 75 4 70Z", RED)
    p.solid(poly(34, 29, 46, 29, 46, 45, 26, 45, r=2) + poly(53, 29, 63, 29, 71, 45, 53, 45, r=2), SKY, bevel=1)
    p.flat(oval(90, 57, 4), YELLOW)
    for x in (27, 73):
        p.solid(oval(x, 74, 12), "#48506a")
        p.flat(oval(x, 74, 5.5), STEEL)


def boat(p):
    p.solid("M54 4Q84 30 88 62H54Z", WHITE)
    p.solid("M46 16V62H14Q26 34 46 16Z", ORANGE)
    p.solid("M6 68H94Q88 88 72 90H28Q12 88 6 68Z", RED)
    p.solid("M6 91Q17 83 28 91Q39 98 50 91Q61 83 72 91Q83 98 94 91", BLUE, 8)


def walker(p):
    p.solid("M48 58L40 76L26 90M48 58L63 72L66 92", NAVY, 12)
    p.solid("M50 34L33 42L27 55M52 34L63 49L76 52", SKIN, 8)
    p.solid("M52 36L48 55", TEAL, 19)
    p.solid(oval(56, 15, 12), SKIN)
    p.solid("M44 17C40 -2 68 -2 68 10Q54 8 44 17Z", BROWN)


def flame(p):
    p.solid("M48 2C74 20 68 34 68 42Q76 38 78 28C102 66 80 96 50 96C14 96 2 62 26 34Q28 44 33 46C32 28 50 22 48 2Z", "#ff6530")
    p.fade("M52 44C56 60 70 64 68 78C66 96 34 96 32 78C32 64 48 60 52 44Z", GOLD, "#fff3a0")


def first_aid(p):
    p.solid(box(35, 11, 30, 24, 6), SLATE, 6)
    p.solid(box(5, 24, 90, 67, 12), RED)
    p.flat(box(42, 35, 16, 45, 3) + box(27.5, 49.5, 45, 16, 3), WHITE)


def shield(p):
    p.solid("M50 4Q68 16 88 16C92 60 78 84 50 97C22 84 8 60 12 16Q32 16 50 4Z", "#3b78dd", bevel=4)
    p.solid(star(50, 50, 28, 14, r=3), YELLOW)


def mortarboard(p):
    p.solid("M23 46H77V72Q50 92 23 72Z", NAVY)
    p.solid(poly(50, 13, 102, 38, 50, 63, -2, 38, r=5), "#4a72c4")
    p.line("M50 37L84 46V66", GOLD, 4)
    p.solid(poly(81, 64, 87, 64, 91, 83, 77, 83, r=3), GOLD)


# Tools of the screens

def gear(p):
    corners = [polar(50, 50, radius, tooth * 45 + angle) for tooth in range(8) for radius, angle in ((35, -15), (47, -9), (47, 9), (35, 15))]
    p.solid(poly(*(n for corner in corners for n in corner), r=3), "#dbe6f2", bevel=3.5)
    p.solid(oval(50, 50, 15), SLATE, bevel=-3)
    p.erase(oval(50, 50, 12))


def flag(p):
    p.solid("M20 12C42 0 60 26 94 10V64C60 80 42 54 20 66Z", RED)
    p.flat("M20 30C42 18 60 44 94 28V46C60 62 42 36 20 48Z", WHITE)
    p.flat("M20 48C42 36 60 62 94 46V64C60 80 42 54 20 66Z", TEAL)
    p.solid("M17 10V93", WOOD, 8)
    p.solid(oval(17, 9, 6.5), GOLD)


def globe(p):
    p.solid(oval(50, 50, 45), BLUE, bevel=4)
    with p.inside(oval(50, 50, 45)):
        p.flat("M8 22Q30 4 46 14Q50 26 38 30Q40 42 28 44Q48 48 46 62Q40 70 34 88Q22 72 24 56Q6 46 8 22Z"
               "M62 10Q90 14 98 46Q86 44 84 56Q82 76 70 78Q66 60 58 54Q52 42 66 36Q54 26 62 10Z", GRASS)
    p.shine(28, 21, 10, 4.5)


def eye(p):
    lids = "M2 50Q24 18 50 18Q76 18 98 50Q76 82 50 82Q24 82 2 50Z"
    p.solid(lids, WHITE)
    p.solid(oval(50, 50, 23), TEAL)
    p.flat(oval(50, 50, 11), INK)
    p.flat(oval(42, 41, 5.5), WHITE)


def trophy(p):
    p.solid("M26 18H8Q6 48 34 52M74 18H92Q94 48 66 52", GOLD, 7)
    p.solid(poly(44, 56, 56, 56, 60, 82, 40, 82), GOLD)
    p.solid("M22 7H78C80 48 66 65 50 65C34 65 20 48 22 7Z", GOLD, bevel=4)
    p.flat(star(50, 34, 17, 8.5, r=2), "#fffbd8")
    p.solid(box(26, 79, 48, 16, 4), BROWN)


def podium(p):
    for x, top, colour, place in ((3, 56, BLUE, "2"), (66, 66, TEAL, "3"), (33, 42, RED, "1")):
        p.solid(box(x, top, 32, 93 - top, 4), colour)
        write(p, place, x + 16, (top + 93) / 2, 15, WHITE)
    p.put(level_star, 49, 20, 0.4)


def medal(colour, place):
    def draw(p):
        p.solid(poly(18, 3, 42, 3, 60, 40, 38, 40, r=2), BLUE)
        p.solid(poly(58, 3, 82, 3, 62, 40, 40, 40, r=2), RED)
        p.solid(oval(50, 63, 33), colour, bevel=4)
        write(p, place, 49, 63, 30, WHITE, darker(colour, 0.6))
    return draw


def lock(p):
    p.solid("M30 48V32C30 2 70 2 70 32V48", STEEL, 11)
    p.solid(box(14, 42, 72, 53, 11), GOLD, bevel=4)
    p.flat(oval(50, 63, 8) + poly(47, 64, 53, 64, 56, 82, 44, 82, r=2), "#6b3d14")


def key(p):
    with p.at(50, 50, 1.05, 45):
        p.solid(oval(50, 22, 22) + box(44, 36, 12, 64, 4) + box(50, 70, 22, 9, 2) + box(50, 86, 22, 9, 2), GOLD)
        p.flat(oval(50, 19, 8), darker(GOLD, 0.9))


def notes(p):
    p.solid(oval(24, 78, 17, 14) + oval(72, 69, 17, 14) + poly(31, 16, 89, 4, 89, 69, 79, 69, 79, 27, 41, 35, 41, 78, 31, 78, r=3), PURPLE)


def speaker(p):
    p.solid(poly(4, 34, 24, 34, 54, 8, 54, 92, 24, 66, 4, 66, r=6), ORANGE)
    p.solid(arc(50, 50, 21, 52, 128) + arc(50, 50, 42, 45, 135), WHITE, 8)


def bell(p):
    p.solid(oval(50, 84, 12) + oval(50, 11, 7), ORANGE)
    p.solid("M10 74Q22 62 22 42C22 4 78 4 78 42Q78 62 90 74Q92 82 84 82H16Q8 82 10 74Z", GOLD, bevel=4)
    p.line("M32 46Q32 28 42 24", WHITE, 4.5, 0.7)


def gamepad(p):
    p.solid("M28 22H72C94 22 104 78 88 82C76 84 72 66 62 66H38C28 66 24 84 12 82C-4 78 6 22 28 22Z", PURPLE, bevel=4)
    p.line("M29 35V55M19 45H39", WHITE, 7)
    p.flat(oval(66, 50, 6), YELLOW)
    p.flat(oval(78, 39, 6), GRASS)


def video(p):
    p.solid(box(3, 15, 94, 70, 10), "#4b5788")
    p.flat("".join(box(11 + i * 16.5, y, 11, 7, 2) for i in range(5) for y in (20, 73)), CREAM)
    p.fade(box(9, 31, 82, 38, 4), SKY, BLUE)
    p.put(play, 50, 50, 0.36)


def envelope(p):
    p.solid(box(4, 18, 92, 64, 8), CREAM)
    p.line("M8 78L40 48M92 78L60 48", WOOD, 2.5)
    p.solid(poly(4, 18, 96, 18, 50, 62, r=8), CREAM)
    p.solid(oval(50, 55, 9), RED)


def chat(p):
    p.solid(box(36, 38, 61, 44, 17) + poly(66, 76, 84, 72, 90, 96, r=2), GREEN)
    p.solid(box(3, 7, 72, 52, 20) + poly(16, 50, 38, 54, 12, 77, r=2), WHITE)
    p.flat(oval(22, 33, 5.5) + oval(39, 33, 5.5) + oval(56, 33, 5.5), BLUE)


def share(p):
    p.solid("M75 21L23 50L75 79", WHITE, 8)
    for x, y, colour in ((76, 20, GREEN), (22, 50, ORANGE), (76, 80, BLUE)):
        p.solid(oval(x, y, 16), colour)


def heart(p):
    p.solid("M50 92C-26 42 16 -14 50 26C84 -14 126 42 50 92Z", RED, bevel=4)
    p.shine(25, 28, 9, 5, -45)


def thumbs_up(p):
    p.solid("M28 48Q44 34 46 8C62 2 68 20 61 40H76V90H44Q36 90 28 84Z", SKIN)
    for y, right in ((84, 80), (71, 85), (58, 88), (45, 88)):
        p.solid(f"M66 {y}H{right}", SKIN, 12.5)
    p.solid(box(6, 43, 24, 50, 5), BLUE)
    p.flat(oval(18, 82, 3.5), WHITE)


def lighthouse(p):
    shaft = poly(39, 34, 61, 34, 68, 92, 32, 92, r=1)
    p.solid(shaft, WHITE)
    with p.inside(shaft):
        p.flat(poly(20, 50, 80, 42, 80, 55, 20, 63) + poly(20, 76, 80, 68, 80, 81, 20, 89), RED)
        p.flat(poly(55, 34, 70, 34, 70, 92, 58, 92), NAVY, 0.14)
    p.solid(box(41, 18, 18, 15, 1), YELLOW)
    p.solid(poly(50, 2, 67, 19, 33, 19, r=3), RED)
    p.solid("M35 34H65", NAVY, 4.5, bevel=1)


def emblem(p):
    """The game's own icon: a lighthouse and a cottage on an islet."""
    frame = box(3, 3, 94, 94, 21)
    p.solid(frame, BLUE)
    with p.inside(frame):
        p.fade(frame, "#45b9ff", "#e2f8ff")
        p.fade(poly(38, 27, 100, 8, 100, 44) + poly(38, 27, 0, 38, 0, 16), "#fffde6", "#fff09a", (0.95, 0.9))
        p.fade(box(0, 66, 100, 34), "#2fc4e8", "#1878d4")
        p.flat(oval(52, 82, 46, 11), WHITE, 0.7)
        p.solid(oval(52, 79, 41, 9.5), SAND, bevel=1.5)
        p.solid("M17 77C24 62 80 62 87 77Q52 87 17 77Z", GRASS, bevel=1.5)
        p.put(lighthouse, 38, 45, 0.74)
        p.put(house, 68, 61, 0.36)
    p.rim(frame, WHITE, 0.5, 2.5)
    p.rim(frame, NAVY, 0.35, -3)


def advisor(p):
    """The harbour master, who gives advice and leads the tutorial."""
    hair = "#b5542a"
    p.solid("M24 34C14 52 14 70 26 72H74C86 70 86 52 76 34Z", hair)
    p.solid("M14 98C14 78 30 73 50 73C70 73 86 78 86 98Z", "#2f6cc0")
    p.solid(poly(38, 73, 62, 73, 50, 97, r=1), WHITE, bevel=1)
    p.solid(box(44, 64, 12, 14, 5), darker(SKIN, 0.12), bevel=0)
    p.solid(poly(50, 81, 40, 76, 40, 87, r=1.5) + poly(50, 81, 60, 87, 60, 76, r=1.5), RED, bevel=1)
    p.solid(oval(50, 81.5, 2.6), RED, bevel=1)
    p.line("M21 85L30 80M79 85L70 80", GOLD, 3.4)
    p.solid(oval(26, 50, 4, 5) + oval(74, 50, 4, 5) + "M27 40C27 18 73 18 73 40C76 62 62 71 50 71C38 71 24 62 27 40Z", SKIN, bevel=1.6)
    p.solid("M25 46Q22 28 36 26H66Q78 28 75 46Q68 41 65 33Q46 40 33 36Q30 43 25 46Z", hair, bevel=1)
    for x in (40, 60):
        outwards = 1 if x > 50 else -1
        p.fade(oval(x, 50, 3.7, 4.8), "#2b1a22", "#6b3d24")
        p.flat(oval(x - 1, 48.2, 1.5) + oval(x + 1.3, 52, 0.7), WHITE)
        p.line(f"M{x + 2.5 * outwards} 47.4L{x + 5 * outwards} 46", "#2b1a22", 1.1)
        p.line(f"M{x - 3 * outwards} 42Q{x + outwards} 40.4 {x + 4 * outwards} 42.6", hair, 1.2)
    p.flat(oval(33.5, 57, 4, 2.6) + oval(66.5, 57, 4, 2.6), RED, 0.28)
    p.line("M48.3 55Q50 56.6 51.7 55", TAN, 1.3)
    mouth = "M41.5 59Q50 61 58.5 59C56 69 44 69 41.5 59Z"
    p.flat(mouth, "#8d2a24")
    with p.inside(mouth):
        p.flat(box(40, 57, 20, 5), WHITE)
        p.flat(oval(50, 67, 5, 2.6), PINK)
    p.solid("M27 26C8 14 28 2 50 2C72 2 92 14 73 26Z", WHITE, bevel=1.8)
    p.solid("M25 29Q50 20 75 29Q50 42 25 29Z", "#2a3c6b", bevel=1.2)
    p.solid("M27 22Q50 16 73 22V28Q50 23 27 28Z", NAVY, bevel=1)
    p.line("M29 27Q50 22.5 71 27", GOLD, 1.6)
    p.put(coin, 50, 14, 0.15)
