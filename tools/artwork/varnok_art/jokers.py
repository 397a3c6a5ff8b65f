"""The jokers. By tradition the greater one is the sun and the lesser one the moon."""

from dataclasses import dataclass

from .canvas import vertical
from .courts import FACE
from .ornaments import cloud, rays
from .palette import BLUSH, CRIMSON, GOLD, INK, PALE_GOLD, PAPER, SILVER, SKIN, SLATE, VERMILION, WHITE, fade
from .shapes import circle, ellipse, rectangle, rosette, sparkle, star, symmetric


@dataclass(frozen=True)
class Joker:
    code: str
    chinese: str
    colour: str
    motley: str
    metal: str
    is_sun: bool


JOKERS = (Joker("BJ", "小王", INK, SLATE, SILVER, False), Joker("RJ", "大王", CRIMSON, "#f08a2c", GOLD, True))

_MOON = "M2 -10 C-12 -11 -14 10 0 10 C5 10 9 7 10 3 C1 8 -7 -3 2 -10 Z"
_TUNIC = symmetric("M0 16 L10 18 C26 22 28 34 25 48 L22 66 L28 100 L0 100")


def sign(c, joker, x, y, scale, paint=None):
    """The joker's sun or moon, of radius 10."""
    with c.at(x, y, scale):
        if joker.is_sun:
            c.fill(circle(0, 0, 5.4), paint or joker.colour)
            for _ in c.around(12):
                c.fill("M-1.7 -6.4 L0 -11 L1.7 -6.4 Z", paint or joker.colour)
        else:
            c.fill(_MOON, paint or joker.colour)


def cap(c, joker):
    """The three-pointed cap, sitting on a face centred at the origin."""
    c.draw("M-8 -12 C-10 -26 -4 -38 8 -41 C4 -32 10 -24 8 -12 Z", joker.motley)
    c.draw(circle(9, -41, 2.8), joker.metal)
    for _ in c.both_sides():
        c.draw("M0 -12 C4 -32 26 -36 29 -13 C24 -21 15 -19 13 -7 Z", joker.colour)
        c.draw(circle(29, -11, 2.8), joker.metal)
    c.draw(symmetric("M0 -14.5 Q8 -14.5 13.5 -10.5 L13.5 -6 Q8 -10 0 -10"), joker.metal)


def _sky(c, joker):
    panel = rectangle(-50, -60, 100, 170)
    if joker.is_sun:
        c.fill(panel, vertical(-50, 90, "#f6a93b", VERMILION))
        rays(c, 16, 130, fade(PALE_GOLD, 0.45))
        c.fill(star(0, -8, 41, 24, 0.8), GOLD)
        c.fill(circle(0, -8, 32), PALE_GOLD)
        return
    c.fill(panel, vertical(-50, 90, INK, "#414861"))
    c.fill(circle(0, -8, 37), fade(WHITE, 0.13))
    c.fill(circle(0, -8, 33), "#eef0f5")
    for x, y, size in ((-29, -42, 3.5), (27, -43, 2.5), (-32, 22, 2.5), (33, 20, 3), (-31, 72, 3), (32, 68, 2.5)):
        c.fill(sparkle(x, y, size), WHITE)


def _jester(c, joker):
    c.fill(_TUNIC, PAPER)
    with c.inside(_TUNIC):
        for row in range(9):
            for column in range(-3, 4):
                with c.at(11 * column, 20 + 16 * row):
                    c.fill("M0 -8 L5.5 0 L0 8 L-5.5 0 Z", joker.motley if (row + column) % 2 else joker.colour)
    c.line(_TUNIC)
    for _ in c.both_sides():
        c.draw("M20 22 C32 26 38 46 33 58 Q26 66 11 63 L11 55 Q22 55 24 50 Q20 38 20 22", joker.colour, joker.metal)
    c.draw(circle(0, 56, 12.5), joker.metal)
    c.draw(circle(0, 56, 10.5), PAPER, width=0.5)
    sign(c, joker, 0, 56, 0.8)
    for _ in c.both_sides():
        c.draw(ellipse(12, 59, 3.4, 4.2), SKIN if joker.is_sun else WHITE)
    for turn in (-68, 68, -34, 34, 0):
        with c.at(0, 12, turn=turn):
            c.draw(symmetric("M0 0 L6.5 11 L0 24"), joker.motley if abs(turn) == 34 else joker.colour, joker.metal)
            c.draw(circle(0, 25, 2.1), joker.metal)
    c.draw(rosette(0, 9, 11, 14), WHITE)
    _face(c, joker)
    cap(c, joker)


def _face(c, joker):
    c.draw(FACE, SKIN if joker.is_sun else WHITE)
    for _ in c.both_sides():
        c.line("M3 -4.5 Q6 -7 9 -4.5", INK, 0.6)
        c.line("M3 0.5 Q6 -3 9 0.5" if joker.is_sun else "M3 -0.5 Q6 2.2 9 -0.5", INK, 1)
        c.fill(circle(8, 5, 2.3) if joker.is_sun else sparkle(6.5, 5, 2.8), BLUSH if joker.is_sun else SLATE)
    c.fill(circle(0, 4, 1.8), joker.colour)
    if joker.is_sun:
        c.draw(symmetric("M0 8.5 L5.5 7.5 Q4 13 0 13"), CRIMSON, width=0.5)
    else:
        c.line("M-4 9 Q1 12.5 5 8", INK, 0.9)


def portrait(c, joker):
    """Paints the jester over the card's centre panel."""
    with c.at(0, -23, flip=not joker.is_sun):
        _sky(c, joker)
        _jester(c, joker)
        for x, y, flip in ((-22, 86, True), (22, 86, False), (0, 93, False)):
            cloud(c, x, y, 1.4, WHITE, GOLD if joker.is_sun else SLATE, flip)
