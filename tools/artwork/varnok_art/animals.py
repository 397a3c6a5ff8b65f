"""Animal portraits for the avatars: the twelve of the zodiac, then twelve friends. The frame is 100 units wide."""

from .palette import (BLUSH, BROWN, CRIMSON, GOLD, INDIGO, INK, JADE, MINT, PALE_GOLD, PAPER, SILVER, SLATE, VERMILION,
                      WHITE, fade)
from .shapes import circle, ellipse, rosette, symmetric

ORANGE = "#ee9138"
TAN = "#d9a66c"
CREAM = "#fbe9cc"
PINK = "#f7bfb6"
GREY = "#a3a9b8"
CHARCOAL = "#353a50"

_ROUND = symmetric("M0 -26 C20 -26 30 -12 30 4 C30 20 16 27 0 27")
_LONG = symmetric("M0 -28 C16 -28 22 -16 21 -2 C20 14 16 32 0 32")
_POINTED = symmetric("M0 -24 C18 -24 26 -12 33 8 C22 20 10 22 0 29")
_POINTED_EAR = "M8 -22 Q16 -36 28 -40 Q33 -26 27 -8 Z"


def _pair(c, path, paint):
    for _ in c.both_sides():
        c.draw(path, paint)


def _marks(c, path, paint):
    for _ in c.both_sides():
        c.fill(path, paint)


def _head(c, outline, paint, patch=None, patch_paint=CREAM):
    c.fill(outline, paint)
    if patch:
        with c.inside(outline):
            _marks(c, patch, patch_paint)
    c.line(outline)


def _round_ears(c, x, y, radius, paint, lining):
    _pair(c, circle(x, y, radius), paint)
    _marks(c, circle(x, y, radius * 0.58), lining)


def _pointed_ears(c, paint, lining):
    _pair(c, _POINTED_EAR, paint)
    _marks(c, "M15 -22 Q19 -30 25.5 -33 Q28 -26 25 -16 Z", lining)


def _eyes(c, x=12, y=0, white=0, white_paint=WHITE):
    for side in (-x, x):
        if white:
            c.draw(circle(side, y, white), white_paint)
        c.fill(ellipse(side, y, 3.1, 3.6), INK)
        c.fill(circle(side + 1, y - 1.3, 1.1), WHITE)


def _nose(c, y=9, paint=INK):
    for _ in c.both_sides():
        c.line(f"M0 {y} L0 {y + 5} Q3 {y + 9} 7 {y + 5.5}")
    c.draw(symmetric(f"M0 {y - 2} Q7 {y - 2} 0 {y + 3}"), paint)


def _whiskers(c):
    for _ in c.both_sides():
        c.line("M20 10 L37 7 M20 14 L36 17", width=0.9)


def _cheeks(c, x=20, y=10):
    _marks(c, ellipse(x, y, 4.5, 3), fade(BLUSH, 0.8))


def _snout(c, y, rx, ry, paint):
    c.draw(ellipse(0, y, rx, ry), paint)
    _marks(c, ellipse(rx * 0.38, y - 1, 1.8, 2.5), INK)


def _beak(c, y, paint=GOLD):
    c.draw(symmetric(f"M0 {y} Q5 {y} 7 {y + 4} L0 {y + 12}"), paint)


def rat(c):
    _round_ears(c, 25, -22, 15, GREY, PINK)
    _head(c, symmetric("M0 -22 C18 -22 27 -10 26 2 C24 16 10 27 0 28"), GREY)
    c.draw(symmetric("M0 18 L3.5 18 L3 25 L0 25"), WHITE)
    _eyes(c, 11, 1)
    _nose(c, 12, BLUSH)
    _whiskers(c)


def ox(c):
    _pair(c, "M12 -22 Q30 -24 30 -42 Q44 -22 20 -12 Z", CREAM)
    _pair(c, "M20 -10 Q34 -16 41 -5 Q30 4 20 -1 Z", BROWN)
    _head(c, symmetric("M0 -26 C18 -26 25 -16 24 0 L20 22 L0 26"), BROWN, "M0 -27 L9 -27 L0 2 Z")
    _snout(c, 18, 22, 13, PINK)
    c.cord("M-5 24 C-9 37 9 37 5 24", GOLD, 1.6)
    _eyes(c, 12, -4, 4.8)


def tiger(c):
    _round_ears(c, 22, -22, 9, ORANGE, CREAM)
    _head(c, _ROUND, ORANGE, ellipse(9, 20, 19, 13))
    _marks(c, "M30 -4 L19 0 L30 2 Z M30 6 L21 8 L29 12 Z", INK)
    c.line("M-7 -20 L7 -20 M-5 -15 L5 -15 M-8 -10 L8 -10 M0 -20 L0 -10", INK, 2.2)
    _eyes(c)
    _nose(c, 10, CRIMSON)


def rabbit(c):
    _pair(c, "M4 -14 C0 -50 26 -58 20 -12 Z", WHITE)
    _marks(c, "M9 -16 C7 -42 19 -46 16 -16 Z", PINK)
    _head(c, ellipse(0, 6, 27, 22), WHITE)
    _eyes(c, 11, 4)
    _nose(c, 11, BLUSH)
    _cheeks(c, 18, 13)


def dragon(c):
    for _ in c.both_sides():
        c.cord("M10 -22 Q14 -34 22 -41 M14 -31 L25 -30", GOLD, 3.4)
    _pair(c, "M18 -20 L38 -20 L31 -11 L42 -4 L31 1 L38 13 L18 16 Z", VERMILION)
    _head(c, ellipse(0, 0, 26, 25), "#3ba583", "M0 -26 L7 -26 L0 -10 Z", GOLD)
    _snout(c, 16, 19, 12, MINT)
    c.line("M-9 21 Q0 26 9 21")
    for _ in c.both_sides():
        c.cord("M17 15 C32 12 26 32 40 27", GOLD, 1.2)
    _pair(c, "M5 -9 Q12 -17 22 -15 Q16 -8 5 -9", GOLD)
    _eyes(c, 12, -3, 5)


def snake(c):
    _head(c, symmetric("M0 -33 C34 -33 44 2 12 32 L0 32"), JADE, ellipse(0, 12, 17, 30), PALE_GOLD)
    c.line("M-14 20 L14 20 M-13 27 L13 27", JADE)
    c.line("M0 11 L0 19 L-3 23 M0 19 L3 23", CRIMSON, 2)
    _head(c, ellipse(0, -6, 22, 18), "#8cc563", "M0 -22 L4 -17 L0 -12 Z", JADE)
    _eyes(c, 11, -7, 5, PALE_GOLD)
    c.line("M-9 4 Q0 9 9 4")


def horse(c):
    c.draw(symmetric("M0 -32 C30 -32 26 4 31 24 L0 24"), CHARCOAL)
    _pair(c, "M9 -24 Q12 -38 20 -42 Q25 -30 18 -18 Z", "#b9703c")
    _head(c, _LONG, "#b9703c", "M0 -20 L5 -10 L3 16 L0 16 Z", WHITE)
    _snout(c, 22, 15, 11, CREAM)
    c.draw("M-11 -26 Q0 -40 12 -27 Q8 -14 -5 -12 Q-1 -20 -11 -26", CHARCOAL)
    _eyes(c, 12, -2)


def goat(c):
    c.draw(rosette(0, -2, 27, 12), WHITE)
    for _ in c.both_sides():
        c.cord("M14 -22 C34 -38 46 -6 31 -3 C24 -3 24 -13 31 -13", TAN, 6)
    _head(c, symmetric("M0 -18 L17 -16 C21 8 12 27 0 27"), CREAM)
    c.draw(rosette(0, -21, 10, 7, 1.5), WHITE)
    _eyes(c, 9, 1)
    _nose(c, 13, BLUSH)


def monkey(c):
    _round_ears(c, 30, 2, 10, BROWN, PINK)
    _head(c, circle(0, 0, 27), BROWN, circle(9, -3, 12) + ellipse(0, 12, 19, 12))
    c.draw("M-6 -26 Q-4 -36 4 -36 Q1 -32 7 -26", BROWN)
    c.cord("M-22 -16 Q0 -25 22 -16", GOLD, 2.4)
    _eyes(c, 9, -2)
    _marks(c, circle(2, 7, 1.1), INK)
    c.draw(symmetric("M0 13 L9 12 Q7 20 0 20"), CRIMSON)


def rooster(c):
    c.draw("M-11 -20 C-24 -36 -8 -42 -6 -32 C-8 -48 10 -48 7 -32 C14 -42 24 -32 11 -20 Z", CRIMSON)
    _head(c, symmetric("M0 -25 C22 -25 25 0 29 26 L19 22 L15 33 L7 27 L0 36"), PAPER)
    _pair(c, ellipse(3.6, 16, 4, 7), CRIMSON)
    _beak(c, 1)
    _eyes(c, 12, -4)
    _cheeks(c, 17, 5)


def dog(c):
    _head(c, ellipse(0, 1, 26, 26), TAN, "M0 -28 L3 -28 Q3 2 16 12 L16 30 L0 30 Z", PAPER)
    _pair(c, "M14 -23 C36 -30 44 4 34 13 C24 16 24 -6 14 -23", BROWN)
    c.draw(symmetric("M0 15 L4.5 16 Q5 26 0 26"), BLUSH)
    _eyes(c, 11, -2)
    _nose(c)


def pig(c):
    _head(c, _ROUND, PINK)
    _pair(c, "M11 -24 Q24 -36 36 -28 Q36 -16 29 -10 Q24 -22 11 -24", BLUSH)
    _snout(c, 10, 11, 8, BLUSH)
    _eyes(c, 14, -2)
    c.line("M-5 21 Q0 24 5 21")
    _cheeks(c, 21)


def panda(c):
    _pair(c, circle(22, -22, 10), CHARCOAL)
    _head(c, _ROUND, WHITE, "M6 -3 C8 -13 22 -7 22 5 C20 14 4 7 6 -3", CHARCOAL)
    _eyes(c, 13, 0, 4.6)
    _nose(c, 11)


def fox(c):
    _pointed_ears(c, VERMILION, CHARCOAL)
    _head(c, _POINTED, "#e8692c", "M36 2 Q10 -2 2 20 L0 32 L36 32 Z", PAPER)
    _eyes(c, 12, -2)
    c.fill(ellipse(0, 21, 4.4, 3.4), INK)


def cat(c):
    _pointed_ears(c, CHARCOAL, BLUSH)
    _head(c, _ROUND, CHARCOAL, "M0 -6 Q4 8 18 14 L18 30 L0 30 Z", WHITE)
    _eyes(c, 13, -2, 6, GOLD)
    _nose(c, 10, BLUSH)
    _whiskers(c)


def owl(c):
    _head(c, symmetric("M0 -24 Q16 -26 30 -36 Q28 -24 31 -4 C33 20 16 30 0 30"), BROWN, circle(13, -1, 15))
    _eyes(c, 13, -1, 8, GOLD)
    _beak(c, 6, ORANGE)
    for _ in c.both_sides():
        c.line("M6 21 Q9 26 12 21", CREAM)


def frog(c):
    _pair(c, circle(16, -17, 12), "#7dbb5a")
    _head(c, ellipse(0, 6, 33, 21), "#7dbb5a", ellipse(0, 25, 30, 13), PALE_GOLD)
    _eyes(c, 16, -18, 7.5)
    c.line("M-18 6 Q0 19 18 6")
    _cheeks(c, 24, 4)


def bear(c):
    _round_ears(c, 22, -22, 9.5, "#9b6a43", TAN)
    _head(c, _ROUND, "#9b6a43", ellipse(0, 13, 13, 11))
    _eyes(c, 13, -2)
    _nose(c)


def penguin(c):
    _head(c, circle(0, 0, 29), INDIGO, ellipse(11, 4, 13, 18) + ellipse(0, 18, 18, 12), WHITE)
    _eyes(c, 11, 0)
    _beak(c, 6, ORANGE)
    _cheeks(c, 17)


def lion(c):
    c.draw(rosette(0, -1, 33, 14), "#b85a26")
    _round_ears(c, 18, -19, 6.5, GOLD, BROWN)
    _head(c, ellipse(0, 1, 24, 24), GOLD, circle(5.5, 14, 8))
    _eyes(c, 10, -2)
    _nose(c, 9, BROWN)


def koala(c):
    _pair(c, rosette(28, -14, 13, 9), GREY)
    _marks(c, circle(28, -13, 8), WHITE)
    _head(c, ellipse(0, 2, 27, 25), GREY)
    c.draw(ellipse(0, 7, 6.5, 9.5), CHARCOAL)
    c.line("M-4 20 Q0 23 4 20")
    _eyes(c, 14, 0)
    _cheeks(c, 18)


def deer(c):
    for _ in c.both_sides():
        c.cord("M8 -22 Q12 -36 26 -42 M13 -32 L10 -42 M18 -37 L29 -33", CREAM, 2.6)
    _pair(c, "M17 -14 Q28 -28 41 -21 Q36 -6 19 -6 Z", TAN)
    _head(c, symmetric("M0 -24 C18 -24 24 -12 22 2 C20 14 10 28 0 28"), "#cf8a4a", ellipse(0, 23, 12, 12))
    _marks(c, circle(5, -16, 1.8) + circle(11, -13, 1.4) + circle(0, -10, 1.6), PAPER)
    _eyes(c, 11, 1)
    _nose(c, 16)


def elephant(c):
    _pair(c, "M16 -18 C46 -42 54 12 32 20 Q22 22 16 10 Z", SLATE)
    _marks(c, "M22 -12 C40 -28 46 8 31 13 Z", PINK)
    _head(c, ellipse(0, -2, 23, 24), GREY)
    _pair(c, "M8 13 Q10 26 18 28 Q14 20 15 11 Z", PAPER)
    c.draw("M-6.5 4 C-8 24 -6 38 8 37 Q13 34 10 29 C4 31 5 18 6.5 4", GREY)
    c.draw(symmetric("M0 -26 Q8 -26 14 -21 L0 -9"), CRIMSON)
    _eyes(c, 12, -2)


def raccoon(c):
    _pointed_ears(c, SLATE, SILVER)
    _head(c, _POINTED, GREY, ellipse(15, 3, 16, 16) + ellipse(0, 20, 12, 10), WHITE)
    _marks(c, "M3 -1 C10 -11 24 -4 29 9 C18 15 8 8 3 -1", CHARCOAL)
    _eyes(c, 13, 1, 4.6)
    _nose(c, 14)


#: Each head with the colour of its backdrop and of its coat.
ANIMALS = (
    (rat, "#f3d98b", INDIGO), (ox, "#a9d2c0", CRIMSON), (tiger, "#2f6f73", CRIMSON), (rabbit, "#34508c", BLUSH),
    (dragon, "#8f2436", GOLD), (snake, "#f2c3a0", JADE), (horse, "#a9cbe6", JADE), (goat, "#7fae7a", VERMILION),
    (monkey, "#e9826a", GOLD), (rooster, "#efb445", JADE), (dog, "#6fa3cf", CRIMSON), (pig, "#7a5591", GOLD),
    (panda, "#8fc79a", CRIMSON), (fox, "#27406f", JADE), (cat, "#f1b6b0", CRIMSON), (owl, "#464a80", TAN),
    (frog, "#f6dfb4", VERMILION), (bear, "#d6e3a3", INDIGO), (penguin, "#c5e6ee", VERMILION), (lion, "#3c8f7c", INDIGO),
    (koala, "#d9c2e6", JADE), (deer, "#2d5a4a", CRIMSON), (elephant, "#f4cf72", CRIMSON), (raccoon, "#de7d45", INDIGO),
)
