"""Human portraits for the avatars, put together from a hair style and a few belongings."""

from dataclasses import dataclass
from typing import Callable

from .palette import (BLUSH, BROWN, CRIMSON, GOLD, INDIGO, INK, JADE, PALE_GOLD, PAPER, PLUM, SILVER, SKIN, SKY,
                      VERMILION, WHITE, fade)
from .shapes import circle, ellipse, rectangle, rosette, star, symmetric

WARM, OLIVE, DEEP = "#f5c9a0", "#dba474", "#a86f48"
BLACK, AUBURN, BLOND = "#2c2c40", "#b5532a", "#ecc469"

_FACE = symmetric("M0 -24 C14 -24 21 -15 21 0 C21 15 11 25 0 25")
_PARTED = symmetric("M0 -29 C20 -29 27 -14 21.5 4 C19 -8 8 -9 0 -19")
_FRINGE = symmetric("M0 -29 C20 -29 26 -14 22 3 L18 -9 Q9 -11 0 -10")
_SWEPT = "M-21 2 C-30 -22 -14 -33 2 -31 C22 -36 28 -14 21 2 Q19 -9 13 -16 Q0 -7 -16 -11 Z"


@dataclass(frozen=True)
class Hair:
    behind: str
    front: str


def _twice(shape, x, *rest):
    return shape(x, *rest) + shape(-x, *rest)


BALD = Hair(_twice(ellipse, 20, -7, 6, 9), "")
SHORT = Hair("", _SWEPT)
SPIKY = Hair("", symmetric("M0 -39 L6 -30 L15 -36 L16 -26 L27 -27 L23 -17 L27 -12 L21 2 L17 -12 L9 -9 L5 -14 L0 -10"))
TOPKNOT = Hair(circle(0, -34, 8), _PARTED)
BUNS = Hair(_twice(circle, 21, -26, 10), _FRINGE)
BOB = Hair(symmetric("M0 -29 C28 -29 31 0 28 19 Q16 25 0 20"), _FRINGE)
LONG = Hair(symmetric("M0 -29 C32 -29 24 10 33 36 Q16 42 0 30"), _PARTED)
CURLS = Hair(rosette(0, -9, 28, 13), symmetric("M0 -27 L14 -24 L21 -6 Q14 -6 13 -13 Q6 -9 4 -15 Q2 -13 0 -13"))
BRAIDS = Hair("".join(_twice(circle, 23 + i, 10 + 8 * i, 5.5 - 0.4 * i) for i in range(4)), _PARTED)
PONYTAIL = Hair("M8 -26 C34 -50 42 -8 35 18 C28 8 30 -10 18 -16 Z", _SWEPT)


def glasses(c, _):
    c.draw(_twice(circle, 9.5, 1, 7.2), fade(WHITE, 0.25), INK, 1.5)
    c.line("M-2.3 0 L2.3 0 M16.7 0 L21 -1 M-16.7 0 L-21 -1")


def shades(c, _):
    c.draw(symmetric("M0 -3 L19 -4 C19 11 3 10 2 0 L0 0"), INK)
    c.line("M-13 3 L-9 -1 M8 3 L12 -1", SKY, 1)


def moustache(c, hair):
    c.draw(symmetric("M0 10 C6 6 9 13 15 10 C13 18 4 17 0 13"), hair)


def beard(c, hair):
    c.draw(symmetric("M0 19 Q14 20 21 4 C23 24 10 32 0 39"), hair)
    moustache(c, hair)


def blossom(c, _):
    c.draw(rosette(18, -18, 4.5, 5, 2), BLUSH, width=1)
    c.fill(circle(18, -18, 2.2), CRIMSON)


def earrings(c, _):
    c.draw(_twice(circle, 22, 11, 3), GOLD, width=1)


def headband(c, _):
    c.cord("M-22 -12 Q0 -19 22 -12 L32 -5 M22 -12 L33 -16", CRIMSON, 3.6)


def hairpin(c, _):
    c.cord("M-14 -31 L15 -35", GOLD, 1.6)


def straw_hat(c, _):
    c.draw(symmetric("M0 -42 L42 -13 Q22 -8 0 -9"), PALE_GOLD)
    c.line("M0 -42 L-22 -10 M0 -42 L0 -9 M0 -42 L22 -10", BROWN, 0.8)


def scholar_hat(c, _):
    c.draw(_twice(ellipse, 32, -20, 12, 4.5), BLACK)
    c.draw(symmetric("M0 -42 Q15 -42 15 -28 Q23 -24 22 -11 L0 -13"), BLACK)
    c.draw(rectangle(-4, -23, 8, 7, 2), JADE, GOLD)


def beret(c, _):
    c.draw("M-22 -13 C-40 -28 0 -44 24 -30 Q32 -22 20 -17 Q0 -21 -22 -13", CRIMSON)
    c.line("M2 -35 L3 -40", INK, 2.4)


def wool_cap(c, _):
    c.draw(rosette(0, -38, 5, 8), PAPER)
    c.draw(symmetric("M0 -35 Q22 -35 23 -14 L0 -14"), JADE)
    c.draw(rectangle(-24, -18, 48, 9, 4), PAPER)


def top_hat(c, _):
    c.draw(symmetric("M0 -44 L19 -44 L17 -16 L0 -16"), BLACK)
    c.draw(rectangle(-17.3, -25, 34.6, 6), CRIMSON)
    c.draw(rectangle(-30, -19, 60, 6, 3), BLACK)


def chef_hat(c, _):
    c.draw("M-18 -20 C-38 -30 -22 -46 -11 -39 C-6 -48 6 -48 11 -39 C22 -46 38 -30 18 -20 Z", WHITE)
    c.draw(rectangle(-20, -23, 40, 10, 2), WHITE)


def captain_cap(c, _):
    c.draw(symmetric("M0 -38 Q18 -37 29 -28 L21 -16 L0 -16"), WHITE)
    c.draw(symmetric("M0 -19 L22 -18 L23 -12 Q12 -7 0 -7"), INDIGO)
    c.draw(star(0, -27, 6), GOLD, width=0.8)


def tiara(c, _):
    c.draw(symmetric("M0 -41 L6 -31 L16 -36 L14 -23 Q7 -26 0 -26"), GOLD)


def headphones(c, _):
    c.cord("M-25 0 C-30 -42 30 -42 25 0", PAPER, 3)
    c.draw(_twice(ellipse, 24, 2, 5.5, 9), VERMILION)


@dataclass(frozen=True)
class Person:
    backdrop: str
    coat: str
    skin: str
    style: Hair
    hair: str
    belongings: tuple[Callable, ...] = ()

    def behind(self, c):
        c.draw(self.style.behind, self.hair)

    def head(self, c):
        c.draw(rectangle(-6.5, 18, 13, 14, 5), self.skin)
        c.draw(_twice(ellipse, 21, 3, 3.6, 5), self.skin)
        c.draw(_FACE, self.skin)
        for _ in c.both_sides():
            c.fill(ellipse(13.5, 10, 4, 2.8), fade(BLUSH, 0.65))
            c.line("M5.5 -5.5 Q9 -7.8 13 -5.5", INK, 1.1)
        for x in (-9, 9):
            c.fill(ellipse(x, 1.5, 2.5, 3.1), INK)
            c.fill(circle(x + 0.8, 0.4, 0.9), WHITE)
        c.line("M-1.6 8.4 Q0 9.8 1.6 8.4", BROWN, 1)
        c.line("M-5 14.5 Q0 19.5 5 14.5", "#8f2436", 1.5)
        c.draw(self.style.front, self.hair)
        for belonging in self.belongings:
            belonging(c, self.hair)


PEOPLE = (
    Person("#a9cbe6", VERMILION, WARM, SPIKY, BLACK, (headband,)),
    Person("#f6d58c", CRIMSON, SKIN, BUNS, BLACK, (blossom,)),
    Person("#3c8f7c", PAPER, OLIVE, SHORT, BROWN, (chef_hat, moustache)),
    Person("#d9c2e6", JADE, DEEP, CURLS, BLACK, (earrings,)),
    Person("#8fc79a", INDIGO, OLIVE, SHORT, BLACK, (straw_hat,)),
    Person("#f1b6b0", INDIGO, SKIN, BOB, BLACK, (glasses,)),
    Person("#6fa3cf", INDIGO, WARM, SHORT, SILVER, (beard, captain_cap)),
    Person("#7a5591", BLUSH, SKIN, LONG, BLOND, (tiara,)),
    Person("#efb445", BLACK, DEEP, SPIKY, BLACK, (shades,)),
    Person("#c5e6ee", VERMILION, SKIN, BRAIDS, AUBURN, (wool_cap,)),
    Person("#e9826a", JADE, WARM, BALD, SILVER, (glasses, moustache)),
    Person("#f6dfb4", BLACK, WARM, BOB, BROWN, (beret,)),
    Person("#c9525a", GOLD, WARM, TOPKNOT, BLACK, (beard, hairpin)),
    Person("#a9d2c0", PLUM, SKIN, TOPKNOT, SILVER, (glasses, earrings)),
    Person("#34508c", GOLD, OLIVE, CURLS, BROWN, (headphones,)),
    Person("#d6e3a3", CRIMSON, OLIVE, PONYTAIL, BLACK, (headband,)),
    Person("#de7d45", BLACK, SKIN, SHORT, BLOND, (top_hat, moustache)),
    Person("#2f6f73", PAPER, SKIN, LONG, BLACK, (blossom, earrings)),
    Person("#b9bfe6", JADE, SKIN, SPIKY, AUBURN, (glasses,)),
    Person("#f4cf72", INDIGO, DEEP, BRAIDS, BLACK, (tiara,)),
    Person("#f2c3a0", CRIMSON, SKIN, SHORT, BLACK, (scholar_hat,)),
    Person("#464a80", SKY, WARM, PONYTAIL, BLUSH, (shades,)),
    Person("#9fd0cf", INDIGO, SKIN, SHORT, BLACK),
    Person("#4f8a6b", PAPER, WARM, TOPKNOT, WHITE, (beard, hairpin)),
)
